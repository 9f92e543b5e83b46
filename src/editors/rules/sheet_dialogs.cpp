// The dialogs of the spreadsheet's rule commands: rule utilities, setting degrees of support, and sorting.
#include <algorithm>
#include <cstdlib>

#include "analyzers/time_plot.h"
#include "base/numbers.h"
#include "base/text.h"
#include "debug/policy.h"
#include "editors/rules/sheet_editor.h"
#include "model/records/ling_var.h"
#include "model/records/project.h"
#include "model/records/rule_table.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/gdi.h"
#include "resources/ids/spreadsheet.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"

namespace qv {
namespace {

// Limits what can be typed as well as the part of the text that is parsed.
constexpr size_t kValueLength = 30;

// Any number the user typed, put into 0..1 and onto the engine's grid.
double NormalisedDos(const Dialog& dialog) {
    const double typed = ParseReal(NumberText(dialog.Item(IDC_RU_VALUE)).substr(0, kValueLength)).value_or(0.0);
    const double dos = AppProject().limits().QuantiseDos(std::clamp(typed, 0.0, 1.0));
    dialog.SetText(IDC_RU_VALUE, Format("%.2f", dos));
    return dos;
}

// Both ends can occur, 0 as well as 1. The function itself is passed to SetAllDoS, not a single
// drawn number.
double RandomDos() {
    return static_cast<double>(std::rand()) / RAND_MAX;
}

class DosValueDialog : public Dialog {
public:
    using Dialog::Dialog;

protected:
    // Corrects the value as soon as the edit field reports a change. The field's modified mark is
    // cleared after the text has been rewritten, so that the correction is not left standing as a
    // change by the user.
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WMU_EDITCHANGED && wParam == IDC_RU_VALUE) {
            NormalisedDos(*this);
            ClearEditModified(Item(IDC_RU_VALUE));
            return 0;
        }
        return Dialog::OnMessage(message, wParam, lParam);
    }
    // To be called from OnInit, when the controls exist. It starts with a fixed value of 1.0.
    void PrepareValue() const {
        UtSubclassEdit(Item(IDC_RU_VALUE), EDITF_REAL);
        UtSubclassEditNotify(Item(IDC_RU_VALUE));
        LimitText(IDC_RU_VALUE, kValueLength);
        SetText(IDC_RU_VALUE, "1.0");
        SetChecked(IDC_RU_FIXED, true);
    }
};

class RandomDialog final : public DosValueDialog {
public:
    explicit RandomDialog(SheetEditor& editor) : DosValueDialog("RULE_RANDOM"), editor_(editor) {}

private:
    bool OnInit() override {
        PrepareValue();
        return true;
    }
    bool OnCommand(int id, int notification) override {
        if (id == IDC_RU_FIXED || id == IDC_RU_RANDOM) {
            Enable(IDC_RU_VALUE, IsChecked(IDC_RU_FIXED));
            return true;
        }
        if (id == IDOK) {
            const double dos = NormalisedDos(*this);
            const bool fixed = IsChecked(IDC_RU_FIXED);
            // The value and the choice are read before End, while the dialog's controls can still
            // be asked.
            End(IDOK);
            SheetModel& model = editor_.model();
            model.SetAllDoS(fixed, dos, RandomDos);
            // A running session works with the rules it was given, so it is told to load this
            // block's rules again.
            if (DbgIsRunning())
                Engine().DBGControlSendMessage(DBGM_RELOADRB, editor_.window(), editor_.block().number, 0);
            editor_.InvalidateCells();
            return true;
        }
        return Dialog::OnCommand(id, notification);
    }

    SheetEditor& editor_;
};

