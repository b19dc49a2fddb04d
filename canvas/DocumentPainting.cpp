/*
 * Wraps the scene painter for the document window. Each entry point builds a CanvasView over the
 * bitmap, the item list and the screen metrics at the tile origin, applies the Speed switches and
 * calls one painting routine. The repaint calls narrow step by step: records become a box in item
 * units, the box becomes device pixels, and only then is the area painted. Each returns the bitmap
 * rectangle that changed.
 */
#include "canvas/DocumentPainting.h"

#include "model/DrawingHeader.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "platform/Bitmap24.h"
#include "render/CanvasImage.h"
#include "render/CanvasView.h"
#include "render/ScenePainter.h"
#include "render/ViewTransform.h"

namespace documentpainting {

namespace {

    // Fills the fields every call needs; callers then set the opening pass or a scene snapshot.
    CanvasView viewOf(Bitmap24& bitmap, ItemList& items, const ScreenMetrics& screen, std::int32_t tileX,
        std::int32_t tileY)
    {
        CanvasView view;
        view.items = &items;
        view.screenMetrics = screen;
        view.bitmap = &bitmap;
        view.tileX = tileX;
        view.tileY = tileY;
        return view;
    }

} // namespace

void paintView(Bitmap24& bitmap, ItemList& items, const ScreenMetrics& screen, std::int32_t tileX,
    std::int32_t tileY, bool openingPass, const SpeedSwitches& speed)
{
    CanvasView view = viewOf(bitmap, items, screen, tileX, tileY);
    view.openingPass = openingPass;
    speed.applyTo(view);
    repaintCanvasBitmap(view);
}

PaintRect repaintRecords(Bitmap24& bitmap, ItemList& items, const ScreenMetrics& screen, std::int32_t tileX,
    std::int32_t tileY, const std::vector<ItemRecord*>& records, const SpeedSwitches& speed)
{
    bool any = false;
    PaintRect units;
    for (const ItemRecord* r : records) {
        // Null records and kinds that isDrawable rejects are skipped. The other boxes are
        // normalised before they are joined, so inverted boxes still join correctly.
        if (!r || !kinds::isDrawable(r->body.kind))
            continue;
        const PaintRect box = paintBox(*r, screen).normalised();
        if (!any)
            units = box;
        else
            units.include(box);
        any = true;
    }
    // With no drawable record nothing is repainted and the rectangle is empty.
    if (!any)
        return {};
    return repaintUnits(bitmap, items, screen, tileX, tileY, units, speed);
}

PaintRect repaintUnits(Bitmap24& bitmap, ItemList& items, const ScreenMetrics& screen, std::int32_t tileX,
    std::int32_t tileY, PaintRect units, const SpeedSwitches& speed, SceneSnapshot* scene)
{
    units = units.normalised();
    // Units become pixels at the drawing's zoom and tile offset. The box then grows one pixel on
    // the left and top and two on the right and bottom, because repaintPixels leaves out the right
    // column and bottom row. For example, units mapping to pixels 10..20 give 9..22.
    const double zoom = zoomOf(items);
    // One pixel more on each side: the box's edges belong to it.
    const PaintRect device { docToScreen(zoom, units.left, tileX) - 1,
        docToScreen(zoom, units.top, tileY) - 1, docToScreen(zoom, units.right, tileX) + 2,
        docToScreen(zoom, units.bottom, tileY) + 2 };
    return repaintPixels(bitmap, items, screen, tileX, tileY, device, speed, scene);
}

PaintRect repaintPixels(Bitmap24& bitmap, ItemList& items, const ScreenMetrics& screen, std::int32_t tileX,
    std::int32_t tileY, PaintRect device, const SpeedSwitches& speed, SceneSnapshot* scene)
{
    // A rectangle wholly off the bitmap paints nothing and returns empty; one partly off is passed
    // on as it is.
    if (device.right <= 0 || device.bottom <= 0 || device.left >= bitmap.width()
        || device.top >= bitmap.height())
        return {};
    CanvasView view = viewOf(bitmap, items, screen, tileX, tileY);
    view.scene = scene;
    speed.applyTo(view);
    return repaintArea(view, device);
}

void refreshGeometry(ItemList& items, const ScreenMetrics& screen)
{
    refreshItemBoxes(items, screen);
}

void restoreMarks(Bitmap24& bitmap, ItemList& items)
{
    restoreSnapshots(items, bitmap);
}

} // namespace documentpainting
