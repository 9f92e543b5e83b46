/*
 * Checks the pieces from which an RTF document is built: styles taken from a template, table rows,
 * paragraph and cell codes, embedded and linked pictures, and the joining of two bitmaps. Most
 * tests compare the returned text literally, so a changed blank or line break fails them. Picture
 * tests build a bitmap in memory with Bitmap and turn the hex digits of the result back into bytes
 * with Decode, to walk the metafile record by record. RtfWriter is given a sink by Begin, and End
 * reports whether the writing worked.
 */
#include "docwriter/logic/rtf_writer.h"

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/text.h"
#include "docwriter/api/rtf_codes.h"

namespace qv {
namespace {

// The names overlap on purpose, as with Text and TabText or Figure and FigureCaption. \marglsxn99
// also begins like \margl, yet the left margin must stay 1134.
constexpr char kStyleSheet[] =
    "{\\rtf1\\ansi{\\stylesheet{\\s1\\sb240\\keepn\\b\\fs28 heading 1;}{\\s2\\sb120\\keepn\\b\\fs24 heading 2;}"
    "{\\s3\\b heading 3;}{\\s4\\i heading 4;}{\\s10\\fs20 TabText;}{\\s11\\fs20 Text;}{\\s12\\b TabTextTitle;}"
    "{\\s13 TabCaption;}{\\s14\\qc Figure;}{\\s15\\qc\\i FigureCaption;}{\\s16\\b\\fs20 SmallTitle;}}"
    "\\paperw11906\\paperh16838\\margl1134\\margr1132 \\marglsxn99 Body}";

TEST(RtfStyleSheet, TakesEachStyleFromItsGroupAndThePageFromTheFirstKeywords) {
    RtfStyleSheet styles;
    EXPECT_TRUE(styles.ReadTemplate(kStyleSheet));
    EXPECT_EQ(styles.Slot(RTFST_HEADING2), "\\s2\\sb120\\keepn\\b\\fs24");
    EXPECT_EQ(styles.Slot(RTFST_SMALLTITLE), "\\s16\\b\\fs20");
    // "Text;" is found first inside "TabText;", as it always has been.
    EXPECT_EQ(styles.Slot(RTFST_TEXT), "\\s10\\fs20");
    // The text width is the paper width less both margins: 11906 - 1134 - 1132 = 9640 twips, the
    // width that the table tests use.
    EXPECT_EQ(styles.page().textWidth(), 11906 - 1134 - 1132);
    EXPECT_EQ(RtfStyleText(styles, RTFST_TABTEXT), "\\plain\r\n\\s10\\fs20 \r\n");
    EXPECT_EQ(RtfStyleText(styles, RTFST_HEADING1), "\\s1\\sb240\\keepn\\b\\fs28 \r\n");
    // This style is made of fixed control words and owes nothing to the template; an unknown style
    // number gives an empty text.
    EXPECT_EQ(RtfStyleText(styles, RTFST_PLAINPAR2), "\\pard\\plain\r\n\\par\\par\r\n");
    EXPECT_EQ(RtfStyleText(styles, 99), "");
}

TEST(RtfStyleSheet, AStyleThatALaterTemplateLacksKeepsItsTextButMakesTheTemplateIncomplete) {
    RtfStyleSheet styles;
    styles.ReadTemplate(kStyleSheet);
    // A template is complete when its own text holds the styles. Those kept from an earlier
    // template do not count towards that.
    EXPECT_FALSE(styles.ReadTemplate("{\\rtf1{\\stylesheet{\\s9\\b Figure;}}}"));
    EXPECT_EQ(styles.Slot(RTFST_FIGURE), "\\s9\\b");
    EXPECT_EQ(styles.Slot(RTFST_HEADING2), "\\s2\\sb120\\keepn\\b\\fs24");
    // Unlike the styles, the page is not kept: without page keywords the width falls to 0, which
    // other code takes as no page.
    EXPECT_EQ(styles.page().textWidth(), 0);
    // A group that opens too far back gives the 210 characters before the name.
    const std::string longStyle = "{" + std::string(300, 'x') + " Figure;}";
    EXPECT_FALSE(styles.ReadTemplate(longStyle));
    // The cut keeps the end of the text nearest to the name, and the blank before the name is not
    // part of it.
    EXPECT_EQ(styles.Slot(RTFST_FIGURE), std::string(kRtfMaxStyleLength, 'x'));
    EXPECT_TRUE(styles.ReadTemplate(""));
}

TEST(RtfTable, ColumnEdgesFollowTheTextWidth) {
    struct Case {
        int layout;
        int32_t width;
        int inputs;
        int outputs;
        int indent;
        std::vector<int32_t> edges;
    };
    // In the first case 500 twips separate inputs from outputs, so a column gets (9640 - 500) / 3
    // = 3046. The edges are 3046 and 6092 for the inputs, 6592 after the gap and 9638 for the
    // output; the rounding leaves 2 twips unused. The heading row uses the same edges but merges
    // the two inputs into one cell and the gap with the output into another. The indented layouts
    // end at 9640 - 280 = 9360.
    const Case cases[] = {
        {RTFTAB_RBRULES, 9640, 2, 1, 0, {3046, 6092, 6592, 9638}},
        {RTFTAB_RBHEAD, 9640, 2, 1, 0, {6092, 9638}},
        {RTFTAB_RBHEAD, 0, 1, 1, 0, {4320, 9140}},  // no page: 9140 twips
        {RTFTAB_RBRULES, 9640, 0, 0, 0, {}},        // no columns, no division by them
        {RTFTAB_GENERAL, 9640, 0, 0, 280, {3632, 9360}},
        {RTFTAB_TERMS, 9640, 0, 0, 280, {1816, 3312, 5328, 7344, 9360}},
        {RTFTAB_INTERFACESDDE, 9640, 0, 0, 280, {2270, 4540, 6053, 9360}},
        {RTFTAB_DEFPOINTS, 0, 0, 0, 280, {-140, -233, -326, -419, -280}},
        {9, 9640, 0, 0, 280, {}},
    };
    for (const Case& c : cases) {
        // An unknown layout, such as 9, still gets the indent of 280 but no edges.
        const RtfRowLayout row = RtfLayoutRow(c.layout, c.width, c.inputs, c.outputs);
        EXPECT_EQ(row.indent, c.indent) << c.layout;
        EXPECT_EQ(row.edges, c.edges) << c.layout << " at " << c.width;
    }
}

TEST(RtfTable, RowsDrawTheirBordersAsTheFlagsSay) {
    // At a width of 1120 the two cells end at 140 and 840. The left side of the first cell and the
    // right side of the last are 30 wide like the frame, and the line between them is 15.
    EXPECT_EQ(RtfRowText(RTFTAB_LVLIST, 0, 0, 0, 1120),
              "\\trowd \\trleft280 \r\n"
              "\\trbrdrt\\brdrs\\brdrw30 \\trbrdrl\\brdrs\\brdrw30\r\n"
              "\\trbrdrb\\brdrs\\brdrw30 \\trbrdrr\\brdrs\\brdrw30\r\n"
              "\\trbrdrh\\brdrs\\brdrw30 \\trbrdrv\\brdrs\\brdrw30\r\n"
              "\\clbrdrt\\brdrs\\brdrw15 \\clbrdrl\\brdrs\\brdrw30\r\n\\clbrdrb\\brdrs\\brdrw15 "
              "\\clbrdrr\\brdrs\\brdrw15\r\n\\cellx140 \r\n"
              "\\clbrdrt\\brdrs\\brdrw15 \\clbrdrl\\brdrs\\brdrw15\r\n\\clbrdrb\\brdrs\\brdrw15 "
              "\\clbrdrr\\brdrs\\brdrw30\r\n\\cellx840 \r\n");
    EXPECT_EQ(RtfRowText(RTFTAB_LVLIST, RTFTF_NOBORDERS, 0, 0, 1120),
              "\\trowd \\trleft280 \r\n\\cellx140 \r\n\\cellx840 \r\n");
    // With 0x1000 set, neither a single line nor a width of 30 remains. NOTOP also removes the top
    // border of the cells.
    const std::string doubled = RtfRowText(RTFTAB_LVLIST, 0x1000 | RTFTF_NOTOP | RTFTF_NOBOTTOM, 0, 0, 1120);
    EXPECT_EQ(doubled.find("brdrs"), doubled.npos);
    EXPECT_EQ(doubled.find("brdrw30"), doubled.npos);
    EXPECT_EQ(doubled.find("clbrdrt"), doubled.npos);
    EXPECT_NE(RtfRowText(RTFTAB_GENERAL, RTFTF_THININNER, 0, 0, 1120).find("\\trbrdrh\\brdrs\\brdrw15 "),
              std::string::npos);
}

TEST(RtfTable, TheLastThreeCellsOfATermReadAsOne) {
    const std::string row = RtfRowText(RTFTAB_TERMS, 0, 0, 0, 9640);
    // Gives the text of cell n, counted from 0, up to its \cellx. The search starts behind the
    // row's own borders, and the + 1 steps past the backslash just found, so that the next search
    // does not find the same one again.
    auto cell = [&](int n) {
        size_t start = row.find("\\trbrdrv");
        for (int i = 0; i < n; ++i)
            start = row.find("\\cellx", start) + 1;
        return row.substr(start, row.find("\\cellx", start) - start);
    };
    EXPECT_NE(cell(1).find("clbrdrr"), std::string::npos);
    // The border between two cells is named by both, as the right side of one and the left side of
    // the next. Both must be missing for the cells to read as one.
    EXPECT_EQ(cell(2).find("clbrdrr"), std::string::npos);
    EXPECT_EQ(cell(3).find("clbrdrl"), std::string::npos);
    EXPECT_EQ(cell(3).find("clbrdrr"), std::string::npos);
    EXPECT_EQ(cell(4).find("clbrdrl"), std::string::npos);
    EXPECT_NE(cell(4).find("clbrdrr\\brdrs\\brdrw30"), std::string::npos);
}

TEST(RtfText, ParagraphsCellsAndAlignment) {
    EXPECT_EQ(RtfParagraphText(3), "\\par \\par \\par \r\n");
    // Only the low byte of the count is used: 259 is 256 + 3 and gives three paragraphs, 256 gives
    // none.
    EXPECT_EQ(RtfParagraphText(259), "\\par \\par \\par \r\n");
    EXPECT_EQ(RtfParagraphText(256), "");
    EXPECT_EQ(RtfCellText(RTFCELL_LAST, ""), "\\cell \\row \r\n");
    EXPECT_EQ(RtfCellText(RTFCELL_FIRST, "x"), "\\intbl x\\cell ");
    // For an unknown kind of cell the text is dropped too.
    EXPECT_EQ(RtfCellText(7, "x"), "");
    EXPECT_EQ(RtfAlignmentText(RTFBLK_JUSTIFY), "\\qj ");
    EXPECT_EQ(RtfAlignmentText(3), "");
    EXPECT_EQ(RtfEscape("a\\b{c}"), "a\\\\b\\{c\\}");
}

// A bottom-up BMP file whose pixel bytes count up from `first`.
Bytes Bitmap(int width, int height, int bitCount, uint8_t first = 0, uint32_t colours = 0) {
    // Rows are padded to a multiple of four bytes. A row of 3 pixels at 24 bits has 72 bits, and
    // (72 + 31) / 32 * 4 gives 12 bytes, 3 of them padding.
    const uint32_t stride = (width * bitCount + 31) / 32 * 4;
    const uint32_t palette = colours * 4;
    ByteWriter out;
    out.U16(0x4D42);
    // The file header takes 14 bytes and the info header 40, so palette and pixels follow at 54. A
    // size here that differs from the real length makes the picture unreadable for EmbedPicture.
    out.U32(54 + palette + stride * height);
    out.U32(0);
    out.U32(54 + palette);
    out.U32(40);
    out.U32(width);
    out.U32(height);
    out.U16(1);
    out.U16(bitCount);
    out.U32(0);
    out.U32(stride * height);
    out.U32(0);
    out.U32(0);
    out.U32(colours);
    out.U32(0);
    // With 16 colours the 64 palette bytes run from 0xC0 to 0xFF, apart from the small values that
    // the pixels start with.
    for (uint32_t i = 0; i < palette; ++i)
        out.U8(static_cast<uint8_t>(0xC0 + i));
    for (uint32_t i = 0; i < stride * height; ++i)
        out.U8(static_cast<uint8_t>(first + i));
    return out.bytes();
}

struct Decoded {
    std::string head;
    Bytes metafile;
};

// The picture's control words, and its hex digits as bytes.
Decoded Decode(const std::string& text) {
    const size_t data = text.find("\r\n") + 2;
    Decoded decoded{text.substr(0, data), {}};
    std::string digits;
    for (size_t at = data; at < text.size() && text[at] != '}'; ++at) {
        // Line breaks between the digits are skipped, so the test does not depend on the length of
        // the lines.
        if (std::isxdigit(static_cast<unsigned char>(text[at])))
            digits += text[at];
    }
    for (size_t at = 0; at + 1 < digits.size(); at += 2)
        decoded.metafile.push_back(static_cast<uint8_t>(std::stoi(digits.substr(at, 2), nullptr, 16)));
    return decoded;
}

TEST(RtfPicture, AnEmbeddedBitmapIsASoundMetafile) {
    // A compression byte of 0 brings the text and background colours with it. A file of odd
    // length gets one zero byte to fill its last word, and the sizes count that word.
    for (const uint8_t compression : {0, 1})
        for (const bool odd : {false, true}) {
            SCOPED_TRACE(Format("compression %d, odd %d", compression, odd));
            Bytes file = Bitmap(3, 2, 24);
            // Byte 30 is the lowest byte of the compression field, which Bitmap leaves at 0.
            file[30] = compression;
            if (odd) {
                file.push_back(0x5A);
                // The file grows from 78 to 79 bytes, and the stated size must follow or the
                // picture would be refused. Changing the low byte is enough below 256.
                file[2] = static_cast<uint8_t>(file.size());
            }
            RtfWriter writer;
            StringSink sink;
            writer.Begin(sink);
            ASSERT_EQ(writer.EmbedPicture(file), PictureResult::Written);
            const Decoded picture = Decode(sink.text);
            // The goal sizes are in twips, 15 to a pixel: 3 * 15 = 45 and 2 * 15 = 30.
            EXPECT_EQ(picture.head, Format("{\\pict\\wmetafile8\\picwgoal45\\pichgoal30 \\picbmp\\picbpp%d\r\n",
                                           compression ? 8 : 4));
            ByteReader reader(picture.metafile);
            // The metafile header: type 1, its own length of 9 words and the version 0x300. Then
            // come the length of the whole metafile, the number of objects and the largest record,
            // with lengths counted in words of two bytes.
            EXPECT_EQ(reader.U16(), 1);
            EXPECT_EQ(reader.U16(), 9);
            EXPECT_EQ(reader.U16(), 0x300);
            const uint32_t words = reader.U32();
            reader.U16();
            const uint32_t largest = reader.U32();
            // The records follow each other by their sizes; the last is the bitmap.
            reader.Seek(18);
            // With compression 0, two more records set the text and background colours.
            const size_t records = compression ? 4 : 6;
            uint32_t size = 0;
            for (size_t record = 0; record < records; ++record) {
                size = reader.U32();
                // A record's size counts its own four size bytes, which have just been read, hence
                // the step back by 4.
                reader.Seek(reader.position() - 4 + size * 2);
            }
            EXPECT_EQ(size, largest);
            // The end record comes right where the bitmap's record ends, so that a reader walking
            // the records by their sizes finds it.
            EXPECT_EQ(reader.U32(), 3u);
            EXPECT_EQ(reader.U16(), 0);
            EXPECT_TRUE(reader.ok());
            EXPECT_EQ(reader.position(), words * 2);
            EXPECT_EQ(reader.remaining(), 0u);
            // The bitmap itself is there unchanged, followed by the pad of an odd file.
            const std::string bytes(AsText(picture.metafile));
            // A metafile stores the bitmap without its file header of 14 bytes. That leaves 64
            // bytes here, or 65 and one pad byte for the odd file.
            const std::string pixels =
                std::string(AsText(std::span(file).subspan(14))) + (odd ? std::string(1, '\0') : "");
            EXPECT_NE(bytes.find(pixels + std::string("\3\0\0\0\0\0", 6)), std::string::npos);
        }
}

TEST(RtfPicture, AWidePictureIsScaledToTheTextWidth) {
    const Bytes file = Bitmap(700, 1, 24);
    RtfStyleSheet styles;
    const auto head = [&](int32_t paper) {
        return RtfPictureHead(file, file.size(), {paper, 0, 0}).value().substr(0, 80);
    };
    // 700 pixels want 10500 twips. On 9000 that is 85.7 percent, cut to 85, so that the picture
    // never exceeds the text width. A width that fits exactly needs no scaling, and neither does a
    // missing page.
    EXPECT_NE(head(9000).find("\\picwgoal10500\\pichgoal15 \\picscalex85\\picscaley85 "), std::string::npos);
    EXPECT_EQ(head(10500).find("picscale"), std::string::npos);
    EXPECT_EQ(head(0).find("picscale"), std::string::npos);
}

TEST(RtfPicture, AFileWhoseHeaderMisstatesItsSizeIsRefused) {
    Bytes file = Bitmap(2, 2, 24);
    RtfWriter writer;
    StringSink sink;
    writer.Begin(sink);
    // The header still states 70 bytes while the file now has 71.
    file.push_back(0);
    EXPECT_EQ(writer.EmbedPicture(file), PictureResult::NotABitmap);
    EXPECT_EQ(writer.EmbedPicture(std::span(file).first(40)), PictureResult::NotABitmap);
    // Nothing may reach the sink before the picture is accepted, or the document would hold the
    // start of a broken group.
    EXPECT_EQ(sink.text, "");
}

TEST(RtfPicture, ALinkedPathIsEscapedAndQuotedWhenItHoldsABlank) {
    // A backslash in the path becomes four: the field instruction needs it doubled, and RTF
    // doubles both again. A brace is escaped for RTF alone.
    EXPECT_EQ(RtfLinkedPicture("C:\\My Docs\\{A}.BMP").value(),
              "{\\field\r\n{\\*\\fldinst INCLUDEPICTURE \"C:\\\\\\\\My Docs\\\\\\\\\\{A\\}.BMP\" "
              "\\\\d \\\\* MERGEFORMAT }\r\n{\\fldrslt {\\b }}}");
    EXPECT_NE(RtfLinkedPicture("C:\\P.BMP").value().find("INCLUDEPICTURE C:\\\\\\\\P.BMP \\\\d"), std::string::npos);
    // By that rule 200 backslashes grow to 800 characters, too long for a link.
    EXPECT_FALSE(RtfLinkedPicture(std::string(200, '\\')));
}

class FailingSink : public ByteSink {
public:
    bool Write(std::string_view) override { return false; }
};

TEST(RtfWriter, AWriteErrorFailsTheEnd) {
    RtfWriter writer;
    StringSink sink;
    writer.Begin(sink);
    writer.Title("Plant");
    // A null text is allowed and does not count as an error.
    writer.Text(nullptr);
    EXPECT_TRUE(writer.End());
    EXPECT_EQ(sink.text, "Plant\r\n\\par \r\n\\pard\\plain\r\n\\par\r\n}");
    FailingSink failing;
    // Begin starts afresh with another sink, so a writer can be used for several documents.
    writer.Begin(failing);
    writer.Text("x");
    // A failed write shows up here, so a caller can write a whole document and check just the end.
    EXPECT_FALSE(writer.End());
}

TEST(BitmapJoin, SideBySideJoinsEachRow) {
    // The rows of the two pictures are 8 and 4 bytes long, with 2 and 1 bytes of padding. Joining
    // must drop that padding: 6 + 3 = 9 bytes of pixels, then new padding up to 12.
    const BitmapJoin joined = JoinBitmaps(Bitmap(2, 2, 24, 0), Bitmap(1, 2, 24, 100), true);
    ASSERT_FALSE(joined.error);
    ByteReader reader(joined.bytes);
    reader.Seek(2);
    EXPECT_EQ(reader.U32(), joined.bytes.size());
    reader.Seek(18);
    EXPECT_EQ(reader.I32(), 3);
    EXPECT_EQ(reader.I32(), 2);
    reader.Seek(34);
    EXPECT_EQ(reader.U32(), 24u);  // two rows of 9 bytes, padded to 12
    reader.Seek(54);
    const Bytes row0 = {0, 1, 2, 3, 4, 5, 100, 101, 102, 0, 0, 0};
    // The second rows start at 0 + 8 and 100 + 4, one padded row further in each source.
    const Bytes row1 = {8, 9, 10, 11, 12, 13, 104, 105, 106, 0, 0, 0};
    const auto pixels = reader.Take(24);
    EXPECT_EQ(Bytes(pixels.begin(), pixels.begin() + 12), row0);
    EXPECT_EQ(Bytes(pixels.begin() + 12, pixels.end()), row1);
}

TEST(BitmapJoin, StackedPutsTheFirstAboveAndKeepsItsColours) {
    const BitmapJoin joined = JoinBitmaps(Bitmap(3, 1, 4, 0, 16), Bitmap(3, 2, 4, 50, 16), false);
    ASSERT_FALSE(joined.error);
    ByteReader reader(joined.bytes);
    reader.Seek(22);
    EXPECT_EQ(reader.I32(), 3);
    reader.Seek(10);
    // The pixels start behind the 54 bytes of headers and a palette of 16 colours with 4 bytes
    // each.
    EXPECT_EQ(reader.U32(), 54u + 64u);
    reader.Seek(54 + 64);
    // The rows are stored from the bottom: the second picture's first.
    EXPECT_EQ(reader.U8(), 50);
    reader.Seek(54 + 64 + 8);
    // The second picture's two rows take 8 bytes; the first picture's row follows them, which puts
    // it at the top.
    EXPECT_EQ(reader.U8(), 0);
    EXPECT_EQ(joined.bytes.size(), 54u + 64u + 12u);
}

TEST(BitmapJoin, MismatchedOrUnreadablePicturesAreRefused) {
    // Side by side needs equal heights, stacking equal widths.
    EXPECT_EQ(JoinBitmaps(Bitmap(2, 2, 24), Bitmap(2, 3, 24), true).error, BitmapJoinError::HeightsDiffer);
    EXPECT_EQ(JoinBitmaps(Bitmap(2, 2, 24), Bitmap(3, 2, 24), false).error, BitmapJoinError::WidthsDiffer);
    EXPECT_EQ(JoinBitmaps(Bytes(20), Bitmap(3, 2, 24), false).error, BitmapJoinError::FirstUnreadable);
    EXPECT_EQ(JoinBitmaps(Bitmap(3, 2, 24), Bitmap(3, 2, 7), false).error, BitmapJoinError::SecondUnreadable);
    // A 4-bit picture of odd width loses its last column when joined side by side.
    const BitmapJoin odd = JoinBitmaps(Bitmap(3, 1, 4, 0x11, 16), Bitmap(2, 1, 4, 0x77, 16), true);
    ASSERT_FALSE(odd.error);
    // The first row starts with 0x11 and 0x12, two pixels to a byte. The third pixel is half of
    // 0x12, and keeping it would make the second picture start in the middle of a byte. So 0x77
    // follows 0x11 directly, and two zero bytes pad the row to four.
    EXPECT_EQ(Bytes(odd.bytes.end() - 4, odd.bytes.end()), (Bytes{0x11, 0x77, 0, 0}));
}

}  // namespace
}  // namespace qv