class UtilityDialog final : public DosValueDialog {
public:
    explicit UtilityDialog(SheetEditor& editor) : DosValueDialog("RULE_UTILITY", HELP_RULE_UTILITY), editor_(editor) {}

private:
    bool OnInit() override {
        PrepareValue();
        const bool debugging = DbgIsRunning();
        // These three create or remove whole sets of rules, which is not offered while debugging.
        // Setting the DoS stays available and is therefore the choice at the start.
        for (const int id : {IDC_RU_PARTIAL, IDC_RU_FULL, IDC_RU_DELETE_ALL})
            Enable(id, !debugging);
        Enable(IDC_RU_DELETE_LOW, DbgIsOperationAllowed(DBGOP_OFFLINE));
        SetChecked(IDC_RU_SET_DOS, true);
        return true;
    }
    // Adapts the value controls to the chosen command. Deleting all rules needs no value, and a
    // random value is offered only for setting the DoS and for the full rule base.
    void Choose(int id) const {
        const bool value = id != IDC_RU_DELETE_ALL;
        Enable(IDC_RU_LABEL, value);
        Enable(IDC_RU_FIXED, value);
        Enable(IDC_RU_VALUE, value && !IsChecked(IDC_RU_RANDOM));
        const bool random = id == IDC_RU_SET_DOS || id == IDC_RU_FULL;
        Enable(IDC_RU_RANDOM, random);
        // Moving from a random value to the partial rule base puts the choice back to fixed.
        // Deleting all rules clears both buttons, so on return to a command that allows random
        // values neither is set, and the second test chooses fixed again.
        if (!random || (!IsChecked(IDC_RU_FIXED) && !IsChecked(IDC_RU_RANDOM))) {
            SetChecked(IDC_RU_RANDOM, false);
            SetChecked(IDC_RU_FIXED, value);
            Enable(IDC_RU_VALUE, value);
        }
    }
    int Chosen() const {
        for (const int id : {IDC_RU_DELETE_ALL, IDC_RU_DELETE_LOW, IDC_RU_SET_DOS, IDC_RU_FULL, IDC_RU_PARTIAL})
            if (IsChecked(id))
                return id;
        return 0;
    }
    bool OnCommand(int id, int notification) override {
        if (id == IDC_RU_HELP) {
            OnHelp();
            return true;
        }
        // Relies on the ids of the five commands being consecutive, from deleting all to the
        // partial rule base.
        if (id >= IDC_RU_DELETE_ALL && id <= IDC_RU_PARTIAL) {
            Choose(id);
            return true;
        }
        if (id == IDC_RU_FIXED || id == IDC_RU_RANDOM) {
            Enable(IDC_RU_VALUE, IsChecked(IDC_RU_FIXED));
            return true;
        }
        if (id != IDOK)
            return Dialog::OnCommand(id, notification);
        const double dos = NormalisedDos(*this);
        const bool fixed = IsChecked(IDC_RU_FIXED);
        SheetModel& model = editor_.model();
        RuleBlock& block = editor_.block();
        switch (Chosen()) {
        case IDC_RU_DELETE_ALL:
            model.DeleteAllRules();
            editor_.Rebuild(false, false, true);
            break;
        case IDC_RU_PARTIAL: {
            double combinations = 0;
            // When the model declines, the dialog ends as cancelled, so SheetRuleUtility skips its
            // refresh.
            if (!model.PrepareRuleBase(combinations))
                return End(IDCANCEL), true;
            WaitCursor wait;
            // The undo step must be taken while the old rules are still there. Only then is the
            // table cleared, and Rebuild fills in the new rows with the chosen DoS.
            RbPushUndo(block, RbUndoKind::Changed);
            block.project.SetModified();
            RuleTabClear(block);
            editor_.Rebuild(false, false, true, dos);
            break;
        }
        case IDC_RU_FULL: {
            WaitCursor wait;
            if (!model.FullRuleBase(fixed, dos))
                return End(IDCANCEL), true;
            editor_.Rebuild(false, false, true);
            break;
        }
        case IDC_RU_SET_DOS:
            model.SetAllDoS(fixed, dos, RandomDos);
            if (DbgIsRunning())
                Engine().DBGControlSendMessage(DBGM_RELOADRB, editor_.window(), block.number, 0);
            break;
        case IDC_RU_DELETE_LOW: {
            WaitCursor wait;
            // The plots and the running session are told only when the model reports a change.
            if (model.DeleteWeakRules(dos)) {
                TplotUpdateRuleCells(block);
                if (DbgIsRunning())
                    Engine().DBGControlSendMessage(DBGM_RELOADRB, editor_.window(), block.number, 0);
            }
            break;
        }
        default: break;
        }
        End(IDOK);
        return true;
    }

    SheetEditor& editor_;
};

class SortDialog final : public Dialog {
public:
    explicit SortDialog(SheetEditor& editor) : Dialog("SP_SORT", HELP_SORT_RULES), editor_(editor) {}

private:
    bool OnInit() override {
        SetChecked(IDC_SORT_BY_TERMS, true);
        Fill();
        return true;
    }
    // The list's index is the variable: inputs, then outputs, or only the outputs.
    void Fill() const {
        const RuleBlock& block = editor_.block();
        const ItemList list = List(IDC_SORT_LIST);
        list.Clear();
        if (IsChecked(IDC_SORT_BY_TERMS))
            for (const LingVar* input : block.inputs)
                list.Add(input->name);
        for (const LingVar* output : block.outputs)
            list.Add(output->name);
        list.Select(0);
    }
    bool OnCommand(int id, int notification) override {
        if (id == IDC_SORT_HELP) {
            OnHelp();
            return true;
        }
        if (id == IDC_SORT_BY_TERMS || id == IDC_SORT_BY_DOS) {
            Fill();
            return true;
        }
        if (id != IDC_SORT_GO)
            return Dialog::OnCommand(id, notification);
        RuleBlock& block = editor_.block();
        // Without a selection the list gives a negative index, and the first variable is taken.
        const int chosen = std::max(List(IDC_SORT_LIST).Selection(), 0);
        const int inputs = static_cast<int>(block.inputs.size());
        RbPushUndo(block, RbUndoKind::RulesChanged);
        block.project.SetModified();
        // Sorting by DoS lists only outputs, so the index is used as it is. Sorting by terms lists
        // the inputs first: with 2 inputs, index 1 is the second input and index 3 is the second
        // output.
        if (IsChecked(IDC_SORT_BY_DOS))
            RuleTabSort(block, RULESORT_BY_DOS, chosen);
        else if (chosen < inputs)
            RuleTabSort(block, RULESORT_BY_INPUT, chosen);
        else
            RuleTabSort(block, RULESORT_BY_OUTPUT_TERM, chosen - inputs);
        // Sorting gives the rules new indexes, so the block is sent as a whole instead of rule by
        // rule.
        if (DbgIsRunning()) {
            Engine().SendCommand(editor_.window(), EditRuleCommand{EDITRULE_ALL, block.number});
            Engine().EndChange(editor_.window());
        }
        editor_.Rebuild(false, false, true);
        End(IDOK);
        return true;
    }

    SheetEditor& editor_;
};

}  // namespace

void SheetRuleUtility(SheetEditor& editor, HWND owner) {
    if (UtilityDialog(editor).RunModal(owner) == IDOK && SheetEditor::Of(editor.block()) == &editor) {
        // Fetches without repainting, because RowsChanged invalidates the cells right after.
        editor.FetchValues(false);
        editor.RowsChanged();
    }
}

void SheetSetDos(SheetEditor& editor, HWND owner) {
    // Nothing is left to refresh here; the dialog repaints the cells itself.
    RandomDialog(editor).RunModal(owner);
}

void SheetSort(SheetEditor& editor, HWND owner) {
    SortDialog(editor).RunModal(owner);
}

}  // namespace qv
