/*
 * Runs the three-page property sheet of a rule block, and changes single variables of a block
 * without the sheet. The pages hold the user's entries in their controls and write them into the
 * block in OnApply, while RbShowProperties wraps the whole run in one RbEdit that is reverted
 * after Cancel. The operators and comment pages borrow the first page to caption the sheet with
 * the name as typed. RbDlgModifyIo makes all its checks first and only then pushes an undo step
 * and changes the block.
 */
#include <algorithm>
#include <vector>

#include "debug/policy.h"
#include "editors/rules/block_controls.h"
#include "editors/rules/logic/io_lists.h"
#include "editors/rules/matrix.h"
#include "editors/rules/rule_block_dialogs.h"
#include "editors/rules/rule_editors.h"
#include "editors/rules/spreadsheet.h"
#include "model/records/project.h"
#include "platform/kestil/buttons.h"
#include "platform/win/module.h"
#include "platform/win/property_sheet.h"
#include "platform/win/wizard_pages.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/rule_blocks.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"

namespace qv {
namespace {

class InOutPage : public PropertyPage {
public:
    InOutPage(RuleBlock& block, RbOpener opener)
        : PropertyPage("RB1_INOUT", HELP_RB_VARIABLES), block_(block), opener_(opener), controls_(*this, block) {}

    // What the title shows: the name as typed, while this page exists.
    std::string Name() const { return window() ? controls_.Name() : block_.name; }

private:
    bool OnInit() override {
        // An open editor, or the kernel of a debug run, holds the block's variables.
        controls_.Init(DbgIsOperationAllowed(DBGOP_STRUCTURE) && opener_ == RbOpener::Worksheet);
        return true;
    }
    bool OnCommand(int id, int notification) override { return controls_.OnCommand(id, notification); }
    void OnActivate() override { RbDlgSetTitle(GetParent(window()), IDS_RB_CAPTION, ""); }

    bool OnLeave() override {
        // The name is checked first, so nothing is asked about open editors while the name is
        // refused. A change of name alone never raises that question; only changed lists do.
        return controls_.CheckName() && (!controls_.listsChanged() || RbDlgAskCloseEditors(block_, window()));
    }

    bool OnApply() override {
        AppSetModified();
        controls_.RbDlgApplyIoLists();
        return true;
    }

    RuleBlock& block_;
    RbOpener opener_;
    IoControls controls_;
};

class OperatorPage : public PropertyPage {
public:
    OperatorPage(RuleBlock& block, RbOpener opener, const InOutPage& names)
        : PropertyPage("RB2_OPERATORS", HELP_RB_OPERATORS),
          block_(block),
          opener_(opener),
          names_(names),
          controls_(*this, block) {}

private:
    bool OnInit() override {
        controls_.Init();
        // RbShowProperties refuses to start on this page while operators are locked, but the user
        // can still turn to it from another page. Disabling comes after Init, so that it has the
        // last word on the state of the controls.
        if (!DbgIsOperationAllowed(DBGOP_EDITOPERATOR))
            EnableControlRange(window(), IDC_RBOP_GROUP, IDC_RBOP_LAST, false);
        return true;
    }
    bool OnCommand(int id, int) override { return controls_.OnCommand(id); }
    void OnActivate() override { RbDlgSetTitle(GetParent(window()), IDS_RB_CAPTION, names_.Name()); }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The controls say whether the scroll bar was theirs. The position is cast to short
        // because the upper word of wParam is unsigned and would lose a minus sign.
        if (message == WM_HSCROLL && controls_.RbDlgParScroll(reinterpret_cast<HWND>(lParam), LOWORD(wParam),
                                                              static_cast<short>(HIWORD(wParam))))
            return 0;
        if (message == WMU_EDITCHANGED && controls_.RbDlgParEdited(static_cast<int>(wParam)))
            return 0;
        return std::nullopt;
    }

    bool OnApply() override {
        AppSetModified();
        // The command to the engine reads the operators back from the block, so both setters must
        // run before it is built.
        RbSetAggregation(block_, controls_.working());
        RbSetResultAggr(block_, controls_.resultAggregation());
        // A target keeps the operators that it was given.
        if (DbgIsRunning() && (Engine().TSGetSysCapability(CAP_OFFLINEOPERATOR) & CAPBIT_AVAILABLE)) {
            // Fetched once, so that the command and EndChange name the same window.
            const HWND sender = Sender();
            Engine().SendCommand(
                sender,
                SetInferenceCommand{block_.number, {block_.aggregation.op, block_.aggregation.par, block_.resultAggr}});
            Engine().EndChange(sender);
        }
        return true;
    }

    // The editor that opened the sheet, which the kernel's answer need not reach; null when it was the worksheet, or
    // when the editor has been closed since.
    HWND Sender() const {
        if (opener_ == RbOpener::Spreadsheet)
            return RbGetSpreadsheetWindow(block_);
        if (opener_ == RbOpener::Matrix)
            return RbGetMatrixWindow(block_);
        return nullptr;
    }

