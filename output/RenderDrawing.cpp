/*
 * Renders a drawing's printable sheet into a bitmap. It lays the sheet out from the header, then
 * paints every item in stacking order through a bitmap paint target. For card layouts it then
 * copies the first card across the grid and adds crop marks.
 */
#include "output/RenderDrawing.h"

#include "model/ItemList.h"
#include "model/ItemRecord.h"
#include "output/CardImposition.h"
#include "output/CropMarks.h"
#include "output/SheetLayout.h"
#include "platform/Bitmap24.h"
#include "platform/DrawSurface.h"
#include "render/PaintResources.h"
#include "render/PaintTarget.h"
#include "render/SceneOrder.h"
#include "render/ScenePainter.h"

namespace {

void paintItems(
    Bitmap24& sheet, const ItemList& items, const SheetLayout& layout, const ScreenMetrics& screen)
{
    DrawSurface surface(sheet);
    PaintResources resources(items, screen);
    PaintTarget target = PaintTarget::bitmap(
        surface, &items, screen, layout.scaleX, layout.scaleY, layout.originX, layout.originY);
    target.resources = &resources;
    for (const ItemRecord* item : stackingOrder(items))
        paintItemOn(target, *item);
}

} // namespace

Bitmap24 renderDrawing(const ItemList& items, const DeviceGeometry& device, const QByteArray& selection,
    const ScreenMetrics& screen, const SheetOptions& options)
{
    const ItemRecord* header = findHeader(items);
    if (!header)
        return {};
    const SheetLayout layout = layoutSheet(header->header, device, screen);
    const QSize size = layout.bitmapSize;
    // The product is taken in 64 bits so a large width times height cannot overflow int before the
    // limit check.
    if (size.width() <= 0 || size.height() <= 0 || qint64(size.width()) * size.height() > kMaxSheetPixels)
        return {};
    Bitmap24 sheet(size.width(), size.height());
    if (sheet.isNull())
        return {};
    // Filled before painting, so whatever no item covers stays white.
    sheet.fill(0xFFFFFF);
    paintItems(sheet, items, layout, screen);
    // imposeCards copies what paintItems drew as the first card, so it must run after painting.
    if (layout.cards) {
        imposeCards(sheet, layout, selection);
        if (options.cropMarks)
            drawCropMarks(sheet, layout, device);
    }
    return sheet;
}
