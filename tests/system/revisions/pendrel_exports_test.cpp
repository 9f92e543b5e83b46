// Pendrel.dll as programs bind it: by ordinal.
#include <windows.h>

#include <atomic>
#include <thread>

#include "base/bytes.h"
#include "base/file.h"
#include "docwriter/api/rtf_codes.h"
#include "platform/win/handles.h"
#include "support/texts.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

// Calls the exports of the shipped Pendrel.dll by ordinal, giving each signature at the call. The
// tests check which ordinals exist, that a failed picture join leaves no output behind, and that a
// whole document comes out with the expected RTF. Inputs are built on the spot, with bitmaps of
// known size so that the results can be computed. The document calls pass no handle to each other,
// so their order matters: ordinal 5 opens the output, others add to it, 6 closes it, and then the
// file is read.
constexpr char kTemplate[] =
    "{\\rtf1\\ansi{\\stylesheet{\\s1\\b\\fs28 heading 1;}{\\s2\\b\\fs24 heading 2;}{\\s3\\b heading 3;}"
    "{\\s4\\i heading 4;}{\\s5\\fs20 Text;}{\\s6\\fs18 TabText;}{\\s7\\b TabTextTitle;}{\\s8 TabCaption;}"
    "{\\s9\\qc Figure;}{\\s10\\qc\\i FigureCaption;}{\\s11\\b SmallTitle;}}"
    "\\paperw11900\\margl1130\\margr1130\n\\pard Template body\\par\n}\n";

class PendrelLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        library_.reset(LoadLibraryA((ShippedFolder() + "Pendrel.dll").c_str()));
        ASSERT_TRUE(library_);
        // The result is ignored because the folder may be left from an earlier test. Its files
        // stay too, so each test writes its inputs anew.
        CreateDirectoryA(folder_.c_str(), nullptr);
    }

    // Function is a plain function type such as BOOL(int), and the result is a pointer to it, null
    // when the ordinal has no export.
    template <typename Function>
    Function* At(int ordinal) const {
        return FindExport<Function*>(library_.get(), MAKEINTRESOURCEA(ordinal));
    }

    std::string Path(const std::string& name) const { return folder_ + name; }

    UniqueModule library_;
    std::string folder_ = "C:\\QVTEST_PENDREL\\";
};

// A bottom-up 24-bit BMP file of one colour.
std::string Bitmap(int width, int height) {
    // Rows are padded to a multiple of four bytes: a width of 3 takes 9 bytes and is stored as 12.
    const uint32_t stride = (width * 3 + 3) / 4 * 4;
    ByteWriter out;
    out.U16(0x4D42);
    // The pixels start at 54, after a 14-byte file header and a 40-byte info header.
    out.U32(54 + stride * height);
    out.U32(0);
    out.U32(54);
    out.U32(40);
    out.U32(width);
    out.U32(height);
    out.U16(1);
    out.U16(24);
    out.U32(0);
    out.U32(stride * height);
    for (int i = 0; i < 4; ++i)
        out.U32(0);
    for (uint32_t i = 0; i < stride * height; ++i)
        out.U8(0x80);
    return std::string(AsText(out.bytes()));
}

