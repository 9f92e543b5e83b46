// What the revision dialog does to the revision file, with the boxes that say what went wrong. Each operation reads
// the file, builds the new one in memory and only then puts it in place of the old one.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "docwriter/logic/revision_file.h"

namespace qv {

struct OpenedRevisions {
    std::vector<RevisionRow> rows;
    bool complete = true;  // false allows only viewing, restoring and the report
};

// The index of the current revision file. Asks for the password when forced or when it is not the one known.
// `quiet` leaves a file that cannot be opened without a box.
std::optional<OpenedRevisions> RevReadIndex(HWND owner, bool forcePassword, bool quiet = false);

// Asks for a new password. The scrambled field, empty for none; nullopt when the user cancelled or the password
// cannot be stored (which has been said).
std::optional<std::string> RevAskNewPassword(HWND owner, UINT titleId, bool cancelGivesNone);

// A revision file with no revisions. False after a box.
bool RevCreateEmptyFile(HWND owner, const std::string& path, const std::string& passwordField);

// Each false after its box; the rows are those of the file afterwards.
bool RevAddRevision(HWND owner, std::vector<RevisionRow>& rows, const std::string& label, const std::string& comment);
bool RevDeleteRevision(HWND owner, std::vector<RevisionRow>& rows, size_t index);
void RevChangePassword(HWND owner, const std::vector<RevisionRow>& rows);

// The revision's project, decompressed into a temporary file that the caller hands on.
std::optional<std::string> RevExtractProject(HWND owner, const RevisionRow& row);

void RevWriteReport(HWND owner, const std::vector<RevisionRow>& rows);

}  // namespace qv
