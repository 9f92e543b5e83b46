/*
 * Leads through variables, operators, influences and comment in one dialog, then writes the rules
 * of the block. place_ holds the page and the pair of input and output in front, and shape_ the
 * counts and the wish for rules; from these two the next or previous place is worked out. Back,
 * Next and Finish first take over the current page through RbWizCheckPage, which can hold the user
 * there. Name, variables and comment go into the block as their pages are taken, while operators
 * and rules wait for Finish. For an existing block the wizard starts at the influences.
 */
#include <algorithm>
#include <vector>

#include "editors/rules/block_controls.h"
#include "editors/rules/logic/wizard_steps.h"
#include "editors/rules/rule_block_dialogs.h"
#include "model/records/project.h"
#include "model/records/rule_table.h"
#include "platform/kestil/buttons.h"
#include "platform/win/module.h"
#include "platform/win/wizard_pages.h"
#include "resources/ids/common.h"
#include "resources/ids/rule_blocks.h"
#include "shell/services/app.h"

namespace qv {
namespace {

// In the order of RbWizPage.
constexpr WizardPage kPages[] = {
    {IDC_RBIO_FIRST, IDC_RBWIZ_GENERATE, IDS_RBWIZ_VARIABLES_PAGE, HELP_RB_VARIABLES},
    {IDC_RBOP_FIRST, IDC_RBOP_LAST, IDS_RBWIZ_OPERATORS_PAGE, HELP_RB_OPERATORS},
    {IDC_RBWIZ_PAIRGROUP, IDC_RBWIZ_WEIGHT, IDS_RBWIZ_WEIGHTS_PAGE, HELP_RB_INFLUENCES},
    {IDC_RBTEXT_FIRST, IDC_RBTEXT_COMMENT, IDS_RBWIZ_COMMENT_PAGE, HELP_RB_COMMENT},
};
// A weight runs from -100 to 100, and 0 is the middle of the scroll bar.
constexpr int kWeightRange = 100;

class RuleBlockWizard : public Dialog {
public:
    RuleBlockWizard(RuleBlock& block, bool newBlock)
        : Dialog("RB_WIZARD"), block_(block), newBlock_(newBlock), io_(*this, block), operators_(*this, block) {}

private:
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnHelp() override { AppHelp(window(), pages_.helpContext()); }

    void RbWizShowPage();
    bool RbWizCheckPage();
    bool TakeVariablesPage();
    void Finish();
    bool RbWizCanGenerate() const;
    void TakeShape();
    // Valid only after TakeShape has run with at least one input and one output; before that
    // influences_ is empty.
    RuleInfluence& CurrentPair() { return influences_[static_cast<size_t>(RbWizPairIndex(place_, shape_))]; }

