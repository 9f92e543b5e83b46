/*
 * Sets the ranges in which rules and terms are open for learning, and feeds sample files to the
 * add-on. Each dialog derives from LearnDialog: OnInit calls Start to fill the controls, and OK
 * calls Accept, which lets the dialog close only when the input is good. Accept takes its undo
 * step first, then has the range written and marks the project modified. An import runs from
 * AddonImportSamples, which checks the add-on, the file and its size, to HandSamplesOver, which
 * announces the file, passes the records and ends the transfer.
 */
#include "debug/addon_bridge.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/file.h"
#include "base/scope.h"
#include "base/text.h"
#include "debug/data_files.h"
#include "debug/editor_calls.h"
#include "debug/logic/learn_range.h"
#include "debug/logic/sample_import.h"
#include "model/records/interface.h"
#include "model/records/ling_var.h"
#include "model/records/project.h"
#include "model/records/rule_block.h"
#include "platform/kestil/frame.h"
#include "platform/kestil/profile.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/gdi.h"
#include "platform/win/module.h"
#include "resources/ids/addon_bridge.h"
#include "resources/ids/common.h"
#include "resources/ids/data_files.h"
#include "resources/ids/objects.h"
#include "resources/ids/project_file.h"
#include "shell/project/project_file.h"
#include "shell/services/addon.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr char kAddonHelpFile[] = "%s\\ZUDUZED.HLP";
// Offered as the sample file's name while the project still has its default name.
constexpr char kUnnamedProject[] = "*";
constexpr int kProgressFieldWidth = 100;

// The add-on's own help, which lies beside the program's.
void AddonShowHelp(int context) {
    if (const std::optional<std::string> folder = GetRegCurrentUser(UserSlot::HelpFolder))
        UtWinHelp(AppFrame(), Format(kAddonHelpFile, folder->c_str()), HELP_CONTEXT, context);
}

struct LearnBounds {
    double low;
    double high;
};

// The controls that the four dialogs share. The bounds count only while the box is checked.
class LearnDialog : public Dialog {
public:
    // The width limits the typing and is also given to the functions that show and read a bound,
    // so all three work to one length.
    LearnDialog(const char* templateName, int helpContext, std::size_t width, LearnBounds limits)
        : Dialog(templateName), helpContext_(helpContext), width_(width), limits_(limits) {}

protected:
    bool OnInit() override {
        LimitText(IDC_LEARN_LOW, width_);
        LimitText(IDC_LEARN_HIGH, width_);
        // Start must come before ShowBoxState, which enables the fields by the box that Start has
        // set.
        Start();
        ShowBoxState();
        return true;
    }

    bool OnCommand(int id, int notification) override {
        switch (id) {
        case IDC_LEARN_OPEN: ShowBoxState(); return true;
        case IDC_LEARN_HELP: OnHelp(); return true;
        case IDOK:
            // The dialog ends with 1 only after Accept has taken the input; the functions that
            // edit rule ranges compare RunModal's result with this 1.
            if (Accept())
                End(1);
            return true;
        case IDCANCEL: End(0); return true;
        default: return Dialog::OnCommand(id, notification);
        }
    }

    void OnHelp() override { AddonShowHelp(helpContext_); }

    virtual void Start() = 0;
    // False keeps the dialog open.
    virtual bool Accept() = 0;

    void ShowBounds(LearnBounds bounds) const {
        SetText(IDC_LEARN_LOW, LearnShowBound(bounds.low, width_));
        SetText(IDC_LEARN_HIGH, LearnShowBound(bounds.high, width_));
    }

    // Nothing, after a box, when the texts are not numbers or break the rule.
    std::optional<LearnBounds> ReadBounds() const {
        const std::optional<double> low = LearnReadBound(NumberText(Item(IDC_LEARN_LOW)), width_);
        const std::optional<double> high = LearnReadBound(NumberText(Item(IDC_LEARN_HIGH)), width_);
        // Both ends are judged against the limits given at construction: 0 to 1 for rules, the
        // variable's min to max for terms.
        if (low && high && LearnIsRange(*low, *high, limits_.low, limits_.high))
            return LearnBounds{*low, *high};
        UtMessageBoxId(window(), MB_ICONERROR, MBCAP_ERROR, IDS_ADDON_BAD_RANGE);
        Focus(IDC_LEARN_LOW);
        return std::nullopt;
    }

