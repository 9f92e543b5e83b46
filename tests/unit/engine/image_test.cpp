/*
 * Builds runtime images from small projects and compares their bytes, tables and comments with
 * values worked out by hand, including builds that are refused or go without a part. The fixture's
 * Build loads the project into a test kernel and then makes the image, so a change to the project
 * or its options has to come first. The tests at the end need no image: they check how time stamps
 * are read, written and renewed, and the SHA-256 digests.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/bytes.h"
#include "engine/image/runtime_image.h"
#include "engine/image/sha256.h"
#include "engine/image/time_stamp.h"
#include "runtime/qvimage.h"
#include "support/project_maker.h"
#include "support/test_kernel.h"
#include "support/test_project.h"

namespace qv {
namespace {

using Boxes = std::vector<std::string>;
using Words = std::vector<uint16_t>;

// The offset counts bytes, the count words. The loop stops by the count alone, so the range must
// lie inside the bytes.
Words WordsAt(const Bytes& bytes, size_t offset, size_t count) {
    ByteReader reader(bytes);
    reader.Seek(offset);
    Words words;
    while (words.size() < count)
        words.push_back(reader.U16());
    return words;
}

// Finds the table by its header entry, which counts in bytes, and returns a copy that does not
// depend on the image.
Bytes BytesOf(const RuntimeImage& image, QvTable table) {
    const auto start = image.bytes.begin() + image.header[table].byteOffset;
    return {start, start + image.header[table].byteSize};
}

class Image : public testing::Test {
protected:
    Image() {
        options.baseType = BTYPE_16_BIT;
        options.onlineCode = 1;
    }

    // Loads anew at each call. A refused image comes back empty, and value() in the tests then
    // throws.
    std::optional<RuntimeImage> Build(unsigned flags = 0, TableList list = kFullTableList) {
        EXPECT_TRUE(engine.Load());
        return ImgBuild(engine.imageContext(), list, IMG_STATE_COLDYELLOW, flags);
    }

    TestProject test;
    Project& project = test.project;
    // Refers to the project's own options, so what a test assigns here takes effect with the next
    // load.
    ShellOptions& options = project.options;
    TestKernel engine{project};
};

TEST_F(Image, OfTheTwoRuleSystemHasItsHandWorkedBytes) {
    MakeTwoRuleSystem(project);
    engine.kernel.settings().projectStamp = 0x01020304;
    const RuntimeImage image = Build().value();
    // The image starts with a word for each table that gives its offset: 23 words, so the state
    // table begins at byte 46 and, with 8 words, ends at 62.
    const Words offsets = WordsAt(image.bytes, 0, TT_SIZE);

    EXPECT_EQ(image.bytes.size(), 306u);
    EXPECT_EQ(offsets[TT_STATE], 46);
    // The fifth word repeats the size of the whole image.
    EXPECT_EQ(WordsAt(image.bytes, 46, QVS_SIZE), (Words{0x8203, 0x0101, 0x0031, 65535, 306, 0, 0, 0}));
    EXPECT_EQ(offsets[TT_IO], 62);
    // Two tables may share an offset, as one without content takes up no bytes.
    EXPECT_EQ(offsets[TT_MONITOR], 62);
    EXPECT_EQ(offsets[TT_RT], 291);
    // Two bytes for the number of rules, then four for each rule. The 0x80 is the degree of
    // support and is absent from images without it.
    EXPECT_EQ(BytesOf(image, TT_RT), (Bytes{2, 0, 0, 1, 0x80, 2, 0, 1, 0x80, 3}));
    EXPECT_EQ(WordsAt(image.bytes, offsets[TT_FRAT], 3), (Words{2, 4, 4}));
    EXPECT_EQ(WordsAt(image.bytes, offsets[TT_ICL], 16), (Words{0, 1, 2, 0, 1000, 1, 0, 0, 0, 2, 1, 2, 2, 500, 0, 2}));
    // Four points for each term of X: the first falls from 0 to 1000, the second rises from 0 to
    // 1000 and then stays up to 65535.
    EXPECT_EQ(WordsAt(image.bytes, offsets[TT_4PMBF], 8), (Words{0, 0, 0, 1000, 0, 1000, 65535, 65535}));
    EXPECT_EQ(WordsAt(image.bytes, offsets[TT_XCOM], 2), (Words{200, 800}));
    EXPECT_EQ(BytesOf(image, TT_SHAPES), (Bytes{'4', 0, '4', 0}));
    EXPECT_EQ(BytesOf(image, TT_INFTYPES), (Bytes{0, 2}));
    EXPECT_EQ(BytesOf(image, TT_IONAMES), (Bytes{'X', 0, 'Y', 0}));

    Bytes identity = BytesOf(image, TT_PRJID);
    // The eight bytes from 13 on are the access code, which has a test of its own. Before it stand
    // the stamp, lowest byte first, and the name filled up with zeros.
    identity.resize(13);
    EXPECT_EQ(identity, (Bytes{4, 3, 2, 1, 'T', 'E', 'S', 'T', 0, 0, 0, 0, 0}));
}

TEST_F(Image, CountsElementsForTargetsThatCannotAddressBytes) {
    MakeTwoRuleSystem(project);
    // Counted from one in elements, the table after 23 offsets and 8 state words starts at 32,
    // where the byte offset was 62.
    const RuntimeImage image = Build(IMGF_ELEMENTS | IMGF_ONEBASED).value();
    // The first 264 bytes are 132 words and codes; the other 42 are an element each.
    EXPECT_EQ(WordsAt(image.bytes, 0, TT_SIZE)[TT_IO], 23 + 8 + 1);
    // 174 elements stand for the same 306 bytes.
    EXPECT_EQ(image.tables[TT_STATE].values[QVS_KBMUSED], 132 + 42);
}

TEST_F(Image, HasItsOptionalTablesOnlyWhenTheOptionsAskForThem) {
    // Replaces all the options, those set by the fixture included.
    options = {.onlineCode = 0, .qvlBuffer = 1, .traceBuffer = 1, .traceBufferSize = 100, .baseType = BTYPE_DOUBLE};
    MakeTwoRuleSystem(project);
    const RuntimeImage image = Build().value();

    EXPECT_EQ(image.header[TT_PRJID].count, 0);
    // Lowest value, highest value and step for each variable: 100 over 1000 codes is 0.1.
    EXPECT_EQ(image.tables[TT_BVRSHELL].reals, (std::vector<double>{0, 100, 0.1, 0, 100, 0.1}));
    // Byte 8 skips the first double, the 0.
    EXPECT_EQ(WordsAt(BytesOf(image, TT_BVRSHELL), 8, 4), (Words{0, 0, 0, 0x4059})) << "100.0";
    EXPECT_EQ(image.tables[TT_BVRCODE].values, (Words{0, 1000, 0, 1000}));
    EXPECT_EQ(BytesOf(image, TT_RT), (Bytes{2, 0, 0, 1, 2, 0, 1, 3})) << "no degrees of support";

    // (100 / 2 - 6) / 2 = 22 steps of 2 values
    EXPECT_EQ(image.header[TT_TRCBUF].count, 6 + 44);
    const Words& state = image.tables[TT_STATE].values;
    EXPECT_EQ(state[QVS_TRCSIZE], 100);
    // The project text of 20 bytes plus a tenth as reserve; that the trace has 22 steps as well is
    // chance.
    EXPECT_EQ(state[QVS_QVLSIZE], 22);
    EXPECT_EQ(state[QVS_QVLUSED], 20);
}

TEST_F(Image, OfAnEightBitTargetPacksItsCodesAndGetsAMonitorBufferWhenTheValuesExceedATransfer) {
    options.baseType = BTYPE_8_BIT;
    MakeTwoRuleSystem(project);
    // Four inputs with 32 terms each add 128 values to those of X and Y.
    for (int i = 0; i < 4; ++i)
        AddEvenTerms(AddVariable(project, "Z" + std::to_string(i), ITFC_KIND_INPUT, ITFC_IN_FUZZY), 32);
    const RuntimeImage image = Build().value();

    // One byte for each value, and 200 codes for the full range where 16 bits use 1000: 20 % is
    // 40, 80 % is 160.
    EXPECT_EQ(BytesOf(image, TT_XCOM), (Bytes{40, 160}));
    Bytes monitor(1 + 129);
    monitor[0] = 1;
    EXPECT_EQ(BytesOf(image, TT_MONITOR), monitor);
    QvImage opened;
    std::vector<QvWord> work(image.bytes.size());
    EXPECT_TRUE(qvImageOpen(&opened, image.bytes.data(), image.bytes.size(), work.data(), work.size()));
}

TEST_F(Image, CommentsEndTheirItemsAndOnlySomeKeepTheirPlacesWhenSwitchedOff) {
    MakeTwoRuleSystem(project);
    RuntimeImage image = Build().value();
    // The number is the count of values up to the end of the item, so 4 closes the first term and
    // 8 the second. Without the switch this table keeps the places with empty texts, while TT_IO
    // loses its comments altogether.
    EXPECT_EQ(image.tables[TT_4PMBF].comments, (TableCommentList{{4, ""}, {8, ""}}));
    EXPECT_TRUE(image.tables[TT_IO].comments.empty());

    engine.kernel.settings().switches.set(SUPPOPT_TABLE_COMMENTS);
    engine.Compute({25});
    // Not through Build, which would load the project again after the values for 25 were computed.
    // They appear below as 250 and 350.
    image = ImgBuild(engine.imageContext(), kFullTableList, IMG_STATE_COLDYELLOW, 0).value();
    EXPECT_EQ(image.tables[TT_4PMBF].comments, (TableCommentList{{4, "X.low"}, {8, "X.high"}}));
    EXPECT_EQ(image.tables[TT_RT].comments, (TableCommentList{{2, "2 rules"}, {6, ""}, {10, ""}}));
    EXPECT_EQ(image.tables[TT_STATE].comments[0].text, "QVS_STATE: Cold Yellow v2 Online=1, ");
    EXPECT_EQ(image.tables[TT_IO].values, (Words{250, 350})) << "the current values come with the comments";
}

TEST_F(Image, WeightsOfAnOutputFollowThoseThatAreLeftOut) {
    const TwoRuleSystem system = MakeTwoRuleSystem(project);
    LingVar& z = AddVariable(project, "Z", ITFC_KIND_OUTPUT, ITFC_OUT_COM);
    AddTerm(z, "half", {{0, 0}, {500, 0.5}, {1000, 0}});
    AddRule(AddBlock(project, {&system.x}, {&z}), {1}, 1);
    ASSERT_TRUE(engine.Load());
    // The weights of Y come first and are not selected, so those of Z must be looked up behind
    // them. The term peaks at 0.5, which is 32768 in 16 bits.
    EXPECT_EQ(ImgBuildOutTable(engine.imageContext(), engine.tables().weights, OutputSelection::Weighted).values,
              Words{32768});
}

TEST_F(Image, GoesWithoutAProjectTextThatDoesNotFit) {
    MakeTwoRuleSystem(project);
    options.qvlBuffer = 1;
    engine.host.compressedText = Bytes(60000, 1);  // with its reserve 66000, which is 464 in 16 bits
    EXPECT_EQ(Build().value().bytes.size(), 306u);
    // The box tells by how much the text is too long: 306 bytes of the 65534 are taken, 65228 are
    // left, and 66000 is 772 more. A size cut to 16 bits, 464, would have seemed to fit.
    EXPECT_EQ(engine.host.boxes.Take(), Boxes{"166/110 " + std::to_string(66000 - (65534 - 306))});

    // No text at all is another case with its own box, but the image is still built.
    engine.host.compressedText.reset();
    EXPECT_EQ(Build().value().bytes.size(), 306u);
    EXPECT_EQ(engine.host.boxes.Take(), Boxes{"166/378"});
}

// Saving the project text for the image hands control to the program, which may end the run meanwhile.
TEST_F(Image, IsWholeEvenWhenTheRunEndsWhileItIsBuilt) {
    class EndingHost final : public ImageHost {
    public:
        explicit EndingHost(Kernel& kernel) : kernel_(kernel) {}
        void ShowBox(const EngineBox&) override {}
        std::optional<AccessCode> AskAccessCode(TimeStamp) override { return std::nullopt; }
        // Ends the run in the middle of the build, so whatever is made after this call must not
        // depend on the kernel still being loaded.
        std::optional<std::vector<uint8_t>> QvlCompressProject() override {
            kernel_.ExitFuzzyTask();
            return Bytes(20, 0x5A);
        }

    private:
        Kernel& kernel_;
    };
    MakeTwoRuleSystem(project);
    options.qvlBuffer = 1;
    options.traceBuffer = 1;
    options.traceBufferSize = 1000;
    const RuntimeImage whole = Build().value();
    // A trace buffer without room for steps would let the comparison at the end pass without
    // proving anything.
    ASSERT_GT(whole.header[TT_TRCBUF].count, TRC_SIZE);

    EndingHost host(engine.kernel);
    // The context takes the tables and settings of the kernel that Build has just loaded; only the
    // host is another.
    const ImageContext context{engine.kernel.tables(), engine.kernel.settings(), host};
    const std::optional<RuntimeImage> image = ImgBuild(context, kFullTableList, IMG_STATE_COLDYELLOW, 0);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->bytes, whole.bytes);
    EXPECT_EQ(image->header[TT_TRCBUF].count, whole.header[TT_TRCBUF].count);
}

TEST_F(Image, IsRefusedWhenTooLargeOrAskedForATableThatCannotBeBuilt) {
    MakeCompleteSystem(project, 4, 7);
    const RuleBlock& first = *project.ruleBlocks().front();
    // TT_KBM cannot be built as a table, so the whole image is refused, not just that part.
    EXPECT_FALSE(Build(0, std::array{TT_STATE, TT_KBM}));
    EXPECT_EQ(engine.host.boxes.Take(), Boxes{"350/373 TT_KBM"});

    // A block takes 2 bytes and 7 for each of its 7^4 = 2401 rules, 16809 in all. Three would fit
    // in 65535; the original and its three copies need 67236.
    for (int copies = 0; copies < 3; ++copies)
        AddBlock(project, first.inputs, first.outputs).rules = first.rules;
    EXPECT_FALSE(Build(0, std::array{TT_RT}));
    EXPECT_EQ(engine.host.boxes.Take(), Boxes{"350/313 " + std::to_string(4 * (2 + 2401 * 7)) + " 65535"});
}

TEST_F(Image, CarriesThePasswordOnlyWhereItMayBeAskedFor) {
    MakeTwoRuleSystem(project);
    options.password = 1;
    engine.host.password = "secret";
    engine.kernel.settings().projectStamp = 1000;
    // Builds a new image for the flags and takes the eight bytes behind the stamp and the name.
    const auto codeOf = [&](unsigned flags) {
        AccessCode code;
        std::copy_n(BytesOf(Build(flags).value(), TT_PRJID).begin() + 13, 8, code.begin());
        return code;
    };
    EXPECT_TRUE(SuppIsDefaultCode(codeOf(IMGF_NOPASSWORD), "TEST", 1000));

    const AccessCode code = codeOf(0);
    EXPECT_NE(code[0], 0);
    EXPECT_FALSE(SuppIsDefaultCode(code, "TEST", 1000));
    // Capital letters count, and so does the stamp: the right password does not match under 1001
    // until the code has been moved there, which needs no password.
    EXPECT_FALSE(SuppMatchesPassword(code, "Secret", 1000));
    EXPECT_FALSE(SuppMatchesPassword(code, "secret", 1001));
    EXPECT_TRUE(SuppMatchesPassword(SuppMoveCode(code, 1000, 1001), "secret", 1001));
}

TEST(TimeStamps, AreUniversalWithTheirSuffixAndLocalWithout) {
    // Central Europe, where the hour from 00:00 to 01:00 UTC on this day has the same local times as the next one.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // The C library takes over a changed TZ for certain only with this call, so it follows the
    // unsetenv below as well.
    tzset();
    constexpr TimeStamp kMidnight = 1698537600;  // 29 October 2023
    // Both stamps are 02:30 by local time, so a detour through local time could not give two
    // results.
    EXPECT_EQ(ImgParseStamp("20231029003000UT"), kMidnight + 1800);
    EXPECT_EQ(ImgParseStamp("20231029013000UT"), kMidnight + 5400);
    // Without the suffix it is local noon, by then one hour ahead of UTC again.
    EXPECT_EQ(ImgParseStamp("20231029120000"), kMidnight + 11 * 3600);
    unsetenv("TZ");
    tzset();

    EXPECT_EQ(ImgFormatStamp(kMidnight + 5405), "20231029013005UT");
    EXPECT_EQ(ImgFormatStamp(kNoTimeStamp), "?");
    EXPECT_EQ(OnlineNodeText("CRANE", kMidnight + 5405), "CRANE - 01:30:05 10/29/2023");
    EXPECT_EQ(OnlineNodeText("", kNoTimeStamp), "? - ?");
    // Besides wrong lengths and forms, these are a 29 February in a common year, an hour 24, a
    // second before 1970 and a year beyond what 32 bits of seconds reach.
    for (const char* text : {"", "2023102900300UT", "20230229000000UT", "20231029240000UT", "19691231235959UT",
                             "21070101000000UT", "2023-10-29 00:30"})
        EXPECT_EQ(ImgParseStamp(text), kNoTimeStamp) << text;
}

TEST(TimeStamps, FollowTheProjectFromItsFileThroughItsChanges) {
    TimeStamp stamp = kNoTimeStamp;
    StampKeeper keeper(stamp);
    // 00:01:40 is second 100. A valid stamp is held back until the project is loaded, and then
    // serves for one load only.
    keeper.ReadFromFile("19700101000140UT", 7);
    EXPECT_EQ(stamp, kNoTimeStamp) << "not before the project is loaded";
    keeper.ProjectLoaded(8);
    EXPECT_EQ(stamp, 100);
    EXPECT_FALSE(keeper.renewed());
    keeper.ProjectLoaded(9);
    EXPECT_EQ(stamp, 9) << "the next file had no stamp";

    // There is no month 13: the unreadable stamp is replaced at once by the current time, and the
    // keeper reports that it was renewed.
    keeper.ReadFromFile("19701301000000UT", 10);
    EXPECT_EQ(stamp, 10);
    EXPECT_TRUE(keeper.renewed());
    EXPECT_EQ(keeper.OnlineBlock(), "\r\nONLINE {\r\n  TIMESTAMP = 19700101000010UT;\r\n}  /* ONLINE */");
}

