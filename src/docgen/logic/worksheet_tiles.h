// The worksheet is larger than the screen, so its picture is taken tile by tile and joined: the tiles of a row side
// by side, each finished row below the rows before it.
#pragma once

#include <string>

namespace qv {

struct DocRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const DocRect&) const = default;
};

struct DocTileSize {
    int width = 0;
    int height = 0;
};
DocTileSize DocTileSizeFor(int screenWidth, int screenHeight);

enum DocTileFlag : unsigned {
    kTileFirst = 0x1,
    kTileInRow = 0x2,  // joins the row side by side
    kTileLast = 0x8,
    kTileEndsRow = 0x10,  // always with kTileInRow
};

// The first tile at the objects' top-left corner.
DocRect DocFirstTile(const DocRect& objects, DocTileSize size);
// Moves `tile` to the next one, right along the row, then down to the next row's start.
void DocNextTile(DocRect& tile, const DocRect& objects, unsigned& flags, DocTileSize size);
bool DocIsLastTile(const DocRect& tile, const DocRect& objects);

// What a worksheet capture needs of the screen and the files.
class DocTileSource {
public:
    virtual ~DocTileSource() = default;
    // Captures the tile and writes it as a BMP file.
    virtual bool CaptureTo(const DocRect& tile, unsigned flags, const std::string& path) = 0;
    virtual bool Join(const std::string& first, const std::string& second, const std::string& output,
                      bool sideBySide) = 0;
    // A new, empty temporary file; empty when none can be made.
    virtual std::string TemporaryFile() = 0;
    virtual void Delete(const std::string& path) = 0;
};

// Writes the picture of all tiles to `target`. False when a tile or a join failed; the temporary files are gone either
// way.
bool DocCaptureTiles(DocTileSource& source, const DocRect& objects, DocTileSize size, const std::string& target);

}  // namespace qv
