/*
 * Draws the drawing's gridlines into the view's bitmap, limited to a device clip rectangle. The
 * grid record comes from the scene snapshot while that still matches the item list, and otherwise
 * from a search of the live records. The header supplies the zoom, the screen origin and which of
 * the two axes are shown. Each gridline not marked deleted has its ruler position zoomed, rounded
 * and shifted into tile pixels. It is then drawn across the full bitmap height or width, and the
 * clip rectangle trims it.
 */
#include "render/GridDrawing.h"

#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "base/Rounding.h"
#include "platform/Bitmap24.h"
#include "platform/DrawSurface.h"
#include "render/CanvasView.h"
#include "render/PaintColours.h"
#include "render/SceneSnapshot.h"


namespace {

// A gridline's position in unzoomed ruler coordinates: its anchor's left
// (vertical) or top (horizontal) edge plus half the anchor mark.
int verticalPosition(const Gridline& g) { return g.left + kAnchorHalf; }
int horizontalPosition(const Gridline& g) { return g.top + kAnchorHalf; }

// A two-point polyline, so the surface's pen draws one straight segment.
void line(DrawSurface& s, int x1, int y1, int x2, int y2)
{
    const QPoint p[2] = { { x1, y1 }, { x2, y2 } };
    s.polyline(p, 2);
}

} // namespace

void drawGridlines(CanvasView& view, PaintRect clip)
{
    if (!view.items || !view.bitmap || view.bitmap->isNull())
        return;
    const ItemRecord* headerRecord = findHeader(*view.items);
    // The snapshot's grid record is used only when the snapshot still describes this list;
    // otherwise the live list is searched.
    const bool snapshot = view.scene && view.scene->currentFor(*view.items);
    const ItemRecord* grid = snapshot ? view.scene->grid() : findLiveOfKind(*view.items, kinds::kGrid);
    if (!headerRecord || !grid)
        return;
    const HeaderBody& h = headerRecord->header;
    if (!h.showGridX && !h.showGridY)
        return;
    const PaintRect c = clip.normalised();
    // A clip that is empty after normalising (zero width or height) draws nothing and leaves the
    // bitmap untouched.
    if (c.left >= c.right || c.top >= c.bottom)
        return;
    DrawSurface s(*view.bitmap);
    s.setClipRect(QRect(c.left, c.top, c.right - c.left, c.bottom - c.top));
    DrawPen pen;
    pen.colour = guidecolours::kGridline;
    s.setPen(pen);
    const int w = view.bitmap->width(), ht = view.bitmap->height();
    if (h.showGridX)
        for (const Gridline& g : grid->gridListX)
            if (g.deleted == 0) {
                // Example: ruler position 15 at zoom 2 rounds to 30; with tileX 100 and screenMinX
                // 0 the line lands at -70, left of the bitmap, where the clip discards it. The
                // offset is taken as 64-bit and added with clamping, so a far tile cannot overflow
                // int.
                const int x = addClamped(roundEven(h.zoom * verticalPosition(g)), -std::int64_t(view.tileX) - h.screenMinX);
                line(s, x, 0, x, ht);
            }
    if (h.showGridY)
        for (const Gridline& g : grid->gridListY)
            if (g.deleted == 0) {
                const int y = addClamped(roundEven(h.zoom * horizontalPosition(g)), -std::int64_t(view.tileY) - h.screenMinY);
                line(s, 0, y, w, y);
            }
}

// Uses the whole bitmap as the clip.
void drawGridlines(CanvasView& view)
{
    if (view.bitmap)
        drawGridlines(view, { 0, 0, view.bitmap->width(), view.bitmap->height() });
}
