// The compressed rule view: a read-only list of the block's rules in which rules that form a box share a row.
#include <windows.h>
#include <commctrl.h>

#include <map>
#include <vector>

#include "editors/rules/logic/compressed_rows.h"
#include "editors/rules/spreadsheet.h"
#include "model/records/project.h"
#include "platform/win/controls.h"
#include "platform/win/gdi.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/rule_blocks.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr char kViewClass[] = "Quorvel_SSCompressed";
constexpr char kListHolderClass[] = "Quorvel_SSCompressedStatic";
constexpr int kNumberWidth = 20;

class CompressedList;

// The open views, by block. A block has one at most.
std::map<const RuleBlock*, CompressedList*>& OpenViews() {
    static std::map<const RuleBlock*, CompressedList*> views;
    return views;
}

void InsertColumn(HWND list, int index, const std::string& title, int width) {
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = LVCFMT_LEFT;
    column.cx = width;
    column.pszText = const_cast<char*>(title.c_str());
    column.iSubItem = index;
    SendMessageA(list, LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&column));
}

void SetCell(HWND list, int row, int column, const std::string& text) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(list, column == 0 ? LVM_INSERTITEMA : LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

// Holds the list view and fills it; the MDI child around it only gives it its size.
class CompressedList : public Window {
public:
    struct Params {
        RuleBlock* block;
    };
    explicit CompressedList(const Params& params) : block_(*params.block) {}

    // False when the block can no longer be shown.
    bool SsCompRefresh() {
        if (block_.inputs.empty() || block_.outputs.empty())
            return false;
        if (Columns() != columns_)
            SsCompInitColumns();
        SsCompFillRows();
        return true;
    }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_CREATE: return Create();
        case WM_SIZE:
            if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)
                UtResizeWindow(list_, LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_DESTROY: OpenViews().erase(&block_); return 0;
        default: return Default(message, wParam, lParam);
        }
    }

    LRESULT Create() {
        list_ = UtCreateWindow(WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_ALIGNLEFT | LVS_REPORT, {0, 0, 0, 0},
                               window(), 0, nullptr, WS_EX_CLIENTEDGE);
        OpenViews()[&block_] = this;
        SsCompInitColumns();
        SsCompFillRows();
        return 0;
    }

    // The variables whose names head the columns, and the names, which may change.
    std::vector<std::string> Columns() const {
        std::vector<std::string> names;
        for (const RbSide side : {RbSide::Inputs, RbSide::Outputs}) {
            for (const LingVar* variable : RbGetLvs(block_, side))
                names.push_back(variable->name + '\n' + std::to_string(reinterpret_cast<uintptr_t>(variable)));
        }
        return names;
    }

    void SsCompInitColumns() {
        const RedrawPause pause(list_);
        while (SendMessageA(list_, LVM_DELETECOLUMN, 0, 0)) {
        }
        columns_ = Columns();
        const int count = static_cast<int>(columns_.size());
        // Within the list's sunken edge, so that the columns fit without a scroll bar.
        const int room = Width(ClientRect(window())) - 2 * GetSystemMetrics(SM_CXEDGE);
        const int width = (room - kNumberWidth) / count;
        InsertColumn(list_, 0, "#", kNumberWidth);
        int index = 1;
        for (const RbSide side : {RbSide::Inputs, RbSide::Outputs}) {
            for (const LingVar* variable : RbGetLvs(block_, side))
                InsertColumn(list_, index++, variable->name, width);
        }
    }

    void SsCompFillRows() const {
        const RedrawPause pause(list_);
        SendMessageA(list_, LVM_DELETEALLITEMS, 0, 0);
        const std::vector<std::vector<int>> rows = SsCompGroupRules(block_);
        for (int row = 0; row < std::ssize(rows); ++row) {
            SetCell(list_, row, 0, std::to_string(row + 1));
            const std::vector<std::string> cells = SsCompRowCells(block_, rows[row]);
            for (int column = 0; column < std::ssize(cells); ++column)
                SetCell(list_, row, column + 1, cells[column]);
        }
    }

    RuleBlock& block_;
    HWND list_ = nullptr;
    std::vector<std::string> columns_;
};

class CompressedView : public Window {
public:
    struct Params {
        RuleBlock* block;
    };
    explicit CompressedView(const Params& params) : block_(*params.block) {}

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_CREATE: {
            const CompressedList::Params params{&block_};
            holder_ =
                UtCreateWindow(kListHolderClass, "", WS_CHILD | WS_VISIBLE, ClientRect(window()), window(), 0, &params);
            break;
        }
        case WM_SIZE:
            if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)
                UtResizeWindow(holder_, LOWORD(lParam), HIWORD(lParam));
            break;
        default: break;
        }
        return Default(message, wParam, lParam);
    }

    RuleBlock& block_;
    HWND holder_ = nullptr;
};

CompressedList* FindView(const RuleBlock& block) {
    const auto found = OpenViews().find(&block);
    return found == OpenViews().end() ? nullptr : found->second;
}

HWND ChildOf(const CompressedList& list) {
    return GetParent(list.window());
}

}  // namespace

LRESULT CALLBACK SsCompWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<CompressedView>(window, message, wParam, lParam);
}

LRESULT CALLBACK SsCompStaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<CompressedList>(window, message, wParam, lParam);
}

HWND SsCompOpen(RuleBlock& block, int x, int y) {
    if (block.inputs.empty() || block.outputs.empty()) {
        ShowError(AppFrame(), IDS_RB_NO_VARIABLES);
        return nullptr;
    }
    // An open view stays where it is, also below other windows.
    if (const CompressedList* open = FindView(block))
        return ChildOf(*open);
    const WaitCursor wait;
    const CompressedView::Params params{&block};
    const HWND view = CreateMdiChild(AppMdiClient(), kViewClass,
                                     FormatText("%s - %s", {UtLoadString(IDS_COMPRESSED_TITLE), block.name}),
                                     {.x = x, .y = y}, 0, &params);
    if (view)
        ActivateMdiChild(view);
    return view;
}

void SsCompRefresh(const RuleBlock& block) {
    if (CompressedList* view = FindView(block); view && !view->SsCompRefresh())
        SsCompClose(block);
}

void SsCompClose(const RuleBlock& block) {
    if (const CompressedList* view = FindView(block))
        DestroyMdiChild(ChildOf(*view));
}

}  // namespace qv