    RuleBlock& block_;
    RbOpener opener_;
    const InOutPage& names_;
    OperatorControls controls_;
};

class CommentPage : public PropertyPage {
public:
    CommentPage(RuleBlock& block, const InOutPage& names)
        : PropertyPage("RB3_COMMENT", HELP_RB_COMMENT), block_(block), names_(names) {}

private:
    bool OnInit() override {
        SetText(IDC_RBTEXT_COMMENT, block_.comment);
        SubclassEditBox(Item(IDC_RBTEXT_COMMENT));
        return true;
    }
    void OnActivate() override { RbDlgSetTitle(GetParent(window()), IDS_RB_CAPTION, names_.Name()); }

    bool OnApply() override {
        std::string comment = Text(IDC_RBTEXT_COMMENT);
        // Unlike in the wizard, an empty field counts here and clears the comment. An unchanged
        // text sends no notification.
        if (comment != block_.comment) {
            block_.comment = std::move(comment);
            RbNotify(block_, kRbComment);
        }
        return true;
    }

    RuleBlock& block_;
    const InOutPage& names_;
};

}  // namespace

bool RbDlgShowSheet(HWND owner, RuleBlock& block, RbPage page, RbOpener opener) {
    // The other two pages keep a reference to this one, so it has to be declared first and
    // destroyed last. The order in the list below must match RbPage, whose value is used as the
    // index of the starting page: Operators is 1, the second entry.
    InOutPage inOut(block, opener);
    OperatorPage operators(block, opener, inOut);
    CommentPage comment(block, inOut);
    return RunPropertySheet(owner, UtLoadString(IDS_RB_CAPTION), {&inOut, &operators, &comment},
                            static_cast<int>(page));
}

bool RbShowProperties(HWND owner, RuleBlock& block, RbPage page, RbOpener opener) {
    // Refused before the RbEdit exists, so there is nothing to revert.
    if (page == RbPage::Operators && !DbgIsAllowedOrExplained(DBGOP_EDITOPERATOR))
        return false;
    // Opened before the sheet, because the pages write into the block while the sheet runs and
    // Revert needs the state from before that.
    RbEdit edit(block);
    if (!RbDlgShowSheet(owner, block, page, opener)) {
        edit.Revert();
        return false;
    }
    edit.Commit();
    RbNotify(block, kRbEverything);
    return true;
}

bool RbDlgModifyIo(RuleBlock& block, RbSide side, LingVar* from, LingVar* to) {
    const HWND frame = AppFrame();
    // The search is given no side, so a variable that is already an output cannot become an input
    // as well. Exchanging a variable for itself also ends here, since it is found.
    if (to && RuleTabFindLv(block, *to)) {
        ShowWarning(frame, IDS_RB_VARIABLE_IN_BLOCK, {to->name});
        return false;
    }
    const std::vector<LingVar*>& variables = RbGetLvs(block, side);
    // Without `from` the place is end() and is not used later. A `from` that is not on this side
    // ends the call without a message.
    const auto place = from ? std::find(variables.begin(), variables.end(), from) : variables.end();
    if (from && place == variables.end())
        return false;
    // Only a plain insertion makes the list longer, so an exchange is allowed even on a full side.
    // With a limit of 8, a side of 7 variables still takes one and a side of 8 is refused.
    if (to && !from) {
        const bool inputs = side == RbSide::Inputs;
        const int limit = block.project.limits().Restriction(inputs ? RESTR_RBINPUTS : RESTR_RBOUTPUTS);
        if (std::ssize(variables) >= limit) {
            ShowWarning(frame, inputs ? IDS_RB_INPUT_LIMIT : IDS_RB_OUTPUT_LIMIT, {limit});
            return false;
        }
    }
    if (!to && !from)
        return false;
    // Only an open matrix editor raises the question; a spreadsheet stays open and follows the
    // change. It has to be asked before the undo step is pushed, or a refusal would leave a step
    // that undoes nothing.
    if (RbGetMatrixWindow(block) && !RbDlgAskCloseEditors(block, frame))
        return false;

    RbPushUndo(block);
    AppSetModified();
    // Removal goes by position: with the inputs A, B and C and `from` = B, place - begin() gives
    // 1.
    if (from && to)
        RbReplaceLv(block, side, *from, *to);
    else if (to)
        RbInsertLv(block, side, *to);
    else
        RbDlgRemoveLv(block, {side, static_cast<int>(place - variables.begin())});

    // The editor has followed the change already, measuring new columns or keeping its view.
    if (block.inputs.empty() || block.outputs.empty())
        RbCloseEditors(block);
    return true;
}

}  // namespace qv