    RuleBlock& block_;
    const bool newBlock_;
    IoControls io_;
    OperatorControls operators_;
    WizardPages pages_{kPages, IDC_RB_DESCRIPTION};
    RbWizPlace place_;
    RbWizShape shape_;
    std::vector<LingVar*> inputs_, outputs_;
    // Pair by pair, output by output; each input influences each output at first, with the weight 0.
    std::vector<RuleInfluence> influences_;
};

bool RuleBlockWizard::OnInit() {
    CenterOnClientArea(window(), AppFrame());
    SetScrollRange(Item(IDC_RBWIZ_WEIGHT), SB_CTL, -kWeightRange, kWeightRange, FALSE);
    // A new block gets its shape when the variables page is taken. An existing one starts behind
    // that page, so the shape must be taken here, before the first pair is shown.
    if (newBlock_) {
        io_.Init(true);
        operators_.Init();
    } else {
        TakeShape();
        place_.page = RbWizPage::Influences;
    }
    shape_.generateRules = true;
    SubclassEditBox(Item(IDC_RBTEXT_COMMENT));
    RbWizShowPage();
    return false;
}

// Influences that were set for other variables mean nothing for these.
void RuleBlockWizard::TakeShape() {
    // Going back to the variables and forward again keeps the weights as long as the lists are the
    // same. The comparison includes the order, because influences_ is addressed by position:
    // swapping two inputs starts afresh too.
    if (inputs_ == block_.inputs && outputs_ == block_.outputs)
        return;
    inputs_ = block_.inputs;
    outputs_ = block_.outputs;
    shape_.inputs = static_cast<int>(inputs_.size());
    shape_.outputs = static_cast<int>(outputs_.size());
    // Two inputs and three outputs give 2 * 3 = 6 pairs.
    influences_.assign(inputs_.size() * outputs_.size(), RuleInfluence{.selected = true, .weight = 0});
    place_.output = place_.input = place_.steps = 0;
}

// Fills the page from the block and the wizard's own state, so place_ has to be set before the
// call.
void RuleBlockWizard::RbWizShowPage() {
    switch (place_.page) {
    case RbWizPage::Variables:
        RbDlgSetTitle(window(), IDS_RBWIZ_TITLE, "");
        pages_.Show(window(), 0, IDC_RBIO_PROJECT);
        SetChecked(IDC_RBWIZ_GENERATE, shape_.generateRules);
        io_.RbDlgUpdateIoButtons();
        break;
    case RbWizPage::Operators:
        RbDlgSetTitle(window(), IDS_RBWIZ_TITLE, block_.name);
        // The button to focus is found by adding the operator's value to the first id, so the ids
        // of the operator buttons must follow one another in the order of AggrOperator.
        pages_.Show(window(), 1, IDC_RBOP_MINMAX + operators_.working().op);
        break;
    case RbWizPage::Influences: {
        pages_.Show(window(), 2, IDC_RBWIZ_WEIGHT);
        SetText(IDC_RBWIZ_PAIRHEADING,
                Format("%s%s>.", UtLoadString(IDS_RBWIZ_INFLUENCES_OF).c_str(), block_.name.c_str()));
        const std::string& input = inputs_[static_cast<size_t>(place_.input)]->name;
        const std::string& output = outputs_[static_cast<size_t>(place_.output)]->name;
        SetText(IDC_RBWIZ_PAIR,
                Format("<%s> %s <", input.c_str(), UtLoadString(IDS_RBWIZ_INFLUENCES).c_str()) + output + ">");
        // Read from the stored pair, so a pair that is visited again shows what was set for it
        // before.
        SetChecked(IDC_RBWIZ_PAIR, CurrentPair().selected);
        SetScrollPos(Item(IDC_RBWIZ_WEIGHT), SB_CTL, CurrentPair().weight, TRUE);
        break;
    }
    case RbWizPage::Comment:
        pages_.Show(window(), 3, IDC_RBTEXT_COMMENT);
        SetText(IDC_RBTEXT_COMMENT, block_.comment);
        break;
    }
    Enable(IDC_RBWIZ_BACK, RbWizCanGoBack(place_, newBlock_));
}

bool RuleBlockWizard::OnCommand(int id, int notification) {
    // All pages are ranges of controls in the same dialog, so a command is offered only to the
    // controls of the page in front.
    if (place_.page == RbWizPage::Variables && io_.OnCommand(id, notification))
        return true;
    if (place_.page == RbWizPage::Operators && operators_.OnCommand(id))
        return true;

    switch (id) {
    case IDCANCEL: End(IDCANCEL); return true;
    case IDC_RBWIZ_BACK:
    case IDC_RBWIZ_NEXT:
    case IDC_RBWIZ_FINISH:
        // Back takes the page over as well, so the check box of a pair is not lost on the way
        // back. A page that fails its check stays in front.
        if (!RbWizCheckPage())
            return true;
        if (id == IDC_RBWIZ_FINISH) {
            Finish();
        } else if (id == IDC_RBWIZ_NEXT && place_.page == RbWizPage::Comment) {
            // Posted, so that finishing runs as a command of its own once this one is done. The
            // comment page is then taken a second time, which does no harm: the text already
            // equals the block's comment, or is empty, and nothing is notified again.
            PostMessageA(window(), WM_COMMAND, IDC_RBWIZ_FINISH, 0);
        } else {
            place_ = id == IDC_RBWIZ_NEXT ? RbWizNext(place_, shape_) : RbWizBack(place_, shape_);
            RbWizShowPage();
        }
        return true;
    case IDC_RBWIZ_HELP: OnHelp(); return true;
    default: return false;
    }
}

std::optional<LRESULT> RuleBlockWizard::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HSCROLL) {
        const HWND bar = reinterpret_cast<HWND>(lParam);
        const int code = LOWORD(wParam);
        // Weights can be negative, but the upper word arrives unsigned: -40 comes as 65496 and the
        // cast turns it back into -40.
        const int thumb = static_cast<short>(HIWORD(wParam));
        if (operators_.RbDlgParScroll(bar, code, thumb))
            return 0;
        if (bar != Item(IDC_RBWIZ_WEIGHT) || place_.page != RbWizPage::Influences)
            return std::nullopt;
        // The weight is stored as the bar moves, while the pair's check box is read only when the
        // page is left. Without a new weight the bar stays as it is, and the message still counts
        // as handled.
        if (const std::optional<int> weight = RbWizWeightScroll(CurrentPair().weight, code, thumb)) {
            CurrentPair().weight = *weight;
            SetScrollPos(bar, SB_CTL, *weight, TRUE);
        }
        return 0;
    }
    if (message == WMU_EDITCHANGED && operators_.RbDlgParEdited(static_cast<int>(wParam)))
        return 0;
    // The comment's field passes Esc on.
    if (message == WM_CHAR && wParam == VK_ESCAPE) {
        End(IDCANCEL);
        return 0;
    }
    return std::nullopt;
}

