#pragma once

#include "resources/ids/data_files.h"
#include "resources/ids/data_modes.h"
#include "resources/ids/debug.h"
#include "support/linear_project.h"
#include "support/texts.h"
#include "system/harness/system_test.h"

namespace qv::test {

class DebugTest : public SystemTest {
protected:
    void StartWith(const LinearProject& project = DemoProject()) {
        Start({.project = WriteWorkFile("DEMO.QVL", project.Text())});
    }

    Ui Watch() const { return Frame().Child("Quorvel_debug"); }
    bool IsDebugging() const { return !Frame().All("Quorvel_debug").empty(); }

    // The value that a list of the debug window shows in a row.
    std::string Shown(int list, size_t row) const { return Split(Watch()[list].Items().at(row), "\t").at(1); }

    void Type(int row, const std::string& value) const {
        Watch()[IDC_WATCH_INPUTS].Select(row);
        Watch()[IDC_WATCH_VALUE].Enter(value);
    }

    // It opens without complaint, but has more terms than the kernel can hold.
    static LinearProject OversizedProject() {
        Texts terms;
        for (int term = 0; term < 16; ++term)
            terms.push_back(Format("t%02d", term));
        LinearProject project(terms);
        for (const std::string& name : terms)
            project.Input("In" + name, 15).Output("Out" + name, 15).Follow("Out" + name, {"In" + name});
        return project;
    }

    // Inputs for DemoProject: Level rises by 0.1 with each record.
    static std::string WriteRamp(const std::string& name, int records, const std::string& lineEnd = "\r\n") {
        std::string content = "#Mood.high Mood.mid Mood.low Level" + lineEnd;
        for (int record = 1; record <= records; ++record)
            content += Format("0 %d 1 %g", record % 2, record % 101 / 10.0) + lineEnd;
        return WriteWorkFile(name, content);
    }
};

}  // namespace qv::test
