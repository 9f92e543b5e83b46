// RTF documents written piece by piece into a byte sink: the styles come from a template's style sheet, table rows get
// their column edges from the text width, and BMP files become embedded metafile pictures or linked picture fields.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Where the document goes. A sink that fails once keeps the writer's failure.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual bool Write(std::string_view bytes) = 0;
};

class StringSink : public ByteSink {
public:
    bool Write(std::string_view bytes) override {
        text += bytes;
        return true;
    }
    std::string text;
};

// Templates are searched this far for their styles and page size.
inline constexpr size_t kRtfTemplateHead = 30000;
inline constexpr size_t kRtfStyleCount = 11;
inline constexpr size_t kRtfMaxStyleLength = 210;

// The page in twips. The text width sets the columns of tables and the scale of pictures.
struct RtfPage {
    int32_t paperWidth = 0;
    int32_t marginLeft = 0;
    int32_t marginRight = 0;

    int32_t textWidth() const { return paperWidth ? paperWidth - marginRight - marginLeft : 0; }
};

// The control words of the template's styles. A style that a later template lacks keeps the text it had.
class RtfStyleSheet {
public:
    // From the template's first kRtfTemplateHead bytes. False when a style or a page keyword is missing; a template of
    // no bytes at all counts as complete and changes nothing but the page.
    bool ReadTemplate(std::string_view head);

    // Of style codes RTFST_TEXT to RTFST_HEADING4; empty for any other.
    const std::string& Slot(int styleCode) const;
    const RtfPage& page() const { return page_; }

private:
    std::array<std::string, kRtfStyleCount> slots_;
    RtfPage page_;
};

// The indent and the right edges of the cells of one table row.
struct RtfRowLayout {
    int indent = 280;
    std::vector<int32_t> edges;
};
RtfRowLayout RtfLayoutRow(int layout, int32_t textWidth, int inputs, int outputs);

// The pieces of a document, as they are written.
std::string RtfStyleText(const RtfStyleSheet& styles, int code);
std::string RtfAlignmentText(int code);
std::string RtfCellText(int kind, std::string_view text);
std::string RtfParagraphText(int count);
std::string RtfRowText(int layout, uint32_t flags, int inputs, int outputs, int32_t textWidth);
// A field that links the picture file; nullopt when the path is too long for it.
std::optional<std::string> RtfLinkedPicture(std::string_view path);
// The head of an embedded picture, from the file's first 54 bytes; nullopt when they are not those of a BMP file of
// `fileSize` bytes.
std::optional<std::string> RtfPictureHead(std::span<const uint8_t> file, uint64_t fileSize, const RtfPage& page);

enum class PictureResult { Written, NotABitmap, WriteFailed };

// One document that is being written. Each piece goes to the sink at once.
class RtfWriter {
public:
    void Begin(ByteSink& sink);
    // False when anything failed to be written since Begin.
    bool End();
    bool isOpen() const { return sink_ != nullptr; }

    RtfStyleSheet& styles() { return styles_; }

    void Write(std::string_view bytes);
    void Text(const char* text);
    void Title(const char* text);
    void Style(int code) { Write(RtfStyleText(styles_, code)); }
    void Alignment(int code) { Write(RtfAlignmentText(code)); }
    void Paragraph(int count) { Write(RtfParagraphText(count)); }
    void Row(int layout, uint32_t flags, int inputs, int outputs) {
        Write(RtfRowText(layout, flags, inputs, outputs, styles_.page().textWidth()));
    }
    void Cell(int kind, const char* text) { Write(RtfCellText(kind, text ? text : "")); }
    // The whole BMP file, embedded as a metafile picture.
    PictureResult EmbedPicture(std::span<const uint8_t> file);

private:
    RtfStyleSheet styles_;
    ByteSink* sink_ = nullptr;
    bool failed_ = false;
};

// Two BMP files as one, side by side (the heights must agree) or the first above the second (the widths must agree).
enum class BitmapJoinError { FirstUnreadable, SecondUnreadable, HeightsDiffer, WidthsDiffer };
struct BitmapJoin {
    std::vector<uint8_t> bytes;
    std::optional<BitmapJoinError> error;
};
BitmapJoin JoinBitmaps(std::span<const uint8_t> first, std::span<const uint8_t> second, bool sideBySide);

}  // namespace qv
