// The property sheet of the DDE links: one page for the inputs, one for the outputs.
#include <windows.h>
#include <commctrl.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/scope.h"
#include "base/text.h"
#include "debug/dde_link_client.h"
#include "debug/dde_links.h"
#include "debug/logic/dde_link_text.h"
#include "debug/policy.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"
#include "platform/win/global_memory.h"
#include "platform/win/module.h"
#include "platform/win/property_sheet.h"
#include "resources/ids/dde_links.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr char kLinkFormat[] = "Link";
constexpr char kOwnServer[] = "QVWIN";
// In dialog units: room for a variable's and a term's name before the link.
constexpr int kLinkColumn = 40;

constexpr std::array kEditIds = {IDC_DDE_SERVER, IDC_DDE_TOPIC, IDC_DDE_ITEM};
constexpr std::array kRowControls = {IDC_DDE_SERVER, IDC_DDE_TOPIC,   IDC_DDE_ITEM,     IDC_DDE_ACTIVE,
                                     IDC_DDE_TEST,   IDC_DDE_PASTE,   IDC_DDE_CLEAR,    IDC_DDE_LIST,
                                     IDC_DDE_ALL_ON, IDC_DDE_ALL_OFF, IDC_DDE_CLEAR_ALL};

struct DdeLinkRow {
    IoValue value;
    DdeLinkName link;
    bool active = false;

    DdeLink& Stored() const { return value.term ? value.term->dde : value.variable->dde; }
};

// The text of a clipboard format, which need not end inside its block.
std::optional<std::string> ClipboardBytes(UINT format) {
    const HANDLE block = GetClipboardData(format);
    if (!block)
        return std::nullopt;
    const LockedGlobal locked(block);
    const char* bytes = locked.As<const char>();
    if (!bytes)
        return std::nullopt;
    return std::string(bytes, GlobalSize(block));
}

