#pragma once

#include "output/RenderDrawing.h"

#include <QByteArray>
#include <QString>

struct ItemList;
struct ScreenMetrics;

// How a sheet becomes a picture: Exact paints every pixel at the screen's
// resolution; Smooth paints at the preview's and scales down, as the print
// preview shows it.
enum class ExportStyle { Exact, Smooth };

// Writes the drawing's sheet to `path` in the format its extension names:
// ".pdf" a PDF of the paper's size drawn at print resolution (whatever the
// style), ".bmp" a 24-bit bitmap, ".ico" an icon with pure white transparent,
// ".png" a PNG, anything else a baseline JPEG at quality 90. Nothing is left
// half-written. The message of a failure, or a null string.
QString exportSheet(const ItemList& items, const QString& title, const QByteArray& selection,
    const ScreenMetrics& screen, const QString& path, ExportStyle style, const SheetOptions& options = {});