    const LearnBounds& limits() const { return limits_; }

private:
    void ShowBoxState() const {
        // The labels follow the box along with their fields; the texts stay, so checking the box
        // again brings them back into use.
        const bool open = IsChecked(IDC_LEARN_OPEN);
        for (const int id : {IDC_LEARN_LOW, IDC_LEARN_HIGH, IDC_LEARN_LOW_LABEL, IDC_LEARN_HIGH_LABEL})
            Enable(id, open);
    }

    int helpContext_;
    std::size_t width_;
    LearnBounds limits_;
};

constexpr LearnBounds kDegrees{0.0, 1.0};

// ---- Rules

class AllRulesDialog : public LearnDialog {
public:
    explicit AllRulesDialog(RuleBlock& block)
        : LearnDialog("NEURO_ALL_DOS", HELP_ADDON_ALL_RULES, kAllRulesBoundWidth, kDegrees), block_(block) {}

private:
    void Start() override {
        // The rules' present ranges are not looked at; the dialog opens with 0 to 1 whatever they
        // hold.
        SetChecked(IDC_LEARN_OPEN, true);
        ShowBounds(kDegrees);
    }

    bool Accept() override {
        LearnBounds bounds{0.0, 0.0};  // closed
        if (IsChecked(IDC_LEARN_OPEN)) {
            const std::optional<LearnBounds> read = ReadBounds();
            if (!read)
                return false;
            bounds = *read;
        }
        // The change is made only when the editors have a spreadsheet for the block; without one,
        // OK closes the dialog and leaves the rules, the undo steps and the project alone.
        if (DbgEditors().spreadsheet(block_)) {
            RbPushUndo(block_);
            DbgEditors().openForLearning(block_, bounds.low, bounds.high);
            block_.project.SetModified();
        }
        return true;
    }

    RuleBlock& block_;
};

class RuleDialog : public LearnDialog {
public:
    RuleDialog(RuleBlock& block, int rule)
        : LearnDialog("NEURO_DOS", HELP_ADDON_RULE, kRuleBoundWidth, kDegrees), block_(block), rule_(rule) {}

private:
    // Looked up anew at each use, with null for an index below 0 or past the end. ssize is signed,
    // so -1 is not compared as a huge number.
    Rule* TheRule() const { return rule_ >= 0 && rule_ < std::ssize(block_.rules) ? &block_.rules[rule_] : nullptr; }

    // Without a rule the template's state stays.
    void Start() override {
        const Rule* rule = TheRule();
        if (!rule)
            return;
        // The high bound alone marks a rule as open: 0 to 0.4 is open, 0 to 0 closed. Accept
        // writes the two zeros when the box is clear.
        const bool open = rule->openHigh != 0.0;
        SetChecked(IDC_LEARN_OPEN, open);
        if (open)
            ShowBounds({rule->openLow, rule->openHigh});
    }

    bool Accept() override {
        LearnBounds bounds{0.0, 0.0};
        if (IsChecked(IDC_LEARN_OPEN)) {
            const std::optional<LearnBounds> read = ReadBounds();
            if (!read)
                return false;
            bounds = *read;
        }
        if (Rule* rule = TheRule()) {
            // Taken before the bounds change, or the undo step would hold the new ones.
            RbPushUndo(block_);
            rule->openLow = bounds.low;
            rule->openHigh = bounds.high;
            block_.project.SetModified();
            // Sent last, so that whoever listens finds both bounds in place.
            RbNotify(block_, kRbDos);
        }
        return true;
    }

    RuleBlock& block_;
    int rule_;
};

// ---- Terms