TEST(TimeStamps, AChangeInTheSecondOfTheStampStillRenewsIt) {
    TimeStamp stamp = kNoTimeStamp;
    StampKeeper keeper(stamp);
    keeper.ProjectModified(40);
    EXPECT_EQ(stamp, 40);
    // No file gave a stamp, so the load takes its own time, 50. A change in that same second must
    // move on to 51; a later one just takes the time it is made.
    keeper.ProjectLoaded(50);
    keeper.ProjectModified(50);
    EXPECT_EQ(stamp, 51) << "a target that holds the stamp of the loaded project must not pass for holding this one";
    keeper.ProjectModified(60);
    EXPECT_EQ(stamp, 60);
}

TEST(Sha256, GivesThePublishedDigests) {
    const auto start = [](std::string_view text) {
        const Sha256Digest digest = Sha256(AsBytes(text));
        // The first four bytes and the last one stand for the whole digest.
        return Bytes{digest[0], digest[1], digest[2], digest[3], digest[31]};
    };
    EXPECT_EQ(start("abc"), (Bytes{0xba, 0x78, 0x16, 0xbf, 0xad}));
    // These 56 bytes no longer fit into one block of 64 with the padding and the length, so a
    // second block is hashed.
    EXPECT_EQ(start("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"), (Bytes{0x24, 0x8d, 0x6a, 0x61, 0xc1}));
}

}  // namespace
}  // namespace qv
