/*
 * Checks the names of picture files and their folder, and the capture of a large worksheet as
 * tiles that are joined again. FakeTiles stands in for the screen and the disk: a picture is a
 * string naming the corners of its tiles, so the final string shows which tiles were joined and in
 * what order. Its map holds the files that exist at the moment, temporary ones included, which
 * makes a leftover visible.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "docgen/logic/picture_names.h"
#include "docgen/logic/worksheet_tiles.h"

namespace qv {
namespace {

TEST(DocPictureNamesTest, NamesKeepWithinEightCharactersAfterTheIndex) {
    EXPECT_EQ(DocPictureFileName("PLANTCONTROL", 0), "PLANTCONTROL.BMP");
    // The index counts towards the eight characters: 6 + 2 with _1 and 5 + 3 with _12. Index 0
    // leaves the name whole, even at twelve characters.
    EXPECT_EQ(DocPictureFileName("PLANTCONTROL", 1), "PLANTC_1.BMP");
    EXPECT_EQ(DocPictureFileName("PLANTCONTROL", 12), "PLANT_12.BMP");
    EXPECT_EQ(DocPictureFileName("CRANE", 7), "CRANE_7.BMP");
}

TEST(DocPictureNamesTest, TheFolderIsCutOnlyAtTheFileNamesDot) {
    EXPECT_EQ(DocPictureFolder("C:\\DOCS\\PLANT.RTF"), "C:\\DOCS\\PLANT");
    EXPECT_EQ(DocPictureFolder("C:\\MY.DOCS\\PLANT.RTF"), "C:\\MY.DOCS\\PLANT");
    // With no extension to cut, the folder would get the path of the document itself, so _BMP is
    // added.
    EXPECT_EQ(DocPictureFolder("C:\\MY.DOCS\\PLANT"), "C:\\MY.DOCS\\PLANT_BMP");
    EXPECT_EQ(DocPictureFolder("C:\\DOCS\\PLANT.V2.RTF"), "C:\\DOCS\\PLANT.V2");
}

std::string Corner(const DocRect& tile) {
    return "[" + std::to_string(tile.left) + "," + std::to_string(tile.top) + "]";
}

// Tiles as their rectangles, files as the tiles they hold, and every step written down.
class FakeTiles : public DocTileSource {
public:
    bool CaptureTo(const DocRect& tile, unsigned flags, const std::string& path) override {
        // The count is compared before it grows, so failCapture = 0 fails the first capture and -1
        // fails none; failJoin works the same way.
        if (captures == failCapture)
            return false;
        ++captures;
        files[path] = Corner(tile);
        lastFlags = flags;
        return true;
    }
    bool Join(const std::string& first, const std::string& second, const std::string& output,
              bool sideBySide) override {
        if (joins == failJoin)
            return false;
        ++joins;
        // at() throws if a part is no longer in the map, so a join must come before its parts are
        // deleted.
        files[output] = "(" + files.at(first) + (sideBySide ? " " : " / ") + files.at(second) + ")";
        return true;
    }
    std::string TemporaryFile() override {
        const std::string path = "BM" + std::to_string(++made);
        // The file exists from here on, even before anything is captured into it, and has to be
        // deleted.
        files[path] = "";
        return path;
    }
    void Delete(const std::string& path) override { files.erase(path); }

    std::map<std::string, std::string> files;
    int made = 0;
    int captures = 0;
    int joins = 0;
    int failCapture = -1;
    int failJoin = -1;
    unsigned lastFlags = 0;
};

constexpr DocTileSize kTile{920, 630};

TEST(DocWorksheetTilesTest, OneTileGoesStraightToTheTarget) {
    FakeTiles tiles;
    EXPECT_TRUE(DocCaptureTiles(tiles, {10, 20, 500, 400}, kTile, "PLANT.BMP"));
    EXPECT_EQ(tiles.made, 0);
    EXPECT_EQ(tiles.files, (std::map<std::string, std::string>{{"PLANT.BMP", "[10,20]"}}));
    // A single tile is both the first and the last.
    EXPECT_EQ(tiles.lastFlags, unsigned{kTileFirst | kTileLast});
}

TEST(DocWorksheetTilesTest, AGridIsJoinedRowByRowAndLeavesNoTemporaryFile) {
    // 2000 x 700 pixels: three columns (the last 160 wide) and two rows (the last 70 high).
    FakeTiles tiles;
    ASSERT_TRUE(DocCaptureTiles(tiles, {0, 0, 2000, 700}, kTile, "OUT.BMP"));
    EXPECT_EQ(tiles.files, (std::map<std::string, std::string>{
                               {"OUT.BMP", "((([0,0] [920,0]) [1840,0]) / (([0,630] [920,630]) [1840,630]))"}}));
    EXPECT_EQ(tiles.captures, 6);
    EXPECT_EQ(tiles.lastFlags, unsigned{kTileInRow | kTileEndsRow | kTileLast});
}

TEST(DocWorksheetTilesTest, ASingleRowOrColumnIsJoinedInOneDirection) {
    FakeTiles row;
    ASSERT_TRUE(DocCaptureTiles(row, {0, 0, 2000, 300}, kTile, "OUT.BMP"));
    EXPECT_EQ(row.files.at("OUT.BMP"), "(([0,0] [920,0]) [1840,0])");
    FakeTiles column;
    // A height of 1500 gives rows at 0, 630 and 1260, the last 240 high.
    ASSERT_TRUE(DocCaptureTiles(column, {0, 0, 500, 1500}, kTile, "OUT.BMP"));
    EXPECT_EQ(column.files, (std::map<std::string, std::string>{{"OUT.BMP", "(([0,0] / [0,630]) / [0,1260])"}}));
}

TEST(DocWorksheetTilesTest, AnyFailedStepEndsTheCaptureWithoutTheTargetOrTemporaryFiles) {
    for (int step = 0; step < 6; ++step) {
        FakeTiles capture;
        capture.failCapture = step;
        EXPECT_FALSE(DocCaptureTiles(capture, {0, 0, 2000, 700}, kTile, "OUT.BMP")) << step;
        EXPECT_TRUE(capture.files.empty()) << step;
    }
    // Three columns take two joins in each of the two rows, and one more joins the rows: 5 in all.
    for (int step = 0; step < 5; ++step) {
        FakeTiles join;
        join.failJoin = step;
        EXPECT_FALSE(DocCaptureTiles(join, {0, 0, 2000, 700}, kTile, "OUT.BMP")) << step;
        EXPECT_TRUE(join.files.empty()) << step;
    }
}

TEST(DocWorksheetTilesTest, SmallScreensTakeSmallTiles) {
    EXPECT_EQ(DocTileSizeFor(1024, 768).width, 920);
    EXPECT_EQ(DocTileSizeFor(800, 600).width, 580);
    EXPECT_EQ(DocTileSizeFor(800, 600).height, 430);
}

}  // namespace
}  // namespace qv
