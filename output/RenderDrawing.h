#pragma once

#include "output/SheetGeometry.h"

#include <QByteArray>

class Bitmap24;
struct ItemList;
struct ScreenMetrics;

// What the user may add to a sheet beyond the drawing.
struct SheetOptions {
    // Short lines in the sheet's margins along the edges of the cards of a
    // card-family sheet, to cut the cards along.
    bool cropMarks = false;
};

// The most pixels a sheet bitmap may have (a gigabyte of memory).
inline constexpr qint64 kMaxSheetPixels = qint64(1) << 28;

// The sheet of a drawing as the device prints it: the printable area, white,
// with every live item painted in stacking order at the device's resolution.
// A card-family drawing is painted once as the first card and copied to
// every position of its grid that `selection` prints (the others are left
// white, the first card too when it is left out); the strips left of and
// above the first card are blanked, and crop marks drawn when asked for.
// Null when the list has no header or the sheet would be empty or larger
// than kMaxSheetPixels.
Bitmap24 renderDrawing(const ItemList& items, const DeviceGeometry& device, const QByteArray& selection,
    const ScreenMetrics& screen, const SheetOptions& options = {});
