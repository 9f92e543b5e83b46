// The serial link: a device sends the inputs of each cycle, the engine computes and sends back the outputs.
#include "engine/online/serial_link.h"

#include "engine/api/bus_messages.h"
#include "engine/api/online_codes.h"
#include "engine/api/query_records.h"
#include "engine/bus/external_links.h"
#include "engine/online/serial_port.h"
#include "engine/shell/engine.h"
#include "engine/support/late_status.h"
#include "engine/support/support.h"
#include "platform/kestil/frame.h"
#include "platform/win/module.h"
#include "resources/ids/serial.h"

namespace qv {
namespace {

// How often the open port is looked at, in milliseconds.
constexpr int kSerialPollMs = 26;
constexpr int kPortForWindow = 1;

bool linkOpen = false;
bool cycling = false;  // the status line and the bus may pump messages, and so bring the next cycle in

void ShowStatus(UINT textId) {
    SLSetResText(SuppGetResources(), kStatusMain, textId);
}

void CloseLink() {
    linkOpen = false;
    SuppSerialClose();
    SuppSerialNotify(SERIALNOTE_NONE, nullptr, 0);
    SLSetDefText(kStatusMain);
}

bool ReadInputs(HWND window, ExternalLinks& links) {
    const int inputs = static_cast<int>(TheEngine().kernel().tables().inputs().size());
    for (int index = 0; index < inputs; ++index) {
        double value = 0;
        if (!SuppSerialGetValue(window, value) || !links.ExtLinkSetCrispValue(EXTLINK_BY_INDEX, index, value))
            return false;
    }
    return SuppSerialEndInput(window);
}

bool SendOutputs(HWND window, ExternalLinks& links) {
    const KernelTables& tables = TheEngine().kernel().tables();
    const int inputs = static_cast<int>(tables.inputs().size());
    const int outputs = static_cast<int>(tables.outputs().size());
    bool sent = true;
    for (int n = 0; n < outputs && sent; ++n) {
        double value = 0;
        sent = links.ExtLinkGetCrispValue(EXTLINK_BY_INDEX, inputs + n, value, true) != 0 &&
               SuppSerialPutValue(window, value, n == outputs - 1);
    }
    return sent;
}

bool Cycle(HWND window) {
    if (!linkOpen || !SuppSerialHasInput())
        return true;
    ExternalLinks links(TheEngine());
    ShowStatus(IDS_SERIAL_READING);
    // A telegram of too few or too many values sets no input: it comes from a device of another project, whose
    // number of values the user is told.
    const size_t values = SuppSerialValueCount();
    const bool fits = values == TheEngine().kernel().tables().inputs().size();
    if (!fits || !ReadInputs(window, links)) {
        CloseLink();
        TheEngine().bus().Send({nullptr, DBGM_CHANGEFAILED, fits ? 0 : values});
        return false;
    }
    TheEngine().FuzzyTask(true);
    ShowStatus(IDS_SERIAL_SENDING);
    const bool sent = SendOutputs(window, links);
    ShowStatus(IDS_SERIAL_WAITING);
    return sent;
}

}  // namespace

bool TSSerialLink(int code, HWND window) {
    switch (code) {
    case SERIAL_OPEN:
        SuppSerialNotify(SERIALNOTE_TELEGRAM, SuppSerialCycleReady, kSerialPollMs);
        linkOpen = SuppSerialOpen(window, kPortForWindow);
        // A port that did not open leaves nothing registered, so that the debug window can say so and go on.
        if (!linkOpen) {
            SuppSerialNotify(SERIALNOTE_NONE, nullptr, 0);
            return false;
        }
        // The debug mode starts from a command, at whose end the frame shows its default text.
        SuppShowStatusAfterCommand(kStatusMain, UtLoadString(SuppGetResources(), IDS_SERIAL_WAITING), 0,
                                   [] { return linkOpen; });
        return true;
    case SERIAL_CYCLE: {
        if (cycling)
            return true;
        cycling = true;
        const bool done = Cycle(window);
        cycling = false;
        return done;
    }
    case SERIAL_CLOSE: CloseLink(); return true;
    default: linkOpen = false; return false;
    }
}

bool TSInitTerminalPage(PROPSHEETPAGEA& page) {
    page = SuppTerminalPage();
    page.dwFlags = PSP_HASHELP | PSP_USECALLBACK;
    page.hInstance = SuppGetResources();
    page.pszTemplate = "TERMINAL";
    page.hIcon = nullptr;
    page.pfnCallback = nullptr;
    return true;
}

}  // namespace qv