bool RuleBlockWizard::RbWizCheckPage() {
    switch (place_.page) {
    case RbWizPage::Variables: return TakeVariablesPage();
    case RbWizPage::Operators: return true;
    case RbWizPage::Influences: CurrentPair().selected = IsChecked(IDC_RBWIZ_PAIR); return true;
    case RbWizPage::Comment:
        // An empty field keeps the comment that the block has.
        if (std::string comment = Text(IDC_RBTEXT_COMMENT); !comment.empty() && comment != block_.comment) {
            block_.comment = std::move(comment);
            RbNotify(block_, kRbComment);
        }
        return true;
    }
    return false;
}

// The name and the variables go into the block at once, even when the page stays for want of an input or output.
bool RuleBlockWizard::TakeVariablesPage() {
    // A refused name stops here, before anything is written into the block.
    if (!io_.CheckName())
        return false;
    io_.RbDlgApplyIoLists();
    shape_.generateRules = IsChecked(IDC_RBWIZ_GENERATE);
    if (block_.inputs.empty() || block_.outputs.empty()) {
        ShowWarning(window(), IDS_RBWIZ_NEEDS_BOTH);
        return false;
    }
    TakeShape();
    return true;
}

// Needs a term on some input, a term on some output and at least one selected pair.
bool RuleBlockWizard::RbWizCanGenerate() const {
    const auto hasTerms = [](const LingVar* variable) { return LvGetTermCount(*variable) > 0; };
    return std::any_of(inputs_.begin(), inputs_.end(), hasTerms) &&
           std::any_of(outputs_.begin(), outputs_.end(), hasTerms) &&
           std::any_of(influences_.begin(), influences_.end(), [](RuleInfluence pair) { return pair.selected; });
}

// Both ways of turning back, a missing plan and a declined warning, come before the first write.
// They return without End, so the wizard stays open with its entries and the block keeps its rules
// and operators.
void RuleBlockWizard::Finish() {
    std::optional<RulePlan> plan;
    if (shape_.generateRules) {
        plan = RuleTabCountForInputs(block_, influences_);
        if (!plan)
            return;
    }
    if (!block_.rules.empty() &&
        UtMessageBoxId(window(), MB_OKCANCEL | MB_ICONWARNING, MBCAP_WARNING, IDS_RB_REPLACE_RULES) != IDOK)
        return;
    // A block that has rules keeps the operators they were written for.
    if (newBlock_) {
        RbSetAggregation(block_, operators_.working());
        RbSetResultAggr(block_, operators_.resultAggregation());
    }
    if (plan) {
        // The table is cleared before the test, so a block for which no rules can be generated
        // ends up with an empty one.
        RuleTabClear(block_);
        if (RbWizCanGenerate())
            RuleTabGenerateMapped(block_, influences_, RbWizTermPositions(block_), *plan);
        AppSetModified();
    }
    End(IDOK);
}

}  // namespace

// No undo step is kept here. The variables page writes into the block when it is taken, so after
// Cancel the block may already have its new name and variables.
bool RbDlgRunWizard(HWND owner, RuleBlock& block) {
    return RuleBlockWizard(block, true).RunModal(owner) == IDOK;
}

bool RbDlgRunRuleWizard(HWND owner, RuleBlock& block) {
    // The influences page reads the first input and the first output at once, so neither list may
    // be empty.
    if (block.inputs.empty() || block.outputs.empty()) {
        ShowWarning(owner, IDS_RBWIZ_NEEDS_BOTH);
        return false;
    }
    // The comment goes into the block before Finish has asked its question. A user who declines
    // there and then cancels needs Revert to get the old comment back.
    RbEdit edit(block);
    if (RuleBlockWizard(block, false).RunModal(owner) != IDOK) {
        edit.Revert();
        return false;
    }
    edit.Commit();
    return true;
}

}  // namespace qv
