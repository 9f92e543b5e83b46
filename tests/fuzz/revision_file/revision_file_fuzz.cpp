// Whatever the reader takes for a sound revision file must keep every revision through a save and a delete.
#include <cstdlib>

#include "docwriter/logic/revision_file.h"

namespace {

using namespace qv;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Rereads a file that an edit has just written, so here a missing header or an incomplete index is
// a failure, not a reason to skip the input.
std::vector<RevisionRow> ReadBack(std::string_view file) {
    const std::optional<RevisionHeader> header = ReadRevisionHeader(file);
    Require(header.has_value());
    const RevisionIndex index = ReadRevisionIndex(file, *header);
    Require(index.state == IndexState::Complete);
    return index.rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::optional<RevisionHeader> header = ReadRevisionHeader(file);
    if (!header)
        return 0;
    const RevisionIndex index = ReadRevisionIndex(file, *header);
    if (index.state != IndexState::Complete)
        return 0;
    // These views point into the input itself, which outlives both edits, so they can serve as the
    // expected texts later.
    std::vector<std::string_view> revisions;
    for (const RevisionRow& row : index.rows) {
        const std::optional<std::string_view> revision = ExtractRevision(file, header->indexLength, row);
        Require(revision.has_value());
        revisions.push_back(*revision);
    }
    // Two of the fields hold '#' and line ends, so the index must still read back complete with
    // such characters in it.
    const NewRevision added{"PLANT.QVL", "01.02.2026", "10:00", "a#b", "one\r\n@2#0#\n#\n", "DATA"};
    // AddRevision may refuse, and then there is nothing more to check.
    if (const std::optional<RevisionFileEdit> edit = AddRevision(file, header->passwordField, index.rows, added)) {
        const std::vector<RevisionRow> rows = ReadBack(edit->content);
        Require(rows.size() == index.rows.size() + 1);
        for (size_t at = 0; at < rows.size(); ++at) {
            // The new revision comes last and the old ones keep their places: with three old ones,
            // rows 0 to 2 keep their texts and row 3 holds "DATA".
            const std::string_view expected = at < revisions.size() ? revisions[at] : "DATA";
            Require(ExtractRevision(edit->content, edit->indexLength, rows[at]) == expected);
        }
        // With at least two rows, deleting row 0 leaves the added revision in place, still as the
        // last row.
        if (rows.size() >= 2) {
            const std::optional<RevisionFileEdit> deleted =
                DeleteRevision(edit->content, edit->passwordField, edit->rows, 0);
            Require(deleted.has_value());
            // The rows that the edit returns must equal those read from its content, or a caller
            // that goes on with them would work with a wrong index.
            Require(ReadBack(deleted->content) == deleted->rows);
            Require(ExtractRevision(deleted->content, deleted->indexLength, deleted->rows.back()) == "DATA");
        }
    }
    return 0;
}
