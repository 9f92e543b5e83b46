// A document as a user sees it: written by the RTF writer, converted to PDF by a real word processor and
// its first page turned into pixels.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/file.h"
#include "docwriter/logic/rtf_writer.h"

namespace qv {
namespace {

struct Colour {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

constexpr Colour kLeft{220, 20, 20};
constexpr Colour kRight{20, 20, 220};

// A bottom-up 24-bit BMP file: the left half in one colour, the right half in the other.
Bytes TwoColourBitmap(int width, int height) {
    const uint32_t stride = (width * 24 + 31) / 32 * 4;
    ByteWriter out;
    out.U16(0x4D42);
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
    out.U32(0);
    out.U32(0);
    out.U32(0);
    out.U32(0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Colour colour = x < width / 2 ? kLeft : kRight;
            out.U8(colour.blue);
            out.U8(colour.green);
            out.U8(colour.red);
        }
        for (uint32_t pad = width * 3; pad < stride; ++pad)
            out.U8(0);
    }
    return out.bytes();
}

struct Image {
    int width = 0;
    int height = 0;
    std::string pixels;  // red, green, blue
};

// A binary PPM file as pdftoppm writes it by default: "P6", width, height, 255, one blank, then the pixels.
std::optional<Image> ReadPpm(const std::string& text) {
    size_t at = 0;
    const auto number = [&]() -> std::optional<int> {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        const size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            ++at;
        if (start == at)
            return std::nullopt;
        return std::stoi(text.substr(start, at - start));
    };
    if (!text.starts_with("P6"))
        return std::nullopt;
    at = 2;
    const auto width = number();
    const auto height = number();
    const auto maximum = number();
    if (!width || !height || maximum != 255)
        return std::nullopt;
    ++at;
    const size_t size = static_cast<size_t>(*width) * *height * 3;
    if (text.size() - at != size)
        return std::nullopt;
    return Image{*width, *height, text.substr(at)};
}

bool Near(const char* pixel, Colour colour) {
    const auto close = [](char value, uint8_t wanted) {
        return std::abs(static_cast<int>(static_cast<uint8_t>(value)) - wanted) < 40;
    };
    return close(pixel[0], colour.red) && close(pixel[1], colour.green) && close(pixel[2], colour.blue);
}

struct Found {
    int count = 0;
    long sumX = 0;
};

Found FindColour(const Image& image, Colour colour) {
    Found found;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (Near(&image.pixels[(static_cast<size_t>(y) * image.width + x) * 3], colour)) {
                ++found.count;
                found.sumX += x;
            }
    return found;
}

// Runs a command line through the shell; its exit code, or -1 when it did not end normally.
int RunShell(const std::string& command) {
    const int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvel_wordproc_XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

TEST(WordProcessor, ShowsAnEmbeddedPictureOnThePage) {
    ASSERT_EQ(RunShell("command -v libreoffice >/dev/null"), 0)
        << "libreoffice is not installed: ./dev installs it with libreoffice-writer-nogui";
    ASSERT_EQ(RunShell("command -v pdftoppm >/dev/null"), 0)
        << "pdftoppm is not installed: ./dev installs poppler-utils";
    const ScratchFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string& dir = folder.path();

    RtfWriter writer;
    StringSink sink;
    writer.Begin(sink);
    writer.Write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Sans;}}\\paperw11906\\paperh16838\r\n");
    writer.Title("Picture");
    ASSERT_EQ(writer.EmbedPicture(TwoColourBitmap(192, 96)), PictureResult::Written);
    writer.Paragraph(1);
    ASSERT_TRUE(writer.End());
    ASSERT_TRUE(WriteWholeFile(dir + "/picture.rtf", sink.text));

    // A profile of its own, so that neither a running instance nor another test's conversion gets in the way.
    const std::string convert = "timeout 60 libreoffice -env:UserInstallation=file://" + dir +
                                "/profile --headless --convert-to pdf --outdir " + dir + " " + dir + "/picture.rtf >" +
                                dir + "/convert.log 2>&1";
    ASSERT_EQ(RunShell(convert), 0) << ReadWholeFile(dir + "/convert.log").value_or("");
    ASSERT_TRUE(std::filesystem::exists(dir + "/picture.pdf")) << ReadWholeFile(dir + "/convert.log").value_or("");
    ASSERT_EQ(RunShell("pdftoppm -r 50 -singlefile " + dir + "/picture.pdf " + dir + "/page"), 0);

    const std::optional<std::string> ppm = ReadWholeFile(dir + "/page.ppm");
    ASSERT_TRUE(ppm);
    const std::optional<Image> page = ReadPpm(*ppm);
    ASSERT_TRUE(page);
    // An A4 page at 50 dots per inch.
    EXPECT_NEAR(page->width, 413, 2);
    // The picture is two inches wide, 100 dots at 50 per inch: each half is about 50 by 50 dots.
    const Found left = FindColour(*page, kLeft);
    const Found right = FindColour(*page, kRight);
    EXPECT_GT(left.count, 1500);
    EXPECT_GT(right.count, 1500);
    EXPECT_LT(left.count, 3500);
    EXPECT_LT(right.count, 3500);
    if (left.count && right.count) {
        EXPECT_LT(left.sumX / left.count + 30, right.sumX / right.count);
    }
}

}  // namespace
}  // namespace qv
