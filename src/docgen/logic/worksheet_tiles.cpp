#include "docgen/logic/worksheet_tiles.h"

#include <algorithm>
#include <vector>

namespace qv {
namespace {

constexpr DocTileSize kLargeTile{920, 630};
constexpr DocTileSize kSmallTile{580, 430};
constexpr int kSmallScreenWidth = 800;
constexpr int kSmallScreenHeight = 600;

// The temporary files of one capture, deleted when it ends.
class TileFiles {
public:
    explicit TileFiles(DocTileSource& source) : source_(source) {}
    TileFiles(const TileFiles&) = delete;
    ~TileFiles() {
        for (const std::string& path : made_)
            source_.Delete(path);
    }

    std::string Make() {
        std::string path = source_.TemporaryFile();
        if (!path.empty())
            made_.push_back(path);
        return path;
    }

private:
    DocTileSource& source_;
    std::vector<std::string> made_;
};

}  // namespace

DocTileSize DocTileSizeFor(int screenWidth, int screenHeight) {
    return screenWidth > kSmallScreenWidth || screenHeight > kSmallScreenHeight ? kLargeTile : kSmallTile;
}

DocRect DocFirstTile(const DocRect& objects, DocTileSize size) {
    return {objects.left, objects.top, std::min(objects.left + size.width, objects.right),
            std::min(objects.top + size.height, objects.bottom)};
}

void DocNextTile(DocRect& tile, const DocRect& objects, unsigned& flags, DocTileSize size) {
    flags = 0;
    if (tile.right != objects.right) {
        tile.left = tile.right;
        tile.right = std::min(tile.left + size.width, objects.right);
        flags = tile.right == objects.right ? kTileInRow | kTileEndsRow : kTileInRow;
    } else if (tile.bottom != objects.bottom) {
        tile.left = objects.left;
        tile.right = std::min(objects.left + size.width, objects.right);
        tile.top = tile.bottom;
        tile.bottom = std::min(tile.top + size.height, objects.bottom);
    }
}

bool DocIsLastTile(const DocRect& tile, const DocRect& objects) {
    return tile.right == objects.right && tile.bottom == objects.bottom;
}

bool DocCaptureTiles(DocTileSource& source, const DocRect& objects, DocTileSize size, const std::string& target) {
    DocRect tile = DocFirstTile(objects, size);
    unsigned flags = kTileFirst;
    if (DocIsLastTile(tile, objects))
        return source.CaptureTo(tile, flags | kTileLast, target);

    // A holds the row so far, D the finished rows; each new tile lands in B before it is joined.
    TileFiles files(source);
    std::string row = files.Make();
    if (row.empty() || !source.CaptureTo(tile, flags, row))
        return false;
    std::string rows;
    for (;;) {
        DocNextTile(tile, objects, flags, size);
        const bool last = DocIsLastTile(tile, objects);
        const std::string newest = files.Make();
        if (newest.empty() || !source.CaptureTo(tile, last ? flags | kTileLast : flags, newest))
            return false;
        const bool sideBySide = (flags & kTileInRow) != 0;
        if (last) {
            if (rows.empty())
                return source.Join(row, newest, target, sideBySide);
            // The last row goes below the others; a grid's last tile always ends a row.
            const std::string lastRow = files.Make();
            return !lastRow.empty() && source.Join(row, newest, lastRow, sideBySide) &&
                   source.Join(rows, lastRow, target, false);
        }
        const std::string joined = files.Make();
        if (joined.empty() || !source.Join(row, newest, joined, sideBySide))
            return false;
        if (flags & kTileEndsRow) {
            if (rows.empty()) {
                rows = joined;
            } else {
                const std::string grown = files.Make();
                if (grown.empty() || !source.Join(rows, joined, grown, false))
                    return false;
                rows = grown;
            }
            DocNextTile(tile, objects, flags, size);
            row = files.Make();
            const unsigned rowStart = DocIsLastTile(tile, objects) ? flags | kTileLast : flags;
            if (row.empty() || !source.CaptureTo(tile, rowStart, row))
                return false;
            if (rowStart & kTileLast)  // a last row of one tile
                return source.Join(rows, row, target, false);
        } else {
            row = joined;
        }
    }
}

}  // namespace qv
