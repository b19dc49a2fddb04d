/*
 * Cuts a sheet into tiles column by column, with the last tile of each row and column cut short.
 * Example: a width of 1200 gives tiles at 0, 512 and 1024, the last 176 wide. An empty size gives
 * no tiles.
 */
#include "output/SheetTiles.h"

#include <algorithm>

std::vector<QRect> sheetTiles(QSize sheet)
{
    std::vector<QRect> tiles;
    for (int x = 0; x < sheet.width(); x += kMaxTileSide)
        for (int y = 0; y < sheet.height(); y += kMaxTileSide)
            tiles.emplace_back(
                x, y, std::min(kMaxTileSide, sheet.width() - x), std::min(kMaxTileSide, sheet.height() - y));
    return tiles;
}
