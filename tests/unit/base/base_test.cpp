/*
 * Pins down the edge cases of the base helpers for text, numbers, paths, dates and byte buffers.
 * The tests share no state and can run in any order. Those for text, numbers, paths and dates
 * compare single calls with expected results, while the byte test reads back what its own writer
 * produced.
 */
#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/date.h"
#include "base/numbers.h"
#include "base/path.h"
#include "base/text.h"

namespace qv {

TEST(Text, FormatHasNoLengthLimit) {
    const std::string longText(5000, 'x');
    EXPECT_EQ(Format("<%s>%g", longText.c_str(), 1e-5), "<" + longText + ">1e-05");
}

TEST(Text, ResourceFormatsSurviveArgumentsThatDoNotFit) {
    EXPECT_EQ(FormatText("%lu records, %.0lf KB, %c, %04d, 100%%", {14641u, 320.4, 'x', 7}),
              "14641 records, 320 KB, x, 0007, 100%");
    // The argument's type decides how it prints, not the letter: %s takes 12 and %d takes a text.
    // A missing argument prints as nothing.
    EXPECT_EQ(FormatText("%s and %d and %s", {12, "text"}), "12 and text and ");
    EXPECT_EQ(FormatText("50 % of %n%", {1}), "50 % of 1%");
}

TEST(Text, Identifiers) {
    EXPECT_TRUE(UtIsIdentifier("_low2", 5));
    for (const char* text : {"", "2low", "lo w", "longer", "k\xE4lt"})
        EXPECT_FALSE(UtIsIdentifier(text, 5)) << text;
}

TEST(Text, PascalStringsStayInsideTheirField) {
    EXPECT_EQ(UtCopyPascalString("\3abcdef", 16), "abc");
    EXPECT_EQ(UtCopyPascalString("\6abcdef", 2), "ab");
    // Octal 77 announces 63 characters, but the copy ends at the text's terminator.
    EXPECT_EQ(UtCopyPascalString("\77ab", 16), "ab");
    EXPECT_EQ(UtCopyPascalString("\200ab", 16), "");
}

TEST(Numbers, TiesRoundUpward) {
    EXPECT_EQ(UtRound(2.5), 3);
    // The result is that of floor(x + 0.5): -2.5 gives -2, and -2.6 gives floor(-2.1) = -3.
    EXPECT_EQ(UtRound(-2.5), -2);
    EXPECT_EQ(UtRound(-2.6), -3);
}

TEST(Numbers, InterpolationHoldsItsEnds) {
    EXPECT_EQ(UtInterpolate(0, 10, 100, 200, 2.5), 125);
    EXPECT_EQ(UtInterpolate(0, 10, 100, 200, -1), 100);
    // A range without width has no slope to divide by: its own point gives the first value,
    // anything above it the second.
    EXPECT_EQ(UtInterpolate(5, 5, 100, 200, 5), 100);
    EXPECT_EQ(UtInterpolate(5, 5, 100, 200, 6), 200);
}

TEST(Numbers, ParsingRefusesWhatIsNoFiniteNumber) {
    EXPECT_EQ(ParseReal(" +1.5e2 "), 150);
    EXPECT_EQ(ParseLeadingReal("-.5x"), -0.5);
    EXPECT_EQ(ParseLeadingInteger("9e9"), 9);
    for (const char* text : {"", "-", "e", "1,5", "+-1", "inf", "nan", "1e999"})
        EXPECT_EQ(ParseReal(text), std::nullopt) << text;
}

TEST(Paths, AFoldersDotIsNoExtension) {
    EXPECT_EQ(GetExtension("C:\\v1.2\\CRANE"), "");
    EXPECT_EQ(WithExtension("C:\\v1.2\\CRANE", "CFG"), "C:\\v1.2\\CRANE.CFG");
    EXPECT_EQ(GetNameWE("C:A.B.QVL"), "A.B");
}

TEST(Dates, TheFormatGivesTheOrderAndDotsSeparate) {
    // Only the order of day, month and year is taken from the format; the slashes and the
    // two-digit year are not.
    EXPECT_EQ(DefaultsConvertDate({3, 12, 2026}, "M/d/yy"), "12.03.2026");
    EXPECT_EQ(DefaultsSplitDate("2026.12.03", "YYYY.MM.DD"), (Date{3, 12, 2026}));
    EXPECT_EQ(DefaultsSplitDate("1.7.99", "DD.MM.YY"), (Date{1, 7, 1999}));
    for (const char* text : {"", "1.2", "32.1.2000", "1.13.2000", "1.1.99999999999", "1.1.x"})
        EXPECT_EQ(DefaultsSplitDate(text, "DD.MM.YYYY"), std::nullopt) << text;
}

TEST(Bytes, FieldsAreLittleEndianAndBounded) {
    ByteWriter writer;
    writer.U8(1);
    writer.U16(0x0302);
    writer.Text("abc", 2);
    EXPECT_EQ(writer.bytes(), (Bytes{1, 2, 3, 'a', 'b'}));

    ByteReader reader(writer.bytes());
    // The bytes 01 02 03 61 are read lowest first. One byte is left, too few for the U16 below,
    // which gives 0 and clears ok().
    EXPECT_EQ(reader.U32(), 0x61030201u);
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.U16(), 0);
    EXPECT_FALSE(reader.ok());
}

}  // namespace qv
