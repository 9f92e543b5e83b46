// Test projects from and to the text of a project file. Link model_qvl, besides what test_project.h needs.
#pragma once

#include <string>
#include <string_view>

#include "base/file.h"
#include "model/qvl/reader.h"
#include "model/qvl/writer.h"
#include "model/records/variable_list.h"
#include "support/test_project.h"

namespace qv {

// Reads as the program does when it opens a file.
inline QvlReadResult ReadProjectText(Project& project, std::string_view text) {
    QvlReadResult result = QvlParse(project, text, {QvlKeywordTable()});
    LvListCheckLoaded(project);
    return result;
}

// True when the file was read without a finding: ReadProjectFile(test.project, "examples/CRANE.QVL").
[[nodiscard]] inline bool ReadProjectFile(Project& project, const std::string& path) {
    const QvlReadResult result = ReadProjectText(project, ReadWholeFile(path).value_or(""));
    return result.accepted && result.messages.empty();
}

inline std::string ProjectText(const Project& project, const std::string& fileName = "TEST.QVL") {
    return QvlWriteProject(project, {fileName});
}

}  // namespace qv