class TermsDialog : public LearnDialog {
public:
    // A null term means all terms of the variable, and picks the other template and help page.
    TermsDialog(LingVar& variable, Term* term)
        : LearnDialog(term ? "NEURO_TERM" : "NEURO_ALL_TERM", term ? HELP_ADDON_TERM : HELP_ADDON_ALL_TERMS,
                      kTermBoundWidth, {variable.min, variable.max}),
          variable_(variable),
          term_(term) {}

private:
    void Start() override {
        if (term_) {
            const LearnRange& range = term_->learnRange;
            SetChecked(IDC_LEARN_OPEN, range.open);
            // A closed term shows the variable's whole range, not the bounds it still keeps.
            ShowBounds(range.open ? LearnBounds{range.low, range.high} : limits());
            return;
        }
        SetChecked(IDC_LEARN_OPEN, true);
        // The variable's range is proposed when no term is open or the open ones disagree.
        ShowBounds(SharedOpenRange().value_or(limits()));
    }

    // The range of the open terms, when they agree on one.
    std::optional<LearnBounds> SharedOpenRange() const {
        std::optional<LearnBounds> shared;
        for (const auto& term : variable_.terms) {
            const LearnRange& range = term->learnRange;
            // Closed terms have no vote: two open terms with 2 to 5 and a closed one give 2 to 5,
            // while one more open with 2 to 6 gives nothing.
            if (!range.open)
                continue;
            if (shared && (shared->low != range.low || shared->high != range.high))
                return std::nullopt;
            shared = LearnBounds{range.low, range.high};
        }
        return shared;
    }

    bool Accept() override {
        const bool open = IsChecked(IDC_LEARN_OPEN);
        if (open && variable_.kind == ITFC_KIND_NONE) {
            // The box of the one term belongs to the frame, as the editor's own commands show it.
            UtMessageBoxId(term_ ? AppFrame() : window(), MB_ICONINFORMATION, MBCAP_INFORMATION,
                           IDS_LEARNING_NEEDS_INTERFACE, {variable_.name});
            if (!term_)
                Focus(IDC_LEARN_LOW);
            return false;
        }
        // The bounds are read and stored with a clear box too; the range's open flag then says
        // whether they count.
        const std::optional<LearnBounds> bounds = ReadBounds();
        if (!bounds)
            return false;

        LvPushUndo(variable_);
        const LearnRange range{open, bounds->low, bounds->high};
        if (term_) {
            term_->learnRange = range;
        } else {
            // Ranges that differed between terms are overwritten, and the single undo step above
            // covers them all.
            for (const auto& term : variable_.terms)
                term->learnRange = range;
        }
        variable_.project.SetModified();
        LvNotify(variable_, kLvTermShapes);
        return true;
    }

    LingVar& variable_;
    Term* term_;
};

// ---- Samples

std::string DefaultSampleFile() {
    const std::string name = PrjGetPathPart(PathPart::Name);
    return name == UtLoadString(IDS_DEFAULT_PROJECT_NAME) ? kUnnamedProject : name;
}

// The two lists run in step, one entry for each column of the reader; a column without a term has
// -1 as its term index.
struct SampleColumns {
    std::vector<int> ids;
    std::vector<int> termIndices;
    int inputs = 0;
};

SampleColumns DescribeColumns(const DataFileReader& reader) {
    SampleColumns columns;
    for (const IoValue& column : reader.columns()) {
        columns.ids.push_back(static_cast<int>(column.variable->id));
        columns.termIndices.push_back(column.term ? column.termIndex : -1);
        columns.inputs += column.variable->kind == ITFC_KIND_INPUT;
    }
    return columns;
}

