/*
 * Builds the preview and Exact export pictures. Each function finds the header, picks a device
 * geometry and renders the drawing through renderDrawing. It then hands the result to scaledTo,
 * which resizes it to the sheet's screen size for the preview or to the export size.
 */
#include "output/SheetPictures.h"

#include "model/ItemList.h"
#include "model/ItemRecord.h"
#include "platform/Bitmap24.h"
#include "render/Resample.h"

namespace {

// The rendered sheet at `size`: itself when it already has that size.
Bitmap24 scaledTo(Bitmap24 sheet, QSize size)
{
    // A null sheet, an empty target or a sheet already at the target size is returned unchanged.
    if (sheet.isNull() || size.isEmpty() || QSize(sheet.width(), sheet.height()) == size)
        return sheet;
    Bitmap24 shown(size.width(), size.height());
    // The target bitmap could not be made, so the result is null, as after a failed render.
    if (shown.isNull())
        return {};
    // A sheet of one pixel a side is not resampled; it is stretched instead.
    if (sheet.width() <= 1 || sheet.height() <= 1 || size.width() <= 1 || size.height() <= 1)
        shown.image() = sheet.image().scaled(size);
    else
        resample(sheet, shown, ResampleKernel::Triangle);
    return shown;
}

} // namespace

Bitmap24 previewPicture(const ItemList& items, const QByteArray& selection, const ScreenMetrics& screen,
    const SheetOptions& options)
{
    const ItemRecord* header = findHeader(items);
    if (!header)
        return {};
    // A pixel drawing is rendered at twice its size here, then scaled down to the paper's real
    // size on the screen.
    const DeviceGeometry device = previewRenderGeometry(&header->header, screen);
    return scaledTo(renderDrawing(items, device, selection, screen, options), screenSizeOf(device, screen));
}

Bitmap24 exactExportPicture(const ItemList& items, const QByteArray& selection, const ScreenMetrics& screen,
    const SheetOptions& options)
{
    const ItemRecord* header = findHeader(items);
    if (!header)
        return {};
    const DeviceGeometry device = exportGeometry(header->header, screen);
    return scaledTo(
        renderDrawing(items, device, selection, screen, options), exportSize(header->header, screen));
}
