#pragma once

#include <string>

#include "platform/win/sliced_dialog.h"
#include "resources/ids/data_modes.h"

namespace qv {

// Dialog BATCH, which counts the records of a data file as they are written and can stop the writing.
class RecordProgressDialog : public SlicedDialog {
public:
    RecordProgressDialog() : SlicedDialog("BATCH") {}

protected:
    virtual long RecordsWritten() const = 0;

    bool OnInit() override {
        ShowProgress();
        return true;
    }

private:
    void ShowProgress() override { SetText(IDC_BATCH_COUNT, std::to_string(RecordsWritten())); }

    bool OnCommand(int id, int) override {
        if (id == IDC_BATCH_STOP)
            Stop();
        return id == IDC_BATCH_STOP;
    }
};

}  // namespace qv