bool HandSamplesOver(const AddonApi& addon, const std::string& path, DataFileReader& reader, long estimate) {
    const WaitCursor wait;
    const UserStatusField progress(kProgressFieldWidth);
    const std::string label = UtLoadString(IDS_ADDON_SAMPLES_READ);
    SLSetResText(UtGetResInstance(), kStatusMain, IDS_ADDON_READING_SAMPLES);
    // Puts the default status text back on the early returns as well.
    const ScopeExit readyAgain([] { SLSetDefText(); });

    // A bad header ends the import before the add-on has heard of the file, so no AddonSamplesEnd
    // is owed.
    if (!DataFileReadHeader(reader, DFH_SAMPLES))
        return false;
    const SampleColumns columns = DescribeColumns(reader);
    // Every kind but input counts here: five columns with three inputs leave two.
    const int others = static_cast<int>(columns.ids.size()) - columns.inputs;
    if (others == 0) {
        UtMessageBoxId(AppFrame(), MB_ICONERROR, MBCAP_ERROR, IDS_ADDON_NO_OUTPUTS, {path});
        return false;
    }

    {
        // The add-on has the names only while it is told of the file.
        std::vector<const char*> names;
        for (const std::string& name : reader.fileNames())
            names.push_back(name.c_str());
        names.push_back(nullptr);  // ends the list, whose length the add-on is not told
        // From here on AddonSamplesEnd has to follow. Both number arrays hold inputs + others
        // entries, in the reader's column order.
        addon.AddonSamplesBegin(path.c_str(), columns.inputs, others, static_cast<int>(estimate), columns.ids.data(),
                                columns.termIndices.data(), names.data());
    }

    std::vector<double> values(columns.ids.size());
    long recordNumber = 0;
    // The increment comes first, so the first record read is number 1. The lambdas refer to locals
    // of this function and must not outlive the call.
    const SampleImportResult result = HandOverSamples(
        {.read = [&](std::span<double> into) { return DataFileReadRecord(reader, ++recordNumber, into); },
         .add = [&](std::span<const double> from,
                    int record) { return addon.AddonSamplesAdd(from.data(), record) != 0; },
         .progress =
             [&](int count) { progress.SetText(Format("%s %u", label.c_str(), static_cast<unsigned>(count))); }},
        values);
    // Called after a failed run too, so the add-on learns how many records were handed over and
    // whether the run broke off.
    addon.AddonSamplesEnd(result.handedOver, result.failed);
    return !result.failed;
}

}  // namespace

bool AddonImportSamples() {
    const AddonApi* addon = Addon();
    // All three entry points are needed, and they are tested before the user is asked for a file.
    if (!addon || !addon->AddonSamplesBegin || !addon->AddonSamplesAdd || !addon->AddonSamplesEnd)
        return false;
    const std::optional<std::string> path =
        DataFileSelect(AppFrame(), IDS_DATA_OUTPUT_FILTER, IDS_ADDON_SAMPLES_TITLE, DefaultSampleFile(), false);
    if (!path)
        return false;

    // A file that cannot be read counts as one without records.
    UniqueFile file(std::fopen(path->c_str(), "rb"));
    if (!file)
        return false;
    DataFileReader reader(std::move(file));
    const long estimate = reader.EstimateRecords();
    if (estimate == 0)
        return false;
    // The limit is tested on the estimate, before any record is handed over; the same estimate is
    // later told to the add-on.
    if (estimate > kMaxSampleRecords) {
        UtMessageBoxId(AppFrame(), MB_ICONERROR, MBCAP_ERROR, IDS_ADDON_TOO_MANY_SAMPLES,
                       {std::to_string(kMaxSampleRecords)});
        return false;
    }
    return HandSamplesOver(*addon, *path, reader, estimate);
}

void AddonEditLearnRange(HWND owner, LingVar& variable, Term* term) {
    TermsDialog(variable, term).RunModal(owner);
}

bool AddonEditRuleOpenRange(HWND owner, RuleBlock& block, int rule) {
    // True only after an accepted OK; Cancel ends the dialog with 0 and gives false.
    return RuleDialog(block, rule).RunModal(owner) == 1;
}

bool AddonEditAllRuleOpenRanges(HWND owner, RuleBlock& block) {
    return AllRulesDialog(block).RunModal(owner) == 1;
}

}  // namespace qv
