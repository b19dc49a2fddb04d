#pragma once

#include "output/RenderDrawing.h"

#include <QByteArray>

class Bitmap24;
struct ItemList;
struct ScreenMetrics;

// The sheet as the print preview shows it: rendered at the preview's
// resolution (pixel drawings at twice their size) and scaled with the
// triangle filter to the paper's real size on the screen. Null without a
// header or when the sheet is too large to render.
Bitmap24 previewPicture(const ItemList& items, const QByteArray& selection, const ScreenMetrics& screen,
    const SheetOptions& options = {});

// The sheet for an Exact export: rendered once at the screen's resolution,
// every pixel drawn directly, and scaled with the triangle filter to the
// export size (for millimetre and inch paper a pixel or so at most). Null
// as above.
Bitmap24 exactExportPicture(const ItemList& items, const QByteArray& selection, const ScreenMetrics& screen,
    const SheetOptions& options = {});
