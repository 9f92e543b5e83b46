/*
 * Turns a sample file into a plan, and a plan into objects on the worksheet. The import only
 * surveys the data and leaves the project alone. The run sets the worksheet up and then calls the
 * generator, which goes through WorksheetHost for texts, sizes and the visible area and reports
 * its progress there for the status line.
 */
#include "shell/projecteditor/generation_run.h"

#include "debug/data_files.h"
#include "platform/kestil/frame.h"
#include "platform/win/gdi.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/project_file.h"
#include "resources/ids/project_wizards.h"
#include "shell/projecteditor/logic/project_generator.h"
#include "shell/projecteditor/logic/sample_survey.h"
#include "shell/projecteditor/logic/wizard_checks.h"
#include "shell/projecteditor/sheet_drawing.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/projecteditor/worksheet_window.h"
#include "shell/services/app.h"
#include "shell/services/frame.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

// The wait cursor and the status field last as long as this object, and its end puts the default
// status text back.
class WorksheetHost final : public GeneratorHost {
public:
    ~WorksheetHost() { SLSetDefText(); }

    std::string SchemeText(int scheme) override { return UtLoadString(scheme); }
    SheetRect VisibleArea() override { return ToSheet(WsGetVisibleArea()); }

    SheetSize SizeOf(ProjectObject object) override {
        // A client rectangle starts at 0, 0, so right and bottom are width and height. The object
        // must already have its window.
        const RECT client = ClientRect(Worksheet::Get()->WindowOf(object)->window());
        return {client.right, client.bottom};
    }

    void OnVariable(int number) override { Report(IDS_STATUS_MAKE_VARIABLES, IDS_PROGRESS_VARIABLE, number); }
    void OnRuleBlock(int number) override { Report(IDS_STATUS_MAKE_BLOCKS, IDS_PROGRESS_RULE_BLOCK, number); }

private:
    void Report(UINT activity, UINT object, int number) const {
        SLSetResText(UtGetResInstance(), kStatusMain, activity);
        progress_.SetText(Format("%s %d", UtLoadString(object).c_str(), number));
    }

    const WaitCursor waiting_;
    const UserStatusField progress_;
};

}  // namespace

std::optional<SampleImport> PrjGenImportSamples(HWND dialog) {
    const std::optional<std::string> path =
        DataFileSelect(dialog, IDS_DATA_OUTPUT_FILTER, IDS_WIZ_SAMPLES_TITLE, "*", false);
    std::optional<DataFileReader> reader = path ? DataFileOpen(*path) : std::nullopt;
    if (!reader || !DataFileReadHeader(*reader, DFH_NAMES))
        return std::nullopt;

    const std::vector<std::string> names = reader->names();
    SampleSurvey survey(names);
    const WizardChecks checks(AppProject(), false, 0);
    // Checked before the records are read, so an unsuitable file is refused early. The ranges have
    // to wait for the finished plan.
    if (!checks.CheckSampleVariables(survey.variableCount()))
        return std::nullopt;

    const WaitCursor waiting;
    std::vector<double> values(names.size());
    for (long record = 1; DataFileReadRecord(*reader, record, values) == DataRead::Record; ++record)
        survey.AddRecord(values);
    SampleImport import{survey.MakePlan(checks.InterfaceLimit(ITFC_KIND_INPUT)), *path, survey.twoValued()};
    if (!checks.CheckSampleRanges(import.plan))
        return std::nullopt;
    return import;
}

void PrjGenRun(const GenPlan& plan) {
    // Objects are laid out at full size, in an editor that shows some of the worksheet.
    WsRestoreEditor(false);
    // The preference holds a command id, which the last line sends to the frame again. It is read
    // first because the zoom command may change it.
    const int zoom = PrefGet(PREF_ZOOM);
    FrameCommand(IDM_ZOOM100);
    {
        WorksheetHost host;
        PrjGenerate(AppProject(), plan, host);
    }
    FrameCommand(zoom);
}

}  // namespace qv
