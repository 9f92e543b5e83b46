/*
 * Edits a remark in place, with a preview drawn from the remark itself. Typed text and a chosen
 * font are written to the remark at once, and ShowRemark then brings the preview and the OK button
 * into line with it. The dialog keeps no copy of the former state, so undoing a cancelled edit is
 * up to the caller.
 */
#include "shell/objects/remark_dialog.h"

#include <commdlg.h>

#include "platform/win/dialog.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "resources/ids/objects.h"
#include "shell/objects/remark_font.h"

namespace qv {
namespace {

class RemarkDialog final : public Dialog {
public:
    explicit RemarkDialog(Remark& remark) : Dialog("REMOPTN", HELP_REMARK_OPTIONS), remark_(remark) {}

private:
    bool OnInit() override {
        LimitText(IDC_REMARK_TEXT, kMaxRemarkLength);
        SetText(IDC_REMARK_TEXT, remark_.text);
        ShowRemark();
        return true;
    }

    bool OnCommand(int id, int notification) override {
        switch (id) {
        case IDC_REMARK_TEXT:
            if (notification == EN_CHANGE)
                TakeText();
            return true;
        case IDC_REMARK_FONT: RemarkChooseFont(); return true;
        case IDC_REMARK_HELP: OnHelp(); return true;
        case IDOK:
            // An empty text keeps the dialog open, the same rule by which ShowRemark disables the
            // button.
            if (!remark_.text.empty())
                End(IDOK);
            return true;
        default: return Dialog::OnCommand(id, notification);
        }
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The preview is an owner-drawn control, and wParam holds the id of the control to draw.
        // Everything else is left to the base class.
        if (message != WM_DRAWITEM || wParam != IDC_REMARK_PREVIEW)
            return std::nullopt;
        RemarkPaintPreview(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }

    void TakeText() {
        // Filling the edit box in OnInit can raise EN_CHANGE too. The comparison keeps that from
        // counting as a change of the remark.
        if (const std::string text = Text(IDC_REMARK_TEXT); text != remark_.text)
            RemarkSetText(remark_, text);
        ShowRemark();
    }

    void ShowRemark() const {
        Enable(IDOK, !remark_.text.empty());
        // The background need not be erased, because RemarkPaintPreview fills the whole rectangle;
        // erasing first would only flicker.
        InvalidateRect(Item(IDC_REMARK_PREVIEW), nullptr, FALSE);
    }

    void RemarkChooseFont() {
        // Serves as both the initial choice and the place for the result, so it has to live until
        // ChooseFontA returns. If that call yields nothing, the remark keeps its font and colour.
        LOGFONTA font = ToLogFont(remark_.font);
        CHOOSEFONTA choice{.lStructSize = sizeof choice,
                           .hwndOwner = window(),
                           .lpLogFont = &font,
                           .Flags = CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_SHOWHELP | CF_SCREENFONTS,
                           .rgbColors = GetNearestColor(ClientDc(window()), remark_.colour)};
        if (!ChooseFontA(&choice))
            return;
        remark_.font = FromLogFont(font);
        remark_.colour = choice.rgbColors;
        RemarkNotify(remark_);
        ShowRemark();
    }

    void RemarkPaintPreview(const DRAWITEMSTRUCT& item) const {
        constexpr int kMargin = 3;
        // Windows expects the device context back as it was lent. This guard is declared first and
        // therefore destroyed last, after the font has been deselected.
        const SavedDc saved(item.hDC);
        FillSolid(item.hDC, item.rcItem, GetSysColor(COLOR_WINDOW));
        FrameSolid(item.hDC, item.rcItem, GetSysColor(COLOR_BTNSHADOW));

        RECT area = item.rcItem;
        InflateRect(&area, -kMargin, -kMargin);
        const LOGFONTA description = ToLogFont(remark_.font);
        const Selected font(item.hDC, UniqueFont(CreateFontIndirectA(&description)));
        SetTextColor(item.hDC, remark_.colour);
        DrawLabel(item.hDC, remark_.text, area, DT_VCENTER | DT_NOPREFIX);
    }

    Remark& remark_;
};

}  // namespace

bool RemarkRunDialog(HWND owner, Remark& remark) {
    return RemarkDialog(remark).RunModal(owner) == IDOK;
}

}  // namespace qv
