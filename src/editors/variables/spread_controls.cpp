#include "editors/variables/spread_controls.h"

#include <algorithm>
#include <cmath>

#include "editors/variables/wizard_preview.h"
#include "model/records/name_schemes.h"
#include "platform/win/geometry.h"
#include "platform/win/module.h"
#include "platform/win/wizard_pages.h"
#include "resources/ids/project_wizards.h"
#include "resources/ids/variable_sheet.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr int kLeastTerms = 2;
constexpr int kMarginPage = 10;
constexpr int kDistortionPages = 20;  // in the scroll bar's whole range
constexpr int kPreviewInset = 5;
constexpr int kPreviewTop = 15;

double Scrolled(double value, int code, int thumb, int least, int most, int page) {
    switch (code) {
    case SB_LINELEFT: value -= 1; break;
    case SB_LINERIGHT: value += 1; break;
    case SB_PAGELEFT: value -= page; break;
    case SB_PAGERIGHT: value += page; break;
    case SB_THUMBTRACK: value = thumb; break;
    case SB_LEFT: value = least; break;
    case SB_RIGHT: value = most; break;
    }
    return std::clamp<double>(value, least, most);
}

void SetBar(HWND bar, int least, int most, double value) {
    SetScrollRange(bar, SB_CTL, least, most, FALSE);
    SetScrollPos(bar, SB_CTL, static_cast<int>(value), TRUE);
}

}  // namespace

void SpreadControls::Init() {
    count_.Attach(dialog_.Item(IDC_LVTERMS_COUNT), true);
    margin_.Attach(dialog_.Item(IDC_LVTERMS_MARGIN), true);
    distortion_.Attach(dialog_.Item(IDC_LVTERMS_DISTORTION), true);

    const RECT frame = RectInParent(dialog_.Item(IDC_LVTERMS_PREVIEWGROUP));
    DestroyWindow(dialog_.Item(IDC_LVTERMS_PREVIEW));
    LvWizCreatePreview(dialog_.window(), IDC_LVTERMS_PREVIEW,
                       {frame.left + kPreviewInset, frame.top + kPreviewTop, frame.right - kPreviewInset,
                        frame.bottom - kPreviewInset},
                       plan_);

    dialog_.SetChecked(IDC_LVTERMS_SHOULDERS, true);
    dialog_.SetChecked(IDC_LVTERMS_SYMMETRIC, true);
    count_.Show(spread_.termCount);
    ShowSpread();

    if (plan_.mode == LvWizMode::New) {
        LvWizFillSchemes();
        TakeScheme(0);
    } else {
        const ItemList names = dialog_.List(IDC_LVTERMS_SCHEME);
        names.Select(names.Add(Join(plan_.termNames, ", ")));
    }
}

void SpreadControls::UpdateEnabling() const {
    if (!plan_.identity.choice.IsCrisp())
        EnableControlRange(dialog_.window(), IDC_LVTERMS_ENDSGROUP, IDC_LVTERMS_PREVIEW, false);
    if (plan_.mode != LvWizMode::Terms)
        return;
    dialog_.Focus(IDC_LVTERMS_MARGIN);
    EnableControlRange(dialog_.window(), IDC_LVTERMS_COUNTLABEL, IDC_LVTERMS_SCHEME, false);
}

bool SpreadControls::OnCommand(int id) {
    switch (id) {
    case IDC_LVTERMS_SHOULDERS:
    case IDC_LVTERMS_TRIANGLES: spread_.shoulders = dialog_.IsChecked(IDC_LVTERMS_SHOULDERS); break;
    case IDC_LVTERMS_SYMMETRIC: spread_.SetDistortionKind(Distortion::Symmetric); break;
    case IDC_LVTERMS_ONESIDED: spread_.SetDistortionKind(Distortion::OneSided); break;
    default: return false;
    }
    ShowSpread();
    return true;
}

