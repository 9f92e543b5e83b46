/*
 * Turns an error of the online channel into a message box. The table maps an error's kind and code
 * to a resource text, and the box shows that text together with the port's name. An error without
 * a row still gets its box, with an empty detail.
 */
#include "engine/shell/channel_errors.h"

#include "platform/win/module.h"
#include "resources/ids/engine.h"

namespace qv {
namespace {

struct ErrorDetail {
    ChannelErrorKind kind;
    unsigned code;
    UINT textId;
};

using enum ChannelErrorKind;

// Kind and code together are the key, since the numbers overlap: CE_OVERRUN is 2, and so is the
// PortCode for a port in use.
constexpr ErrorDetail kDetails[] = {
    {LineBits, CE_RXOVER, IDS_LINE_RECEIVE_FULL},
    {LineBits, CE_OVERRUN, IDS_LINE_OVERRUN},
    {LineBits, CE_RXPARITY, IDS_LINE_PARITY},
    {LineBits, CE_FRAME, IDS_LINE_FRAME},
    {LineBits, CE_BREAK, IDS_LINE_BREAK},
    {LineBits, CE_TXFULL, IDS_LINE_SEND_FULL},
    {LineBits, CE_IOE, IDS_LINE_IO},
    {LineBits, CE_MODE, IDS_LINE_MODE},
    {PortCode, 1, IDS_PORT_MISSING},
    {PortCode, 2, IDS_PORT_IN_USE},
    {PortCode, 3, IDS_PORT_SETTINGS},
    {PortCode, 4, IDS_PORT_TIMEOUT},
    {PortCode, 5, IDS_PORT_PROTOCOL},
};

std::string DetailText(ChannelErrorKind kind, unsigned code) {
    for (const ErrorDetail& detail : kDetails) {
        if (detail.kind == kind && detail.code == code)
            return UtLoadString(detail.textId);
    }
    return {};
}

}  // namespace

int ReportChannelError(HWND owner, ChannelErrorKind kind, unsigned code) {
    const std::string port = SuppGetPortText();
    const std::string detail = DetailText(kind, code);
    // Line has no rows in the table, so its detail is empty and the number in the box is what
    // identifies the error. The port text gets no number.
    if (kind == LineBits || kind == Line)
        return UtMessageBoxId(owner, MB_ICONINFORMATION, IDS_CAPTION_CHANNEL, IDS_CHANNEL_LINE_ERROR,
                              {port, code, detail});
    return UtMessageBoxId(owner, MB_ICONINFORMATION, IDS_CAPTION_CHANNEL, IDS_CHANNEL_PORT_ERROR, {port, detail});
}

}  // namespace qv
