// The file of a document: written under a free name beside its place, it takes the place of the old document only once
// it is whole and on the disk. Until then, and for good when the document is dropped unfinished, the old one stands.
#pragma once

#include <string>
#include <string_view>

#include "base/file.h"
#include "base/safe_save.h"
#include "docwriter/logic/rtf_writer.h"

namespace qv {

class RtfOutputFile : public ByteSink {
public:
    RtfOutputFile(FileSystem& files, const std::string& path) : save_(files, path) {}

    bool Open();
    bool Write(std::string_view bytes) override;
    // True when the whole document stands under its name.
    bool Finish();

private:
    PendingSave save_;
    UniqueFile file_;  // goes before the save, which can then remove what it wrote
};

}  // namespace qv
