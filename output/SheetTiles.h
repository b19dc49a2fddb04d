#pragma once

#include <QRect>
#include <QSize>

#include <vector>

// The largest tile a printer is sent at once.
inline constexpr int kMaxTileSide = 512;

// The sheet cut into tiles of at most kMaxTileSide pixels a side, column of
// tiles by column of tiles, top to bottom within a column, so that no
// transfer needs a buffer of the whole sheet.
std::vector<QRect> sheetTiles(QSize sheet);
