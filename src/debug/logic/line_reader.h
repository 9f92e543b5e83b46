// Reads a text file line by line, with CR LF or LF line ends and lines of any length.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "base/file.h"

namespace qv {

class LineReader {
public:
    // The file must be open in binary mode, so that positions are byte offsets.
    explicit LineReader(UniqueFile file);

    // The next line without its line end, valid until the next call; nothing at the end of the file.
    std::optional<std::string_view> Next();

    // Whether the end was a read error in truth.
    bool failed() const { return std::ferror(file_.get()) != 0; }

    // Positions serve the first 2 GB; reading straight on has no such limit.
    long position() const { return static_cast<long>(bufferStart_ + static_cast<std::int64_t>(begin_)); }
    void Seek(long position);
    long size() const { return size_; }

private:
    bool Refill();

    UniqueFile file_;
    long size_ = 0;
    std::vector<char> buffer_;
    std::int64_t bufferStart_ = 0;  // the file position of buffer_[0]
    std::size_t begin_ = 0;         // the unread part of buffer_
    std::size_t end_ = 0;
};

}  // namespace qv
