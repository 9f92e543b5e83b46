/*
 * Fills two modal dialogs with tables of text about a target. Each dialog has the target, and for
 * a download the PC's side too, described by DescribeSide and puts the results row by row into a
 * ReportList. The caller's parameters and channel facts are held by reference and only read. Null
 * state words are passed on to DescribeSide, and a missing target gives an empty name.
 */
#include "engine/online/online_dialogs.h"

#include <commctrl.h>

#include <vector>

#include "engine/support/support.h"
#include "platform/win/dialog.h"
#include "platform/win/module.h"
#include "resources/ids/online.h"

namespace qv {
namespace {

SideTexts LoadSideTexts() {
    return {UtLoadString(IDS_OC_NO_TEXT_ROOM), UtLoadString(IDS_OC_TEXT_STORED), UtLoadString(IDS_OC_TEXT_NONE),
            UtLoadString(IDS_OC_DESIGN_MODE)};
}

// A report-style list view whose columns share its width in the given parts.
class ReportList {
public:
    // Widths are counted in sixths of the client area less a vertical scroll bar, so a bar that
    // appears later forces no horizontal one. With 617 pixels and a bar of 17, the parts 1, 1, 1,
    // 3 become 100, 100, 100 and 300.
    ReportList(HWND list, std::initializer_list<std::pair<UINT, int>> columns) : list_(list) {
        RECT client = {};
        GetClientRect(list_, &client);
        const int width = client.right - client.left - GetSystemMetrics(SM_CXVSCROLL);
        ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT);
        int index = 0;
        for (const auto& [titleId, sixths] : columns) {
            std::string title = UtLoadString(titleId);
            LVCOLUMNA column = {};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.cx = width * sixths / 6;
            column.pszText = title.data();
            SendMessageA(list_, LVM_INSERTCOLUMNA, index++, reinterpret_cast<LPARAM>(&column));
        }
    }

