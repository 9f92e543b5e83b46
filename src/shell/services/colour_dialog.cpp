#include "shell/services/colour_dialog.h"

#include <commdlg.h>

#include <algorithm>

#include "model/records/colour_table.h"

namespace qv {

std::optional<COLORREF> ColourChoose(HWND owner, COLORREF colour) {
    ColourTable& table = CustomColours();
    COLORREF custom[std::tuple_size_v<ColourTable>];
    std::copy(table.begin(), table.end(), custom);
    CHOOSECOLORA choice{.lStructSize = sizeof choice,
                        .hwndOwner = owner,
                        .rgbResult = colour,
                        .lpCustColors = custom,
                        .Flags = CC_RGBINIT | CC_PREVENTFULLOPEN | CC_SHOWHELP};
    const bool chosen = ChooseColorA(&choice);
    std::copy(std::begin(custom), std::end(custom), table.begin());
    if (!chosen)
        return std::nullopt;
    return choice.rgbResult;
}

}  // namespace qv
