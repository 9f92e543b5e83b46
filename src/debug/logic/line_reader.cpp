/*
 * Reads the file in blocks into a buffer that grows on demand and cuts lines out of it as views.
 * Next takes lines from the unread range begin_..end_ and calls Refill while that range holds no
 * line feed. The file position is bufferStart_ plus begin_, so Refill and Seek must change the two
 * together.
 */
#include "debug/logic/line_reader.h"

#include <algorithm>
#include <cstring>

namespace qv {
namespace {

constexpr std::size_t kInitialBufferSize = 16 * 1024;

// Old editors end a text file with Ctrl+Z.
constexpr char kEndOfFileMark = '\x1A';

}  // namespace

LineReader::LineReader(UniqueFile file) : file_(std::move(file)), buffer_(kInitialBufferSize) {
    if (std::fseek(file_.get(), 0, SEEK_END) == 0)
        size_ = std::max(std::ftell(file_.get()), 0L);
    std::rewind(file_.get());
}

std::optional<std::string_view> LineReader::Next() {
    // Computed anew on each use, as Refill may move the bytes or reallocate the buffer.
    const auto unread = [this] { return std::string_view(buffer_.data() + begin_, end_ - begin_); };

    std::size_t length = unread().find('\n');
    while (length == std::string_view::npos && Refill())
        length = unread().find('\n');
    if (unread().empty() || unread().front() == kEndOfFileMark)
        return std::nullopt;

    // A last line without a line feed has length npos: the view takes the rest, and begin_ stops
    // at end_.
    std::string_view line = unread().substr(0, length);
    begin_ = std::min(begin_ + line.size() + 1, end_);
    while (!line.empty() && (line.back() == '\r' || line.back() == kEndOfFileMark))
        line.remove_suffix(1);
    return line;
}

void LineReader::Seek(long position) {
    std::clearerr(file_.get());
    std::fseek(file_.get(), position, SEEK_SET);
    bufferStart_ = position;
    begin_ = end_ = 0;
}

// Moves the unread rest to the front and reads on behind it. Returns whether anything was added.
bool LineReader::Refill() {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    bufferStart_ += static_cast<std::int64_t>(begin_);
    end_ -= begin_;
    begin_ = 0;
    // Without room fread would add 0 bytes, which Next would take for the end of the file.
    if (end_ == buffer_.size())
        buffer_.resize(2 * buffer_.size());

    const std::size_t added = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_.get());
    end_ += added;
    return added > 0;
}

}  // namespace qv
