/*
 * Turns styles, table rows, text and BMP files into RTF. Free functions build each piece as a
 * string, and RtfWriter hands the pieces to its sink between Begin and End, remembering whether a
 * write failed. ReadTemplate has to run before the pieces that depend on it, since the slots and
 * the page it fills decide style text, column edges and picture scale. JoinBitmaps stands apart:
 * it makes one BMP file out of two and touches no writer.
 */
#include "docwriter/logic/rtf_writer.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/text.h"
#include "docwriter/api/rtf_codes.h"

namespace qv {
namespace {

constexpr char kLineEnd[] = "\r\n";

// In the order in which they are looked up, which is also that of their slots.
constexpr std::array<std::string_view, kRtfStyleCount> kStyleNames = {
    "heading 1;",    "heading 2;",  "heading 3;", "heading 4;",     "Text;",       "TabText;",
    "TabTextTitle;", "TabCaption;", "Figure;",    "FigureCaption;", "SmallTitle;",
};

// Headings take slots 0 to 3 and the other styles follow from 4, to match kStyleNames:
// RTFST_HEADING1 gives 0 and RTFST_TEXT gives 4. The sums count on consecutive codes within each
// range.
std::optional<size_t> SlotOf(int styleCode) {
    if (styleCode >= RTFST_TEXT && styleCode <= RTFST_SMALLTITLE)
        return styleCode - RTFST_TEXT + 4;
    if (styleCode >= RTFST_HEADING1 && styleCode <= RTFST_HEADING4)
        return styleCode - RTFST_HEADING1;
    return std::nullopt;
}

// The control words before the name, back to the '{' that opens the style's group. False when the style is missing;
// a group that opens too far back still gives the slot the text before the name.
bool ReadStyle(std::string_view head, std::string_view name, std::string& slot) {
    const size_t match = head.find(name);
    if (match == head.npos)
        return false;
    // The blank ends the control words: in "{\s1\b heading 1;}" it is the one after \b, and the
    // slot becomes "\s1\b".
    const size_t blank = head.rfind(' ', match);
    if (blank == head.npos)
        return false;
    // Counts groups that close before the name, so that the '{' of a nested group is not taken for
    // the one that opens the style.
    int level = 0;
    const size_t farthest = blank > kRtfMaxStyleLength ? blank - kRtfMaxStyleLength : 0;
    for (size_t at = blank; at-- > farthest;) {
        if (head[at] == '}') {
            ++level;
        } else if (head[at] == '{') {
            if (level == 0) {
                slot = head.substr(at + 1, blank - at - 1);
                return true;
            }
            --level;
        }
    }
    slot = head.substr(farthest, blank - farthest);
    return false;
}

// The digits that first follow the keyword, or nothing when the keyword is missing.
std::optional<int32_t> ReadNumber(std::string_view head, std::string_view keyword) {
    const size_t match = head.find(keyword);
    if (match == head.npos)
        return std::nullopt;
    // "\paperw11906" gives 11906. A keyword with no digit after it gives 0 and still counts as
    // found.
    size_t at = head.find_first_of("0123456789", match);
    if (at == head.npos)
        return 0;
    // The limit keeps the sum within 64 bits however long the run of digits is.
    constexpr size_t kMaxDigits = 11;
    int64_t value = 0;
    for (size_t digits = 0; at < head.size() && IsDigit(head[at]) && digits < kMaxDigits; ++at, ++digits)
        value = value * 10 + (head[at] - '0');
    return static_cast<int32_t>(value);
}

bool Has(uint32_t flags, uint32_t flag) {
    return (flags & flag) != 0;
}

// A 32-bit value as the bytes of a metafile, lowest first.
std::string Hex32(uint32_t value) {
    // 0x00012345 comes out as 45230100.
    return Format("%02x%02x%02x%02x", value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, value >> 24);
}

std::string Hex16(uint16_t value) {
    return Format("%02x%02x", value & 0xFF, value >> 8);
}

// Two digits a byte, 100 bytes a line: 250 bytes make lines of 200, 200 and 100 digits. A short
// last line gets its line end too, and an empty span adds nothing.
void HexLines(std::string& out, std::span<const uint8_t> bytes) {
    constexpr size_t kBytesPerLine = 100;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (size_t at = 0; at < bytes.size(); at += kBytesPerLine) {
        for (const uint8_t byte : bytes.subspan(at, std::min(kBytesPerLine, bytes.size() - at))) {
            out += kDigits[byte >> 4];
            out += kDigits[byte & 0xF];
        }
        out += kLineEnd;
    }
}

}  // namespace

bool RtfStyleSheet::ReadTemplate(std::string_view head) {
    head = head.substr(0, std::min(head.size(), kRtfTemplateHead));
    // Cleared before the test for an empty template, so that no page size is carried over from an
    // earlier one.
    page_ = {};
    if (head.empty())
        return true;
    bool complete = true;
    // &= calls ReadStyle for each slot even after one has failed; with && the first missing style
    // would leave the later slots unread.
    for (size_t slot = 0; slot < kRtfStyleCount; ++slot)
        complete &= ReadStyle(head, kStyleNames[slot], slots_[slot]);
    const std::optional<int32_t> paperWidth = ReadNumber(head, "\\paperw");
    const std::optional<int32_t> marginLeft = ReadNumber(head, "\\margl");
    const std::optional<int32_t> marginRight = ReadNumber(head, "\\margr");
    // A missing keyword counts as 0 here and makes the result false below. Paper of 11906 with
    // margins of 1417 each leaves a text width of 9072.
    page_ = {paperWidth.value_or(0), marginLeft.value_or(0), marginRight.value_or(0)};
    return complete && paperWidth && marginLeft && marginRight;
}

const std::string& RtfStyleSheet::Slot(int styleCode) const {
    // The result is a reference, so the empty text has to outlive the call.
    static const std::string none;
    const std::optional<size_t> slot = SlotOf(styleCode);
    return slot ? slots_[*slot] : none;
}

// All but the rule block rows start at 280 and end at r, 280 short of the text width. Shares are
// divided before they are multiplied, and the last edge is r itself, so rounding does not move the
// right side. With a width of 9072, l is 8512 and r is 8792, and RTFTAB_GENERAL gets the edges
// 3404 and 8792.
RtfRowLayout RtfLayoutRow(int layout, int32_t textWidth, int inputs, int outputs) {
    const int32_t width = textWidth;
    const int32_t l = width - 560;
    const int32_t r = width - 280;
    switch (layout) {
    case RTFTAB_GENERAL:
    case RTFTAB_RBINFO:
    case RTFTAB_SETTINGS: return {280, {2 * (l / 5), r}};
    case RTFTAB_STATISTICS: return {280, {3 * (l / 4), r}};
    case RTFTAB_INTERFACES: return {280, {l / 3, 2 * (l / 3), r}};
    case RTFTAB_INTERFACESDDE: return {280, {l / 4, 2 * (l / 4), 2 * (l / 4) + l / 6, r}};
    case RTFTAB_LVLIST:
    case RTFTAB_GENERAL2: return {280, {l / 4, r}};
    case RTFTAB_DEFPOINTS: return {280, {l / 4, l / 4 + l / 6, l / 4 + 2 * (l / 6), l / 4 + 3 * (l / 6), r}};
    case RTFTAB_TERMHEAD: return {280, {l / 5, r - 2 * (l / 3), r}};
    // Six ninths are taken off r where RTFTAB_TERMHEAD takes two thirds, so the second edges of
    // both rows agree to within 4 twips of rounding: 3122 and 3118 for a width of 9072.
    case RTFTAB_TERMS: return {280, {l / 5, r - 6 * (l / 9), r - 4 * (l / 9), r - 2 * (l / 9), r}};
    case RTFTAB_RBHEAD:
    case RTFTAB_RBRULES: {
        // A rule block without columns has no row to lay out.
        if (inputs + outputs == 0)
            return {0, {}};
        constexpr int32_t kDosColumn = 500;
        constexpr int32_t kWidthWithoutPage = 9140;
        const int32_t page = width ? width : kWidthWithoutPage;
        // Each output takes a cell of 500 and a full column, each input a column. Two inputs and
        // one output on 9072 give (9072 - 500) / 3 = 2857.
        const int32_t column = (page - kDosColumn * outputs) / (inputs + outputs);
        // The header has one cell over the inputs and one over the outputs, here 5714 and 9071.
        // The rules get 2857, 5714, 6214 and 9071, so both rows end at the same edge and share the
        // one between inputs and outputs.
        if (layout == RTFTAB_RBHEAD)
            return {0, {inputs * column, inputs * column + outputs * (column + kDosColumn)}};
        RtfRowLayout row{0, {}};
        for (int input = 1; input <= inputs; ++input)
            row.edges.push_back(input * column);
        int32_t edge = inputs * column;
        for (int output = 0; output < outputs; ++output) {
            row.edges.push_back(edge += kDosColumn);
            row.edges.push_back(edge += column);
        }
        return row;
    }
    default: return {280, {}};
    }
}

// Control words end in a blank or a line end, so that text written next does not run into them.
std::string RtfStyleText(const RtfStyleSheet& styles, int code) {
    switch (code) {
    case RTFST_PLAIN: return "\\pard\\plain\r\n";
    case RTFST_PLAINPAR: return "\\pard\\plain\r\n\\par\r\n";
    case RTFST_PLAINPAR2: return "\\pard\\plain\r\n\\par\\par\r\n";
    case RTFST_TABTEXT: return "\\plain\r\n" + styles.Slot(code) + " \r\n";
    case RTFST_ITALIC: return "\\i ";
    case RTFST_ITALICOFF: return "\\i0 ";
    // A known style with an empty slot still gives a blank and a line end. An unknown code gives
    // an empty string, which Write skips.
    default: return SlotOf(code) ? styles.Slot(code) + " \r\n" : std::string();
    }
}

std::string RtfAlignmentText(int code) {
    switch (code) {
    case RTFBLK_CENTER: return "\\qc ";
    case RTFBLK_LEFT: return "\\ql ";
    case RTFBLK_RIGHT: return "\\qr ";
    case RTFBLK_JUSTIFY: return "\\qj ";
    default: return {};
    }
}

// A row is one RTFCELL_FIRST, any number of RTFCELL_NEXT and one RTFCELL_LAST, whose \row ends it.
// The text goes in unchanged, so control words in it take effect.
std::string RtfCellText(int kind, std::string_view text) {
    switch (kind) {
    case RTFCELL_FIRST: return "\\intbl " + std::string(text) + "\\cell ";
    case RTFCELL_NEXT: return std::string(text) + "\\cell ";
    case RTFCELL_LAST: return std::string(text) + "\\cell \\row \r\n";
    default: return {};
    }
}

std::string RtfParagraphText(int count) {
    // 258 gives two marks; 256 and negative counts give an empty string.
    count %= 256;
    if (count < 1)
        return {};
    std::string text;
    for (int mark = 0; mark < count; ++mark)
        text += "\\par ";
    return text + kLineEnd;
}

// Builds the row's definition, which has to be written before its cells. The order inside matters
// as well: \trowd starts afresh, and a cell's border words come before the \cellx that closes that
// cell's definition.
std::string RtfRowText(int layout, uint32_t flags, int inputs, int outputs, int32_t textWidth) {
    const RtfRowLayout row = RtfLayoutRow(layout, textWidth, inputs, outputs);
    std::string text = Format("\\trowd \\trleft%d \r\n", row.indent);
    const bool borders = !Has(flags, RTFTF_NOBORDERS);
    const bool doubled = Has(flags, RTFTF_DOUBLE);
    const char* line = doubled ? "brdrdb" : "brdrs";
    if (borders) {
        // \brdrw counts in twips. Double lines stay at 15, and single ones are 30 unless the inner
        // lines are asked to be thin.
        const int outer = doubled ? 15 : 30;
        const int inner = doubled || Has(flags, RTFTF_THININNER) ? 15 : 30;
        text += Format("\\trbrdrt\\%s\\brdrw%d \\trbrdrl\\%s\\brdrw%d\r\n", line, outer, line, outer);
        text += Format("\\trbrdrb\\%s\\brdrw%d \\trbrdrr\\%s\\brdrw%d\r\n", line, outer, line, outer);
        text += Format("\\trbrdrh\\%s\\brdrw%d \\trbrdrv\\%s\\brdrw%d\r\n", line, inner, line, inner);
    }
    // Without edges the subtraction wraps round, but then the loop does not run and last is not
    // read.
    const size_t last = row.edges.size() - 1;
    for (size_t cell = 0; cell < row.edges.size(); ++cell) {
        // The caller's flags hold for each cell of the row; the outer cells get a thick outer side
        // on top of them.
        uint32_t own = flags | (cell == 0 ? RTFTF_LEFT : cell == last ? RTFTF_RIGHT : 0u);
        // The term's last three cells read as one.
        if (layout == RTFTAB_TERMS && borders) {
            // One entry for each of the five edges that RtfLayoutRow gives RTFTAB_TERMS; a change
            // to that number has to be made here too.
            constexpr std::array<uint32_t, 5> kJoined = {0, 0, RTFTF_NORIGHT, RTFTF_NOLEFT | RTFTF_NORIGHT,
                                                         RTFTF_NOLEFT};
            own |= kJoined[cell];
        }
        if (borders) {
            // Cell sides are thin unless their flag is set: 30 for a single line with the flag, 15
            // otherwise.
            const auto width = [&](uint32_t thick) { return doubled || !Has(own, thick) ? 15 : 30; };
            if (!Has(own, RTFTF_NOTOP))
                text += Format("\\clbrdrt\\%s\\brdrw%d ", line, width(RTFTF_TOP));
            if (!Has(own, RTFTF_NOLEFT))
                text += Format("\\clbrdrl\\%s\\brdrw%d\r\n", line, width(RTFTF_LEFT));
            if (!Has(own, RTFTF_NOBOTTOM))
                text += Format("\\clbrdrb\\%s\\brdrw%d ", line, width(RTFTF_BOTTOM));
            if (!Has(own, RTFTF_NORIGHT))
                text += Format("\\clbrdrr\\%s\\brdrw%d\r\n", line, width(RTFTF_RIGHT));
        }
        text += Format("\\cellx%d \r\n", static_cast<int>(row.edges[cell]));
    }
    return text;
}

std::optional<std::string> RtfLinkedPicture(std::string_view path) {
    // The field's own text doubles each backslash, and RTF doubles them again.
    std::string escaped = ReplaceAll(path, "\\", "\\\\\\\\");
    // Braces come after the backslashes, or the backslashes added here would be multiplied as
    // well.
    escaped = ReplaceAll(escaped, "{", "\\{");
    escaped = ReplaceAll(escaped, "}", "\\}");
    constexpr size_t kMaxFieldPath = 520;
    // The limit holds for the escaped text, before any quotes: C:\pics\a.bmp has 13 characters and
    // counts as 19.
    if (escaped.size() >= kMaxFieldPath)
        return std::nullopt;
    // Quotes keep a path with blanks together as one argument of the field.
    if (escaped.find(' ') != escaped.npos)
        escaped = '"' + escaped + '"';
    return "{\\field\r\n{\\*\\fldinst INCLUDEPICTURE " + escaped + " \\\\d \\\\* MERGEFORMAT }\r\n{\\fldrslt {\\b }}}";
}

std::optional<std::string> RtfPictureHead(std::span<const uint8_t> file, uint64_t fileSize, const RtfPage& page) {
    constexpr size_t kHeaders = 54;
    if (file.size() < kHeaders)
        return std::nullopt;
    ByteReader reader(file);
    // The first two bytes are the letters BM, which read as 0x4D42 with the lowest byte first.
    const uint16_t type = reader.U16();
    const uint32_t size = reader.U32();
    // The metafile's sizes are taken from the header, so it must tell the truth.
    if (type != 0x4D42 || size != fileSize || size < kHeaders)
        return std::nullopt;
    reader.Seek(18);
    const uint16_t width = static_cast<uint16_t>(reader.U32());
    const uint16_t height = static_cast<uint16_t>(reader.U32());
    reader.Seek(30);
    const bool coloured = reader.U8() != 0;
    // The metafile counts in words: a file of odd length is padded to the next one.
    const uint32_t words = (size + 1) / 2;
    // The record is 13 words of the head, from its size to the last 0000, and the file from byte
    // 12 on, which is words - 6. A file of 1078 bytes has 539 words and a record of 546.
    const uint32_t record = words + 7;
    // Counts 9 words of metafile header, records of 5, 5 and 4 words, the picture's record of
    // words + 7 and the end record of 3, which makes words + 33. When coloured is false, two more
    // records of 5 words are written below. A change to the hex text has to be matched here.
    const uint32_t metafile = words + (coloured ? 33 : 43);
    const std::string hw = Hex16(width);
    const std::string hh = Hex16(height);

    // The goal sizes are in twips, 15 to a pixel, as at 96 pixels an inch.
    std::string head = Format("{\\pict\\wmetafile8\\picwgoal%d\\pichgoal%d ", 15 * width, 15 * height);
    const int32_t textWidth = page.textWidth();
    // Shrinks a picture that is wider than the text, both ways alike to keep its shape; smaller
    // ones are not enlarged. 800 pixels are 12000 twips, so on a text width of 9072 the scale is
    // 75.
    if (page.paperWidth && width && textWidth < 15 * width) {
        const int scale = static_cast<int16_t>(static_cast<int64_t>(textWidth) * 100 / (15 * width));
        head += Format("\\picscalex%d\\picscaley%d ", scale, scale);
    }
    head += coloured ? "\\picbmp\\picbpp8\r\n" : "\\picbmp\\picbpp4\r\n";
    head += "01000900\r\n0003" + Hex32(metafile) + "0000\r\n" + Hex32(record) +
            "00000500\r\n00000b02\r\n00000000\r\n05000000\r\n0c02" + hh + "\r\n" + hw;
    head += coloured ? "0400\r\n" : "0500\r\n00000902\r\n00000000\r\n05000000\r\n0102c0c0\r\nc0000400";
    head += "00000701\r\n0300" + Hex32(record) + "430f\r\n2000cc00\r\n0000" + hh + "\r\n" + hw + "0000\r\n0000" + hh +
            "\r\n" + hw + "0000\r\n";
    return head;
}

// Keeps a pointer to the sink, which has to live until End. Nothing is written here, so the
// opening brace that End closes has to come from the caller.
void RtfWriter::Begin(ByteSink& sink) {
    sink_ = &sink;
    failed_ = false;
}

bool RtfWriter::End() {
    Write("}");
    sink_ = nullptr;
    return !failed_;
}

// With no sink set, bytes are dropped without counting as a failure.
void RtfWriter::Write(std::string_view bytes) {
    if (!sink_ || bytes.empty())
        return;
    // failed_ is set but not cleared here, so a later success cannot hide an earlier failure from
    // End.
    if (!sink_->Write(bytes))
        failed_ = true;
}

void RtfWriter::Text(const char* text) {
    if (!text)
        return;
    Write(text);
    Write(kLineEnd);
}

// A null text leaves out the title's line, but both paragraph marks are still written.
void RtfWriter::Title(const char* text) {
    Text(text);
    Paragraph(1);
    Style(RTFST_PLAINPAR);
}

PictureResult RtfWriter::EmbedPicture(std::span<const uint8_t> file) {
    const std::optional<std::string> head = RtfPictureHead(file, file.size(), styles_.page());
    // Checked before the first write, so a refused file leaves the document as it was.
    if (!head)
        return PictureResult::NotABitmap;
    // The flag is cleared to tell this picture's failures from earlier ones; both are joined again
    // afterwards, so End still reports either.
    const bool failedBefore = failed_;
    failed_ = false;
    // Bytes 12 and 13 end the metafile's record; the bitmap follows from byte 14.
    constexpr size_t kFirstByte = 12;
    std::string text = *head;
    // Writing in chunks bounds the text held at a time: 30000 bytes make 300 lines, or 60600
    // characters. The first chunk carries the head as well.
    for (size_t chunk = 0; chunk < file.size(); chunk += kRtfTemplateHead) {
        const size_t from = std::max(chunk, kFirstByte);
        const size_t to = std::min(file.size(), chunk + kRtfTemplateHead);
        if (from < to)
            HexLines(text, file.subspan(from, to - from));
        Write(text);
        text.clear();
    }
    // The end record follows the bitmap's last word straight away, as its record size says.
    if (file.size() % 2)
        Write("00");
    Write("030000000000}\r\n");
    const bool failedNow = failed_;
    failed_ = failedBefore || failedNow;
    return failedNow ? PictureResult::WriteFailed : PictureResult::Written;
}

namespace {

// info and pixels are views into the bytes given to ReadBitmap, which have to outlive them. pixels
// runs to the end of the file, so it can be shorter or longer than the rows need.
struct BitmapFile {
    uint32_t infoSize = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitCount = 0;
    uint32_t imageSize = 0;
    uint32_t coloursUsed = 0;
    std::span<const uint8_t> info;
    std::span<const uint8_t> pixels;