// Presses OK in every box that this process shows while it lives, and counts them.
class BoxAnswerer {
public:
    BoxAnswerer() : thread_([this] { Run(); }) {}
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;
    ~BoxAnswerer() {
        stop_ = true;
        thread_.join();
    }
    int answered() const { return answered_; }

private:
    void Run() {
        while (!stop_) {
            // The lambda must capture nothing to convert to a callback pointer, so the object
            // travels through the LPARAM.
            EnumWindows(
                [](HWND window, LPARAM self) {
                    DWORD process = 0;
                    GetWindowThreadProcessId(window, &process);
                    char name[16] = {};
                    GetClassNameA(window, name, sizeof name);
                    if (process == GetCurrentProcessId() && IsWindowVisible(window) && std::string(name) == "#32770") {
                        // Posting does not wait for the box to close. A slow box can be met again
                        // on the next pass and counted twice, so the test asks for at least one
                        // answer, not an exact count.
                        PostMessageA(window, WM_COMMAND, IDOK, 0);
                        ++reinterpret_cast<BoxAnswerer*>(self)->answered_;
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(this));
            Sleep(50);
        }
    }

    std::atomic<bool> stop_ = false;
    std::atomic<int> answered_ = 0;
    // Declared last: the thread starts in the constructor and reads the two members above, which
    // must be initialised by then.
    std::thread thread_;
};

TEST_F(PendrelLibrary, AFailedJoinLeavesNoPictureUnderTheOutputsName) {
    using Join = BOOL(const char*, const char*, const char*, BOOL);
    // The boxes need the library's texts.
    ASSERT_TRUE(At<BOOL(const char*)>(21)((ShippedFolder() + "Language\\English").c_str()));
    ASSERT_TRUE(WriteWholeFile(Path("LEFT.BMP"), Bitmap(3, 2)));
    ASSERT_TRUE(WriteWholeFile(Path("TALL.BMP"), Bitmap(2, 3)));
    struct Case {
        const char* second;
        BOOL sideBySide;
    };
    // One join lacks its second picture; the other puts heights of 2 and 3 side by side.
    for (const Case c : {Case{"MISSING.BMP", TRUE}, Case{"TALL.BMP", TRUE}}) {
        // An output from before must exist, so that its absence afterwards shows that the failed
        // join removed it.
        ASSERT_TRUE(WriteWholeFile(Path("JOINED.BMP"), Bitmap(1, 1)));
        const BoxAnswerer boxes;
        EXPECT_FALSE(
            At<Join>(18)(Path("LEFT.BMP").c_str(), Path(c.second).c_str(), Path("JOINED.BMP").c_str(), c.sideBySide));
        EXPECT_FALSE(FileExists(Path("JOINED.BMP"))) << c.second;
        EXPECT_GE(boxes.answered(), 1) << c.second;
    }
    // Joined onto one of its own pictures, the join fails without taking that picture.
    const BoxAnswerer boxes;
    EXPECT_FALSE(At<Join>(18)(Path("LEFT.BMP").c_str(), Path("TALL.BMP").c_str(), Path("LEFT.BMP").c_str(), TRUE));
    EXPECT_TRUE(FileExists(Path("LEFT.BMP")));
}

TEST_F(PendrelLibrary, EveryExportHasItsOrdinal) {
    for (int ordinal = 1; ordinal <= 21; ++ordinal) {
        const bool assigned = ordinal != 1 && ordinal != 16 && ordinal != 19;
        EXPECT_EQ(At<void()>(ordinal) != nullptr, assigned) << ordinal;
    }
}

TEST_F(PendrelLibrary, WritesADocumentFromTheTemplate) {
    using Init = BOOL(HWND, const char*, const char*);
    using Text = void(const char*);
    using Code = void(int);
    using RuleRow = void(int, DWORD, int, int);
    using Cell = void(int, const char*);
    using Picture = int(const char*, BOOL);
    using Join = BOOL(const char*, const char*, const char*, BOOL);
    ASSERT_TRUE(WriteWholeFile(Path("HEADER.RTF"), kTemplate));
    ASSERT_TRUE(WriteWholeFile(Path("LEFT.BMP"), Bitmap(3, 2)));
    ASSERT_TRUE(WriteWholeFile(Path("RIGHT.BMP"), Bitmap(2, 2)));
    // The extra byte makes the file longer than its header says; inserting it below must return
    // -1.
    ASSERT_TRUE(WriteWholeFile(Path("BROKEN.BMP"), Bitmap(2, 2) + "x"));
    ASSERT_TRUE(WriteWholeFile(Path("TERMS.RTF"), "{\\b Terms}"));
    const std::string output = Path("PLANT.RTF");

    ASSERT_TRUE(At<Join>(18)(Path("LEFT.BMP").c_str(), Path("RIGHT.BMP").c_str(), Path("BOTH.BMP").c_str(), TRUE));
    // Widths 3 and 2 make 5 pixels, 15 bytes padded to 16, in two rows after the 54 header bytes.
    EXPECT_EQ(ReadWholeFile(Path("BOTH.BMP"))->size(), 54u + 2 * 16);

    ASSERT_TRUE(At<Init>(5)(nullptr, Path("HEADER.RTF").c_str(), output.c_str()));
    At<Text>(7)(RtfEscape("Plant {1} \\ test").c_str());
    At<Code>(17)(RTFST_TABTEXT);
    // The widths checked below follow from the 9640 twips: less 500 for the narrow column, a third
    // is 3046 after rounding down, so the last edge is 3 * 3046 + 500 = 9638.
    At<RuleRow>(15)(RTFTAB_RBRULES, RTFTF_NOBORDERS, 2, 1);
    At<Cell>(12)(RTFCELL_FIRST, "a");
    At<Cell>(12)(RTFCELL_NEXT, "b");
    At<Cell>(12)(RTFCELL_NEXT, "c");
    At<Cell>(12)(RTFCELL_LAST, "d");
    EXPECT_EQ(At<Picture>(13)(Path("BOTH.BMP").c_str(), FALSE), 0);
    EXPECT_EQ(At<Picture>(13)(Path("BROKEN.BMP").c_str(), FALSE), -1);
    EXPECT_EQ(At<Picture>(13)(Path("BOTH.BMP").c_str(), TRUE), 0);
    EXPECT_TRUE(At<BOOL(const char*)>(20)(Path("TERMS.RTF").c_str()));
    // The document being written cannot be inserted into itself.
    EXPECT_FALSE(At<BOOL(const char*)>(20)(output.c_str()));
    EXPECT_TRUE(At<BOOL()>(6)());

    const std::string rtf = ReadWholeFile(output).value();
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi{\\stylesheet")) << rtf.substr(0, 80);
    // The template's closing brace is gone here, so the new text continues inside its group; the
    // brace comes back at the very end.
    EXPECT_TRUE(Contains(rtf, "Template body\\par\nPlant \\{1\\}")) << rtf;
    EXPECT_TRUE(rtf.ends_with("{\\b Terms}}")) << rtf.substr(rtf.size() - 20);
    EXPECT_TRUE(Contains(rtf, "Plant \\{1\\} \\\\ test\r\n\\par \r\n\\pard\\plain\r\n\\par\r\n"));
    // 11900 - 2 * 1130 = 9640 twips of text: three columns of 3046 and the degree of support.
    EXPECT_TRUE(
        Contains(rtf, "\\trowd \\trleft0 \r\n\\cellx3046 \r\n\\cellx6092 \r\n\\cellx6592 \r\n\\cellx9638 \r\n"));
    EXPECT_TRUE(Contains(rtf, "\\intbl a\\cell b\\cell c\\cell d\\cell \\row \r\n"));
    // Each pixel counts as 15 twips: 5 by 2 pixels give 75 by 30.
    EXPECT_TRUE(Contains(rtf, "{\\pict\\wmetafile8\\picwgoal75\\pichgoal30 \\picbmp\\picbpp4\r\n"));
    // The end record follows the bitmap's last line: no byte between them.
    EXPECT_TRUE(Contains(rtf, "\r\n030000000000}\r\n"));
    // Each backslash of the path appears four times in the file, doubled once for the field and
    // once more for RTF. The switch before the d is doubled once.
    EXPECT_TRUE(Contains(rtf, "INCLUDEPICTURE C:\\\\\\\\QVTEST_PENDREL\\\\\\\\BOTH.BMP \\\\d"));
    EXPECT_TRUE(Contains(rtf, "\\s5\\fs20 \r\n{\\b Terms}"));
    EXPECT_TRUE(IsBalancedRtf(rtf));
}

}  // namespace
}  // namespace qv::test
