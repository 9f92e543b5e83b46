// What the tests of the trace dialog do with it.
#pragma once

#include <string>
#include <vector>

#include "base/text.h"
#include "resources/ids/data_files.h"
#include "resources/ids/trace_dialog.h"
#include "system/harness/program.h"
#include "system/harness/system_test.h"

namespace qv::test {

// The words of a line of a data file.
inline std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words = Split(line, " ");
    std::erase(words, "");
    return words;
}

// Types a value and leaves the edit, as Tab does.
inline void Enter(const Ui& trace, int edit, const std::string& value) {
    trace[edit].SetText(value);
    trace[edit == IDC_TRACE_LENGTH ? IDC_TRACE_STEP_WIDTH : IDC_TRACE_LENGTH].Focus();
    Program::Current().Settle();
}

inline std::string Status(const Ui& trace) {
    return trace[IDC_TRACE_STATUS].Text();
}

inline void WaitForStatus(const Ui& trace, UINT textId, const FormatArguments& arguments = {},
                          Language language = Language::English) {
    const std::string wanted = FormatText(ResourceText(textId, "RQVWIN.DLL", language), arguments);
    WaitUntil(wanted, [&] { return Status(trace) == wanted; });
}

// Saves the trace into a file of the work folder, and gives the dialog that then offers the file.
inline Ui SaveTrace(const SystemTest& test, const Ui& trace, const std::string& name) {
    trace[IDC_TRACE_SAVE].Press();
    test.ChooseFile(SystemTest::WorkPath(name));
    return test.WaitForDialog(IDC_LOADFILE_PATH);
}

// The lines of a file of the work folder, without the line ends.
inline std::vector<std::string> LinesOf(const std::string& name) {
    return Split(Trim(SystemTest::ReadWorkFile(name)), "\r\n");
}

}  // namespace qv::test
