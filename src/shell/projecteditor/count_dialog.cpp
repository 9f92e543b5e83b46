#include "shell/projecteditor/count_dialog.h"

#include <algorithm>

#include "base/numbers.h"
#include "platform/win/controls.h"

namespace qv {
namespace {

// Beyond every limit, yet small enough for sums of products.
constexpr double kLargestCount = 9999;

}  // namespace

void CountDialog::AttachCounts(std::initializer_list<int> ids) const {
    for (const int id : ids) {
        UtSubclassEditNotify(Item(id));
        UtSubclassEdit(Item(id), EDITF_REAL);
    }
}

int CountDialog::Count(int id) const {
    return static_cast<int>(std::clamp(ParseLeadingReal(Text(id)).value_or(0), -kLargestCount, kLargestCount));
}

void CountDialog::SetCount(int id, int count) const {
    SetText(id, std::to_string(count));
}

void CountDialog::SettleCounts(std::initializer_list<int> ids) {
    for (const int id : ids) {
        if (IsEditModified(Item(id)))
            Settle(id);
    }
}

void CountDialog::Settle(int id) {
    ClearEditModified(Item(id));  // first: a warning takes the focus, which would report again
    OnCountChanged(id);
}

std::optional<LRESULT> CountDialog::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    if (message != WMU_EDITCHANGED)
        return std::nullopt;
    Settle(static_cast<int>(wParam));
    return 0;
}

}  // namespace qv
