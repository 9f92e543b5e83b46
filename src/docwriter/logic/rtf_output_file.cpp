/*
 * Writes a document through a pending save: Open begins it and opens its new file, Write appends,
 * and Finish closes before it commits.
 */
#include "docwriter/logic/rtf_output_file.h"

#include <cstdio>

namespace qv {

bool RtfOutputFile::Open() {
    if (save_.Begin({}) != SaveResult::Saved)
        return false;
    file_.reset(std::fopen(save_.newFile().c_str(), "wb"));
    return file_ != nullptr;
}

bool RtfOutputFile::Write(std::string_view bytes) {
    return file_ && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size();
}

bool RtfOutputFile::Finish() {
    // fclose flushes what is still buffered, so a full disk can show here and stop the commit.
    const bool closed = file_ && std::fclose(file_.release()) == 0;
    return closed && save_.Commit(PreviousVersion::Drop) == SaveResult::Saved;
}

}  // namespace qv
