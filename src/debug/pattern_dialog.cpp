#include "debug/pattern_dialog.h"

#include "debug/data_files.h"
#include "debug/debug_state.h"
#include "debug/pattern_grid.h"
#include "debug/record_progress.h"
#include "model/records/project.h"
#include "platform/kestil/frame.h"
#include "platform/win/geometry.h"
#include "platform/win/module.h"
#include "resources/ids/common.h"
#include "shell/project/project_file.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr long kMaxPatternsWithoutWarning = 10000;

class PatternProgressDialog : public RecordProgressDialog {
public:
    PatternProgressDialog(const PatternSet& patterns, DataFileWriter& writer)
        : patterns_(patterns), writer_(writer), values_(patterns.rows().size()) {}

private:
    bool OnInit() override {
        SetWindowTextA(window(), UtLoadString(IDS_PATTERN_PROGRESS).c_str());
        return RecordProgressDialog::OnInit();
    }

    bool Step() override {
        patterns_.GetPattern(writer_.recordCount(), values_);
        return writer_.WriteRecord({}, values_) && writer_.recordCount() < patterns_.count();
    }

    long RecordsWritten() const override { return writer_.recordCount(); }

    const PatternSet& patterns_;
    DataFileWriter& writer_;
    std::vector<double> values_;
};

class PatternDialog : public Dialog {
public:
    explicit PatternDialog(PatternSet& patterns) : Dialog("PATTERN", HELP_PATTERN), patterns_(patterns) {}

private:
    bool OnInit() override {
        // The grid inherits the placeholder's place in the tab order too.
        const HWND placeholder = Item(IDC_PATTERN_GRID);
        const HWND grid = PatternCreateGrid(window(), IDC_PATTERN_GRID, RectInParent(placeholder), patterns_,
                                            [this](PatternEntry entry) { ShowOutcome(entry); });
        SetWindowPos(grid, placeholder, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        DestroyWindow(placeholder);

        for (const PatternColumn column : {kPatternFrom, kPatternTo, kPatternStep}) {
            const HWND heading = Item(IDC_PATTERN_FROM_HEADING + column);
            const RECT rect = RectInParent(heading);
            const int right = RectInParent(grid).left + PatternColumnRight(grid, column);
            UtMoveWindow(heading, {right - Width(rect), rect.top});
        }
        ShowOutcome(PatternEntry::Accepted);
        SetFocus(grid);
        return false;
    }

    bool OnCommand(int id, int notification) override {
        switch (id) {
        case IDC_PATTERN_WITH_ENDS:
        case IDC_PATTERN_WHOLE_STEPS: ShowOutcome(patterns_.SetIncludesEnds(id == IDC_PATTERN_WITH_ENDS)); return true;
        case IDC_PATTERN_GENERATE: Generate(); return true;
        case IDC_PATTERN_CLOSE: End(IDCANCEL); return true;
        case IDC_PATTERN_HELP: OnHelp(); return true;
        default: return Dialog::OnCommand(id, notification);
        }
    }

    void ShowOutcome(PatternEntry entry) const {
        SetText(IDC_PATTERN_COUNT, std::to_string(patterns_.count()));
        SetText(IDC_PATTERN_SIZE, Format("%.0f", patterns_.kilobytes()));
        CheckRadioButton(window(), IDC_PATTERN_WITH_ENDS, IDC_PATTERN_WHOLE_STEPS,
                         patterns_.includesEnds() ? IDC_PATTERN_WITH_ENDS : IDC_PATTERN_WHOLE_STEPS);
        if (entry != PatternEntry::Accepted)
            MessageBeep(MB_OK);
        if (entry == PatternEntry::TooLarge)
            UtMessageBoxId(window(), MB_ICONERROR, MBCAP_WARNING, IDS_PATTERN_TOO_LARGE);
    }

    bool ConfirmSize() const {
        return patterns_.count() <= kMaxPatternsWithoutWarning ||
               UtMessageBoxId(window(), MB_OKCANCEL | MB_ICONWARNING, MBCAP_WARNING, IDS_PATTERN_LARGE,
                              {patterns_.count(), patterns_.kilobytes()}) == IDOK;
    }

    void Generate() {
        if (!ConfirmSize())
            return;
        const auto path = DataFileSelect(window(), IDS_DATA_INPUT_FILTER, IDS_PATTERN_SELECT, {}, true);
        if (!path)
            return;
        long records = 0;
        const bool written = DataFileWrite(*path, [&](UniqueFile file) {
            DataFileWriter writer(std::move(file), patterns_.format(), patterns_.columns(), patterns_.count());
            PatternProgressDialog(patterns_, writer).RunModal(window());
            records = writer.recordCount();
            return writer.Close() ? DataFileFill::Written : DataFileFill::Failed;
        });
        if (written && LoadFileShowDialog(window(), *path, records))
            End(IDOK);
    }

    PatternSet& patterns_;
};

}  // namespace

void PatternShowDialog(HWND owner) {
    if (Dbg().busy)
        return;
    SLSetResText(UtGetResInstance(), kStatusMain, IDS_PATTERN_PREPARING);
    PatternSet patterns(AppProject().inputs(), DataFileGetFormat(DFW_PATTERN));
    SLSetDefText();
    if (patterns.rows().empty()) {
        UtMessageBoxId(owner, MB_ICONERROR, MBCAP_WARNING, IDS_PATTERN_NO_INPUTS, {PrjGetPathPart(PathPart::Name)});
        return;
    }
    const DbgModalWork modal;
    PatternDialog(patterns).RunModal(owner);
}

}  // namespace qv
