#include "debug/batch_mode.h"

#include "debug/data_files.h"
#include "debug/debug_state.h"
#include "debug/logic/batch_job.h"
#include "debug/record_progress.h"
#include "debug/value_traffic.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"

namespace qv {
namespace {

class BatchDialog : public RecordProgressDialog {
public:
    explicit BatchDialog(BatchJob& job) : job_(job) {}

    BatchStep lastStep() const { return lastStep_; }

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM) override {
        // The other windows must not take the values that pass through the kernel meanwhile for the current ones.
        if (message == WM_INITDIALOG)
            Engine().DBGControlSetExclusive(window());
        if (message == WM_DESTROY) {
            Engine().EndChange(window());
            Engine().DBGControlSetExclusive(nullptr);
        }
        return std::nullopt;
    }

    bool Step() override {
        lastStep_ = job_.ProcessRecord();
        return lastStep_ == BatchStep::Computed;
    }

    long RecordsWritten() const override { return job_.recordCount(); }

    BatchJob& job_;
    BatchStep lastStep_ = BatchStep::Computed;
};

std::optional<DataFileReader> BatchOpenInput(const std::string& inputPath, const std::string& outputPath) {
    if (lstrcmpiA(inputPath.c_str(), outputPath.c_str()) == 0) {
        ShowError(BoxOwnerOver(AppFrame()), IDS_BATCH_SAME_FILE);  // with the caption of the other data file errors
        return std::nullopt;
    }
    std::optional<DataFileReader> input = DataFileOpen(inputPath);
    if (input && input->EstimateRecords() == 0) {
        DataFileShowError({IDS_DATA_NO_HEADER});
        return std::nullopt;
    }
    return input;
}

}  // namespace

void BatchRun() {
    const DbgModalWork modal;
    const auto inputPath = DataFileSelect(AppFrame(), IDS_DATA_INPUT_FILTER, IDS_BATCH_SELECT_INPUT, {}, false);
    if (!inputPath)
        return;
    const auto outputPath = DataFileSelect(AppFrame(), IDS_DATA_OUTPUT_FILTER, IDS_BATCH_SELECT_OUTPUT, {}, true);
    if (!outputPath)
        return;
    std::optional<DataFileReader> input = BatchOpenInput(*inputPath, *outputPath);
    if (!input)
        return;

    long records = 0;
    BatchStep lastStep = BatchStep::Computed;
    // The output is written beside the file that it replaces, so that a batch that fails or is cut short by a crash
    // leaves the old output as it was.
    const bool written = DataFileWrite(*outputPath, [&](UniqueFile output) {
        if (!DataFileReadHeader(*input, DFH_BATCH))
            return DataFileFill::GivenUp;
        BatchJob job(Engine(), AppProject(), std::move(*input), std::move(output), DataFileGetFormat(DFW_BATCH));
        BatchDialog dialog(job);
        dialog.RunModal(AppFrame());
        records = job.recordCount();
        lastStep = dialog.lastStep();
        const bool closed = job.Close();

        // The kernel still holds the last record, and DDE clients are served under the dialogs that follow. Online,
        // the next refresh brings the target's values anyway.
        if (DbgIsRunning() && !DbgIsOnline(DbgGetMode()))
            DbgSendCurrentInputs();
        return closed ? DataFileFill::Written : DataFileFill::Failed;
    });

    if (!written)
        return;
    // The record that did not read is the one after those written, and file mode counts the same way.
    if (lastStep == BatchStep::BadRecord)
        DataFileShowError({IDS_DATA_BAD_RECORD, {records + 1}});
    else
        LoadFileShowDialog(AppFrame(), *outputPath, records);
}

}  // namespace qv