    // The label becomes the item itself, column 0, and the cells follow as subitems from 1. They
    // are set at the index that the insertion returned, which is where the control really put the
    // row.
    void Add(UINT labelId, std::initializer_list<std::string> cells) {
        std::string label = UtLoadString(labelId);
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = row_++;
        item.pszText = label.data();
        const int at = static_cast<int>(SendMessageA(list_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        int column = 1;
        // Each cell is copied because the elements of an initializer_list are const while pszText
        // wants a writable pointer.
        for (std::string cell : cells) {
            LVITEMA sub = {};
            sub.iSubItem = column++;
            sub.pszText = cell.data();
            SendMessageA(list_, LVM_SETITEMTEXTA, at, reinterpret_cast<LPARAM>(&sub));
        }
    }

private:
    HWND list_;
    int row_ = 0;
};

std::string Count(unsigned value) {
    return Format("%u", value);
}

// Shows one target as it is, without judging it against the project. It reads only the target's
// half of the parameters, so the PC's state, the tests and the mismatch may keep their defaults.
class PropertiesDialog final : public Dialog {
public:
    PropertiesDialog(const OnlineDlgParams& params, const ChannelFacts& channel)
        : Dialog("OC_PROPERTIES", HELP_TARGET_PROPERTIES), params_(params), channel_(channel) {}

private:
    bool OnInit() override {
        ReportList facts(Item(IDC_OC_CHANNEL), {{IDS_OC_PROPERTY, 3}, {IDS_OC_VALUE, 3}});
        facts.Add(IDS_OC_TARGETS, {Count(channel_.targets)});
        facts.Add(IDS_OC_BYTE_ORDER, {channel_.bigEndian ? "'Big'" : "'Little'"});
        facts.Add(IDS_OC_NUMBER_FORMAT, {channel_.doubles ? "IEEE-754" : "?"});
        facts.Add(IDS_OC_TEXT_ROOM, {UtLoadString(channel_.textRoom ? IDS_OC_TEXT_STORED : IDS_OC_NO_TEXT_ROOM)});

        const TargetSide side = DescribeSide(params_.target ? params_.target->name : "", params_.targetState,
                                             channel_.bigEndian, channel_.baseType, LoadSideTexts());
        ReportList target(Item(IDC_OC_TARGET), {{IDS_OC_PROPERTY, 3}, {IDS_OC_VALUE, 3}});
        target.Add(IDS_OC_NAME, {side.name});
        target.Add(IDS_OC_INPUTS, {Count(side.inputs)});
        target.Add(IDS_OC_OUTPUTS, {Count(side.outputs)});
        target.Add(IDS_OC_DATA_TYPE, {side.dataType});
        target.Add(IDS_OC_TRACE, {side.trace});
        target.Add(IDS_OC_MEMORY, {side.memoryTotal});
        target.Add(IDS_OC_MEMORY_USED, {side.memoryUsed});
        target.Add(IDS_OC_MEMORY_FREE, {side.memoryFree});
        target.Add(IDS_OC_PROJECT_TEXT, {side.projectText});
        target.Add(IDS_OC_STATE, {side.state});
        return true;
    }

    // The dialog's own help button leads to the same OnHelp as the other ways to ask for help;
    // other commands keep the base class's handling.
    bool OnCommand(int id, int notification) override {
        if (id == IDC_OC_HELP) {
            OnHelp();
            return true;
        }
        return Dialog::OnCommand(id, notification);
    }

    const OnlineDlgParams& params_;
    const ChannelFacts& channel_;
};

// Sets the PC's image beside the target, with a verdict for each property in the last column.
class DownloadDialog final : public Dialog {
public:
    DownloadDialog(const OnlineDlgParams& params, const ChannelFacts& channel)
        : Dialog("OC_DOWNLOAD"), params_(params), channel_(channel) {}

private:
    // MismatchMark gets both the tests that were made and the bits that failed; when it names no
    // text for this test, the row reads "Ok".
    std::string Mark(unsigned test) const {
        const std::optional<int> id = MismatchMark(test, params_.tests, params_.mismatch);
        return id ? UtLoadString(*id) : "Ok";
    }

    bool OnInit() override {
        const SideTexts texts = LoadSideTexts();
        // Both sides are described with the channel's byte order and the same base type, so a
        // difference between the columns comes from the state words or the name.
        const TargetSide pc =
            DescribeSide(params_.pcName, params_.imageState, channel_.bigEndian, channel_.baseType, texts);
        const TargetSide target = DescribeSide(params_.target ? params_.target->name : "", params_.targetState,
                                               channel_.bigEndian, channel_.baseType, texts);
        // The dialog is wide enough for the German names of the rows in a sixth of it.
        ReportList rows(Item(IDC_OC_TARGET),
                        {{IDS_OC_PROPERTY, 1}, {IDS_OC_PC, 1}, {IDS_OC_TARGET, 1}, {IDS_OC_RESULT, 3}});
        // The names take no part in the comparison, so this row has a fixed "Ok".
        rows.Add(IDS_OC_NAME, {pc.name, target.name, "Ok"});
        rows.Add(IDS_OC_INPUTS, {Count(pc.inputs), Count(target.inputs), Mark(COMPAT_INPUTS)});
        rows.Add(IDS_OC_OUTPUTS, {Count(pc.outputs), Count(target.outputs), Mark(COMPAT_OUTPUTS)});
        rows.Add(IDS_OC_DATA_TYPE, {pc.dataType, target.dataType, Mark(COMPAT_DATA_TYPE)});
        rows.Add(IDS_OC_TRACE, {pc.trace, target.trace, Mark(COMPAT_TRACE)});
        // The two memory cells hold different things: what the image uses and what the target has
        // in all. A use of 3000 bytes beside a size of 4096 is therefore no mismatch in itself. A
        // side without state words shows 0.
        const unsigned used = params_.imageState ? (*params_.imageState)[QVS_KBMUSED] : 0;
        const unsigned size = params_.targetState ? (*params_.targetState)[QVS_KBMSIZE] : 0;
        rows.Add(IDS_OC_MEMORY, {Format("%u Bytes", used), Format("%u Bytes", size), Mark(COMPAT_MEMORY)});
        rows.Add(IDS_OC_STATE, {pc.state, target.state, Mark(COMPAT_STATE)});
        rows.Add(IDS_OC_NUMBER_FORMAT, {pc.numberFormat, target.numberFormat, Mark(COMPAT_DOUBLES)});
        return true;
    }

    const OnlineDlgParams& params_;
    const ChannelFacts& channel_;
};

}  // namespace

// RunModal returns only when the dialog is closed, so the references that it holds stay valid
// throughout.
void ShowTargetProperties(HWND owner, const OnlineDlgParams& params, const ChannelFacts& channel) {
    PropertiesDialog(params, channel).RunModal(owner);
}

void ShowDownloadMismatch(HWND owner, const OnlineDlgParams& params, const ChannelFacts& channel) {
    DownloadDialog(params, channel).RunModal(owner);
}

}  // namespace qv
