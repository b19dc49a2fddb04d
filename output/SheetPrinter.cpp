/*
 * Drives a SheetPrinter through one print job in the order its interface needs: header check,
 * dialog, begin, setup, render, the tiles sent once per sheet, then end. Each early exit maps to
 * its own PrintOutcome.
 */
#include "output/SheetPrinter.h"

#include "model/ItemList.h"
#include "output/SheetTiles.h"
#include "platform/Bitmap24.h"
#include "platform/DrawSurface.h"

PrintOutcome printDrawing(const ItemList& items, const QString& title, const QByteArray& selection,
    const ScreenMetrics& screen, SheetPrinter& printer)
{
    // Checked before the dialog, so a drawing with no header never opens it.
    if (!findHeader(items))
        return PrintOutcome::NoHeader;
    if (!printer.choose(title))
        return PrintOutcome::Cancelled;
    if (!printer.begin())
        return PrintOutcome::Refused;
    const SheetPrinter::Setup setup = printer.setup();
    const Bitmap24 sheet = renderDrawing(items, setup.device, selection, screen, setup.options);
    if (sheet.isNull()) {
        // The job has already begun, so it is dropped rather than left open.
        printer.abort();
        return PrintOutcome::TooLarge;
    }
    // The tiles are computed once and reused for every copy.
    const std::vector<QRect> parts = sheetTiles(QSize(sheet.width(), sheet.height()));
    for (int copy = 0; copy < printer.sheets(); ++copy) {
        // The first copy goes on the sheet the job started with.
        if (copy > 0)
            printer.nextSheet();
        for (const QRect& part : parts) {
            Bitmap24 tile(part.width(), part.height());
            bitBlt(tile, 0, 0, part.width(), part.height(), sheet, part.x(), part.y());
            printer.sendTile(part.topLeft() + setup.calibration, tile);
        }
    }
    return printer.end() ? PrintOutcome::Printed : PrintOutcome::Failed;
}