// Shift+Insert pastes a link, Delete clears the row.
LRESULT CALLBACK LinkListKeys(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_KEYDOWN) {
        const bool shift = GetKeyState(VK_SHIFT) < 0;
        const int command = wParam == VK_INSERT && shift ? IDC_DDE_PASTE : wParam == VK_DELETE ? IDC_DDE_CLEAR : 0;
        if (command) {
            SendMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
            return 0;
        }
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

class DdeLinkPage : public PropertyPage {
public:
    explicit DdeLinkPage(DdeLinkKind kind)
        : PropertyPage(kind == DdeLinkKind::Input ? "DDE1_REQUEST" : "DDE2_POKE", HELP_DDE_LINKS), kind_(kind) {}

private:
    bool IsInputs() const { return kind_ == DdeLinkKind::Input; }

    bool OnInit() override {
        const Project& project = AppProject();
        for (const IoValue& value : LvListIoValues(IsInputs() ? project.inputs() : project.outputs())) {
            const DdeLink& stored = value.term ? value.term->dde : value.variable->dde;
            rows_.push_back({value, {stored.server, stored.topic, stored.item}, stored.connect});
        }
        for (const int id : kEditIds)
            LimitText(id, kMaxLinkPartLength);
        if (rows_.empty()) {
            for (const int id : kRowControls)
                Enable(id, false);
            return true;
        }

        const HWND list = Item(IDC_DDE_LIST);
        const int tabStop = kLinkColumn;
        SendMessageA(list, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
        SetWindowSubclass(list, LinkListKeys, 0, 0);
        for (const DdeLinkRow& row : rows_)
            List(IDC_DDE_LIST).Add(RowText(row));
        selected_ = 0;
        List(IDC_DDE_LIST).Select(0);
        LoadEdits(rows_[0]);
        UpdateButtons();
        Focus(IDC_DDE_LIST);
        return false;
    }

    bool OnCommand(int id, int notification) override {
        switch (id) {
        case IDC_DDE_SERVER:
        case IDC_DDE_TOPIC:
        case IDC_DDE_ITEM:
            if (notification == EN_CHANGE && !filling_)
                EditsChanged();
            return true;
        case IDC_DDE_ACTIVE: EditsChanged(); return true;
        case IDC_DDE_TEST: Test(); return true;
        case IDC_DDE_PASTE: Paste(); return true;
        case IDC_DDE_CLEAR: Clear(); return true;
        case IDC_DDE_LIST:
            if (notification == LBN_SELCHANGE)
                SelectionChanged();
            return true;
        case IDC_DDE_ALL_ON:
        case IDC_DDE_ALL_OFF: SwitchAll(id == IDC_DDE_ALL_ON); return true;
        case IDC_DDE_CLEAR_ALL: ClearAll(); return true;
        default: return PropertyPage::OnCommand(id, notification);
        }
    }

    bool OnApply() override {
        StoreEdits();
        ApplyRows();
        AppSetModified();
        return true;
    }

    // ---- Rows and edits

    std::string RowText(const DdeLinkRow& row) const {
        return DdeLinkRowText(row.value.Name(), row.link, row.active, kind_, UtLoadString(IDS_DDE_NOT_LINKED));
    }

    DdeLinkRow* Selected() { return selected_ >= 0 ? &rows_[selected_] : nullptr; }

    DdeLinkName Edits() const { return {Text(IDC_DDE_SERVER), Text(IDC_DDE_TOPIC), Text(IDC_DDE_ITEM)}; }

    void LoadEdits(const DdeLinkRow& row) {
        const ScopedValue filling(filling_, true);
        SetText(IDC_DDE_SERVER, row.link.server);
        SetText(IDC_DDE_TOPIC, row.link.topic);
        SetText(IDC_DDE_ITEM, row.link.item);
        SetChecked(IDC_DDE_ACTIVE, row.active);
    }

    void StoreEdits() {
        if (DdeLinkRow* row = Selected()) {
            row->link = Edits();
            row->active = IsChecked(IDC_DDE_ACTIVE);
        }
    }

    void ShowRow(int index) {
        const ItemList list = List(IDC_DDE_LIST);
        const int selection = list.Selection();
        const RedrawPause pause(Item(IDC_DDE_LIST));
        list.Remove(index);
        list.Insert(index, RowText(rows_[index]));
        list.Select(selection);
    }

    // Test, Clear and Active make sense only for a link that names all three.
    void UpdateButtons() {
        const bool complete = Edits().IsComplete();
        for (const int id : {IDC_DDE_TEST, IDC_DDE_CLEAR, IDC_DDE_ACTIVE})
            Enable(id, complete);
        if (!complete)
            SetChecked(IDC_DDE_ACTIVE, false);
    }

    void EditsChanged() {
        UpdateButtons();
        StoreEdits();
        if (selected_ >= 0)
            ShowRow(selected_);
        MarkChanged();
    }

    // ---- Commands

    void Test() { DdeTestLink(window(), Edits(), IsInputs()); }

    void Paste() {
        if (selected_ < 0)
            return;
        const ScopedValue filling(filling_, true);
        if (!OpenClipboard(AppFrame()))
            return;
        const ScopeExit close([] { CloseClipboard(); });
        if (const std::optional<std::string> text = ClipboardBytes(CF_TEXT)) {
            const std::string untilZero = text->substr(0, text->find('\0'));
            if (const std::optional<DdeLinkName> link = DdeParseLinkFormula(untilZero)) {
                if (!EqualsNoCase(link->server, kOwnServer))
                    return PutPasted(*link, IsChecked(IDC_DDE_ACTIVE));
            }
            // Not a link, or one to this program itself, which would feed its own values back.
            PutPasted({}, false);
        }
        const UINT linkFormat = RegisterClipboardFormatA(kLinkFormat);
        if (const std::optional<std::string> block = ClipboardBytes(linkFormat)) {
            if (const std::optional<DdeLinkName> link = DdeParseLinkFormat(std::span(block->data(), block->size())))
                PutPasted(*link, !link->item.empty());
        }
    }

    void PutPasted(const DdeLinkName& link, bool active) {
        {
            const ScopedValue filling(filling_, true);
            SetText(IDC_DDE_SERVER, link.server);
            SetText(IDC_DDE_TOPIC, link.topic);
            SetText(IDC_DDE_ITEM, link.item);
            SetChecked(IDC_DDE_ACTIVE, active);
        }
        EditsChanged();
    }

    void Clear() {
        if (DdeLinkRow* row = Selected()) {
            *row = {row->value, {}, false};
            LoadEdits(*row);
            EditsChanged();
        }
    }

    void SelectionChanged() {
        StoreEdits();
        int selection = List(IDC_DDE_LIST).Selection();
        if (selection < 0) {
            MessageBeep(0);
            selection = 0;
            List(IDC_DDE_LIST).Select(0);
        }
        selected_ = selection;
        // Shift and a click copy the link shown to another row.
        if (GetKeyState(VK_SHIFT) < 0) {
            EditsChanged();
            return;
        }
        LoadEdits(rows_[selected_]);
        UpdateButtons();
    }

    void SwitchAll(bool on) {
        StoreEdits();
        for (int index = 0; index < std::ssize(rows_); ++index) {
            DdeLinkRow& row = rows_[index];
            const bool active = on && row.link.IsComplete();
            if (row.active != active) {
                row.active = active;
                ShowRow(index);
            }
        }
        if (const DdeLinkRow* row = Selected())
            SetChecked(IDC_DDE_ACTIVE, row->active);
        MarkChanged();
    }

    void ClearAll() {
        for (int index = 0; index < std::ssize(rows_); ++index) {
            rows_[index] = {rows_[index].value, {}, false};
            ShowRow(index);
        }
        if (const DdeLinkRow* row = Selected())
            LoadEdits(*row);
        UpdateButtons();
        MarkChanged();
    }

    // Links that run are cut while their texts change, and joined again with the new ones.
    void ApplyRows() {
        const bool running = DbgIsRunning();
        if (running)
            DdeDisconnectLinks(IsInputs(), !IsInputs());
        if (IsInputs())
            DdeClearInputFlag();
        for (const DdeLinkRow& row : rows_) {
            DdeLink& stored = row.Stored();
            stored.server = row.link.server;
            stored.topic = row.link.topic;
            stored.item = row.link.item;
            stored.SetConnect(row.active);
        }
        if (!running)
            return;
        // Input links take values only in interactive debugging; every other mode has its own source.
        if (!IsInputs() || DbgGetMode() == DBGMODE_INTERACTIVE)
            DdeConnectLinks(IsInputs(), !IsInputs());
        DdeRefreshLinkedInputs();
    }

    DdeLinkKind kind_;
    std::vector<DdeLinkRow> rows_;
    int selected_ = -1;
    bool filling_ = false;
};

}  // namespace

void DdeShowLinkSheet(HWND owner, int page) {
    DdeLinkPage inputs(DdeLinkKind::Input);
    DdeLinkPage outputs(DdeLinkKind::Output);
    const std::vector<PropertyPage*> pages{&inputs, &outputs};
    RunPropertySheet(owner, UtLoadString(IDS_DDE_LINK_SHEET), pages, page, ApplyButton::Present);
}

}  // namespace qv
