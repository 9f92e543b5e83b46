// An interface on the worksheet: the variable's name, and the picture of its method on the side that faces outward.
#include "editors/variables/variable_editor.h"
#include "platform/win/gdi.h"
#include "platform/win/module.h"
#include "platform/win/picture.h"
#include "resources/ids/records.h"
#include "shell/projecteditor/object_window.h"
#include "shell/projecteditor/sheet_drawing.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr int kLabelCharacters = 6;  // of the widest kind
constexpr int kBorders = 2;

// Several methods share a picture. For a method without one the result is null, and Draw leaves
// the picture out.
const char* MethodPicture(ItfcMethod method) {
    switch (method) {
    case ITFC_IN_DISPLAY: return "BMP_ITFC_VISU";
    case ITFC_IN_FUZZY:
    case ITFC_OUT_NO: return "BMP_ITFC_FUZZY";
    case ITFC_IN_LUT: return "BMP_ITFC_LMBF";
    case ITFC_IN_CMBF:
    case ITFC_IN_FCMBF: return "BMP_ITFC_CMBF";
    case ITFC_OUT_FORCE: return "BMP_ITFC_FORCE";
    case ITFC_OUT_COA:
    case ITFC_OUT_COABSUM:
    case ITFC_OUT_FCOA:
    case ITFC_OUT_FCOABSUM: return "BMP_ITFC_COA";
    case ITFC_OUT_COM: return "BMP_ITFC_COM";
    case ITFC_OUT_HYPERCOM: return "BMP_ITFC_HYPER";
    case ITFC_OUT_MOM:
    case ITFC_OUT_MOMBSUM: return "BMP_ITFC_MOM";
    default: return nullptr;
    }
}

class InterfaceWindow : public ObjectWindow {
public:
    using ObjectWindow::ObjectWindow;

private:
    LingVar& variable() const { return *object().variable; }

    std::string Name() const override { return variable().name; }

    // The parameter stands in for a hidden name, but an empty one does not: the label then falls
    // back to the name.
    const std::string& FullLabel() const {
        return variable().nameHidden && !variable().paramStr.empty() ? variable().paramStr : variable().name;
    }

    SIZE Layout() override {
        // The window is measured unzoomed and then scaled, so it takes the font of 100 %, which is the shared one.
        const FontMetrics font = MeasureFont(AppFont());
        // This one picture sets the size whatever the method is, so a change of method does not
        // alter the layout.
        const SIZE picture = PictureSize(UtLoadBitmap(MethodPicture(ITFC_IN_CMBF)).get());
        const int labelWidth = kLabelCharacters * font.maxWidth;
        margin_ = Zoomed(font.averageWidth) / 2 + 1;

        const ClientDc dc(window());
        const Selected selected(dc, SheetFont());
        // Shortened in the zoomed font in which Draw prints it; with another font selected the
        // text would be cut at the wrong place.
        label_ = UtFitTextEllipsis(dc, FullLabel(), Zoomed(labelWidth));
        // With a picture 32 wide and 30 high, a widest character of 12 and an average of 7, the
        // size at 100 % is 32 + 72 + 14 = 118 by 32.
        return {Zoomed(picture.cx + labelWidth + 2 * font.averageWidth), Zoomed(picture.cy + kBorders)};
    }

    void Draw(HDC dc, const RECT& client) const override {
        const bool input = variable().kind == ITFC_KIND_INPUT;
        FillSolid(dc, client, kObjectColour);
        const Selected selected(dc, SheetFont());
        SetTextColor(dc, kInkColour);
        DrawLabel(dc, label_, {margin_, 0, client.right - margin_, client.bottom},
                  DT_VCENTER | (input ? DT_RIGHT : DT_LEFT));

        if (const char* name = MethodPicture(variable().method)) {
            const UniqueBitmap picture = UtLoadBitmap(name);
            const SIZE size = PictureSize(picture.get());
            // Keeps the proportions of the picture at the height of the window. Multiplying comes
            // first: 30 by 40 in a height of 60 gives 30 * 60 / 40 = 45, while 30 / 40 would
            // already be 0.
            const int width = size.cx * client.bottom / size.cy;
            const int left = input ? 0 : client.right - width;
            DrawPictureScaled(dc, picture.get(), {left, 0, left + width, client.bottom});
        }
    }

    void OnDoubleClick() override { LvListOpen(variable(), GetParent(window())); }

    std::optional<std::string> Comment() const override {
        // The comparison tells the tooltip whether the label was shortened to fit.
        return LvGetTooltip(variable(), label_ != FullLabel(), UtLoadString(IDS_PARAMETER_CAPTION));
    }

    // Set by Layout and used by Draw, so Layout has to run again when the name, the parameter or
    // the zoom changes.
    std::string label_;
    int margin_ = 0;
};

}  // namespace

LRESULT CALLBACK ItfcWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<InterfaceWindow>(window, message, wParam, lParam);
}

}  // namespace qv