void SpreadControls::OnScroll(HWND bar, int code, int thumb) {
    const int least = spread_.leastDistortion();
    const int most = TermSpread::kMostDistortion;
    // A click on a scroll bar leaves the focus in a field that may have been typed into.
    const double margin = margin_.Read().value_or(spread_.margin);
    const double distortion = distortion_.Read().value_or(spread_.distortion);
    const bool marginBar = bar == dialog_.Item(IDC_LVTERMS_MARGINBAR);
    spread_.margin = Scrolled(margin, marginBar ? code : SB_ENDSCROLL, thumb, 0, TermSpread::kMostMargin, kMarginPage);
    spread_.distortion =
        Scrolled(distortion, marginBar ? SB_ENDSCROLL : code, thumb, least, most, (most - least) / kDistortionPages);
    ShowSpread();
}

bool SpreadControls::TakeField(int id) {
    switch (id) {
    case IDC_LVTERMS_COUNT: return TakeCount();
    case IDC_LVTERMS_MARGIN:
        return TakePercentage(id, margin_, spread_.margin, 0, TermSpread::kMostMargin, IDS_LVWIZ_MARGIN);
    case IDC_LVTERMS_DISTORTION:
        return TakePercentage(id, distortion_, spread_.distortion, spread_.leastDistortion(),
                              TermSpread::kMostDistortion, IDS_LVWIZ_DISTORTION);
    default: return true;
    }
}

bool SpreadControls::TakePage() {
    if (plan_.mode == LvWizMode::New) {
        const int line = dialog_.List(IDC_LVTERMS_SCHEME).Selection();
        if (!TakeCount())
            return false;
        TakeScheme(line);
    }
    return TakeField(IDC_LVTERMS_MARGIN) && TakeField(IDC_LVTERMS_DISTORTION);
}

bool SpreadControls::TakeCount() {
    const double count = std::trunc(count_.Read().value_or(0));
    const bool valid = count >= kLeastTerms && count <= AppLimits().terms;
    if (valid && count != spread_.termCount) {
        spread_.termCount = static_cast<int>(count);
        LvWizFillSchemes();
        InvalidateRect(dialog_.Item(IDC_LVTERMS_PREVIEW), nullptr, FALSE);
    }
    count_.Show(spread_.termCount);
    if (!valid)
        ShowWarning(dialog_.window(), IDS_WIZ_TERM_COUNT, {AppLimits().terms});
    return valid;
}

bool SpreadControls::TakePercentage(int id, NumberField& field, double& value, int least, int most, int messageId) {
    const std::optional<double> typed = field.Read();
    const bool valid = typed && *typed >= least && *typed <= most;
    if (valid)
        value = *typed;
    field.Show(value);
    SetBar(dialog_.Item(id == IDC_LVTERMS_MARGIN ? IDC_LVTERMS_MARGINBAR : IDC_LVTERMS_DISTORTIONBAR), least, most,
           value);
    InvalidateRect(dialog_.Item(IDC_LVTERMS_PREVIEW), nullptr, FALSE);
    if (valid)
        return true;

    ShowWarning(dialog_.window(), messageId, {least, most});
    // Posted, as the focus may be on its way out of the field.
    PostMessageA(dialog_.window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(dialog_.Item(id)), TRUE);
    return false;
}

void SpreadControls::LvWizFillSchemes() {
    const ItemList list = dialog_.List(IDC_LVTERMS_SCHEME);
    list.Clear();
    for (const int scheme : NameSchemesFor(spread_.termCount))
        list.Add(UtLoadString(scheme), scheme);
    list.Select(std::max(0, list.FindData(scheme_)));
}

void SpreadControls::TakeScheme(int line) {
    const ItemList list = dialog_.List(IDC_LVTERMS_SCHEME);
    if (line < 0 || line >= list.Count())
        line = 0;
    list.Select(line);
    scheme_ = static_cast<int>(list.Data(line));
    plan_.termNames = NameSchemeTerms(scheme_, list.Text(line), spread_.termCount);
}

void SpreadControls::ShowSpread() {
    margin_.Show(spread_.margin);
    distortion_.Show(spread_.distortion);
    SetBar(dialog_.Item(IDC_LVTERMS_MARGINBAR), 0, TermSpread::kMostMargin, spread_.margin);
    SetBar(dialog_.Item(IDC_LVTERMS_DISTORTIONBAR), spread_.leastDistortion(), TermSpread::kMostDistortion,
           spread_.distortion);
    RedrawWindow(dialog_.Item(IDC_LVTERMS_PREVIEW), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

}  // namespace qv
