#pragma once

#include "output/RenderDrawing.h"

#include <QByteArray>
#include <QString>

struct ItemList;
struct ScreenMetrics;

// The resolution a sheet is drawn at in a PDF file: that of a printer.
inline constexpr double kPdfDpi = 300.0;

// Writes the sheet as a one-page PDF file whose page is the drawing's paper
// (a pixel drawing's image at the screen's resolution), the sheet drawn over
// the whole page at kPdfDpi with the positions of `selection`. The file is
// written beside the target and renamed over it once complete. The message
// of a failure, or a null string.
QString writeSheetPdf(const ItemList& items, const QString& title, const QByteArray& selection,
    const ScreenMetrics& screen, const QString& path, const SheetOptions& options = {});

// True when the file name asks for a PDF file (".pdf", in any case).
bool isPdfPath(const QString& path);