    uint32_t stride() const { return StrideOf(width, bitCount); }
    static uint32_t StrideOf(int32_t width, uint16_t bitCount) {
        // Rows are padded to four bytes: 10 pixels of 24 bits are 30 bytes and take 32.
        return static_cast<uint32_t>((static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4);
    }
};

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;

// Bottom-up, uncompressed pictures of a usual depth; nullopt for any other.
std::optional<BitmapFile> ReadBitmap(std::span<const uint8_t> bytes) {
    if (bytes.size() < kFileHeader + kInfoHeader)
        return std::nullopt;
    ByteReader reader(bytes);
    if (reader.U16() != 0x4D42)
        return std::nullopt;
    reader.Seek(10);
    const uint32_t pixelOffset = reader.U32();
    BitmapFile file;
    file.infoSize = reader.U32();
    file.width = reader.I32();
    file.height = reader.I32();
    // The planes are read just to step over them.
    reader.U16();
    file.bitCount = reader.U16();
    const uint32_t compression = reader.U32();
    file.imageSize = reader.U32();
    reader.Seek(46);
    file.coloursUsed = reader.U32();
    constexpr std::array<uint16_t, 6> kDepths = {1, 4, 8, 16, 24, 32};
    constexpr int32_t kMaxSide = 1 << 16;
    // A negative height marks rows stored from the top, which would break the order JoinBitmaps
    // relies on.
    if (file.infoSize < kInfoHeader || compression != 0 || file.width <= 0 || file.height <= 0 ||
        file.width > kMaxSide || file.height > kMaxSide ||
        std::find(kDepths.begin(), kDepths.end(), file.bitCount) == kDepths.end() || pixelOffset > bytes.size())
        return std::nullopt;
    file.info = bytes.subspan(kFileHeader, kInfoHeader);
    file.pixels = bytes.subspan(pixelOffset);
    return file;
}

uint32_t ColourCount(const BitmapFile& file) {
    // Zero means the full palette of the depth: 256 colours for 8 bits, and none above 8.
    if (file.coloursUsed)
        return file.coloursUsed;
    return file.bitCount <= 8 ? 1u << file.bitCount : 0;
}

}  // namespace

// Depth, palette and resolution of the result come from the first picture.
BitmapJoin JoinBitmaps(std::span<const uint8_t> first, std::span<const uint8_t> second, bool sideBySide) {
    const std::optional<BitmapFile> a = ReadBitmap(first);
    if (!a)
        return {{}, BitmapJoinError::FirstUnreadable};
    const std::optional<BitmapFile> b = ReadBitmap(second);
    if (!b)
        return {{}, BitmapJoinError::SecondUnreadable};
    if (sideBySide && a->height != b->height)
        return {{}, BitmapJoinError::HeightsDiffer};
    if (!sideBySide && a->width != b->width)
        return {{}, BitmapJoinError::WidthsDiffer};

    const int32_t width = sideBySide ? a->width + b->width : a->width;
    const int32_t height = sideBySide ? a->height : a->height + b->height;
    const uint32_t stride = BitmapFile::StrideOf(width, a->bitCount);
    const uint32_t colours = ColourCount(*a);
    const size_t palette = static_cast<size_t>(colours) * 4;
    // The palette follows the info header, whose size in the file may exceed the 40 bytes kept in
    // info.
    const size_t paletteStart = kFileHeader + a->infoSize;
    if (paletteStart + palette > first.size())
        return {{}, BitmapJoinError::FirstUnreadable};

    Bytes pixels;
    if (sideBySide) {
        // Bytes of a row without its padding. Pictures 10 and 5 pixels wide at 24 bits give 30 and
        // 15, and the joined row of 45 is padded to 48 below.
        const size_t left = static_cast<size_t>(a->bitCount) * a->width / 8;
        const size_t right = static_cast<size_t>(a->bitCount) * b->width / 8;
        for (size_t row = 0; row < static_cast<size_t>(a->height) && (row + 1) * a->stride() <= a->pixels.size();
             ++row) {
            const size_t start = pixels.size();
            const auto rowOf = [&](const BitmapFile& file, size_t count) {
                const size_t from = std::min(file.pixels.size(), row * file.stride());
                // Copies no more than the row and the file hold; the resize fills the rest with
                // zeros, so the right half starts at the same byte in each row.
                const size_t available =
                    std::min({count, static_cast<size_t>(file.stride()), file.pixels.size() - from});
                pixels.insert(pixels.end(), file.pixels.begin() + from, file.pixels.begin() + from + available);
                pixels.resize(pixels.size() + count - available);
            };
            rowOf(*a, left);
            rowOf(*b, right);
            pixels.resize(start + stride);
        }
    } else {
        // Rows are stored from the bottom, so the second picture comes first and ends up below.
        for (const BitmapFile* file : {&*b, &*a}) {
            // An uncompressed picture may give its image size as 0, and then it follows from the
            // rows.
            const size_t size = file->imageSize ? file->imageSize : static_cast<size_t>(file->stride()) * file->height;
            const auto data = file->pixels.subspan(0, std::min(size, file->pixels.size()));
            pixels.insert(pixels.end(), data.begin(), data.end());
        }
    }

    ByteWriter info;
    // Written with 40 bytes even when the first picture's header is larger, which is why
    // pixelOffset counts kInfoHeader and not infoSize.
    info.U32(kInfoHeader);
    info.U32(static_cast<uint32_t>(width));
    info.U32(static_cast<uint32_t>(height));
    info.Append(a->info.subspan(12, 8));
    info.U32(stride * static_cast<uint32_t>(height));
    info.Append(a->info.subspan(24, 8));
    info.U32(colours);
    info.Append(a->info.subspan(36, 4));

    // With 256 colours this is 14 + 40 + 1024 = 1078.
    const uint32_t pixelOffset = static_cast<uint32_t>(kFileHeader + kInfoHeader + palette);
    ByteWriter out;
    out.U16(0x4D42);
    out.U32(static_cast<uint32_t>(pixelOffset + pixels.size()));
    out.U32(0);
    out.U32(pixelOffset);
    out.Append(info.bytes());
    out.Append(first.subspan(paletteStart, palette));
    out.Append(pixels);
    return {out.bytes(), std::nullopt};
}

}  // namespace qv
