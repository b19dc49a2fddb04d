/*
 * Paints drawing items into the canvas bitmap, either one at a time or as a repaint of a region.
 * Each paint goes through a PaintTarget built from the view, and paintItemOn sends each item to a
 * text, line, shape or clip painter by kind. Region repaints work out each item's box, from the
 * scene snapshot while it is current and from the live records otherwise. They also grow the
 * region to take in items that reach it and paint those items in stacking order. When a device
 * clip is given and no item casts a shadow, only items near the clip are painted, and pixels they
 * change outside it are put back from a saved copy. Shadows switch this narrowing off, because
 * they reach beyond the item boxes.
 */
#include "render/ScenePainter.h"

#include "base/Rounding.h"
#include "model/DrawingHeader.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "model/PatternDefinitions.h"
#include "platform/Bitmap24.h"
#include "platform/DrawSurface.h"
#include "render/CanvasBackground.h"
#include "render/CanvasView.h"
#include "render/GridDrawing.h"
#include "render/LineStyle.h"
#include "render/PaintClipForms.h"
#include "render/PaintHooks.h"
#include "render/PaintResources.h"
#include "render/PaintTarget.h"
#include "render/SceneOrder.h"
#include "render/SceneSnapshot.h"
#include "render/ShapeDrawing.h"
#include "render/TextRendering.h"
#include "render/ViewTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Kinds painted through paintShape; any kind not listed here, nor text, line or clip, is skipped
// by paintItemOn.
bool isShapeKind(std::int32_t kind)
{
    switch (kind) {
    case kinds::kTriangle:
    case kinds::kSquare:
    case kinds::kRectangle:
    case kinds::kCircle:
    case kinds::kEllipse:
    case kinds::kPolygon:
    case kinds::kStar:
    case kinds::kPie:
    case kinds::kArc:
    case kinds::kSpline:
    case kinds::kCurve:
        return true;
    default:
        return false;
    }
}

void paintShadow(const PaintTarget& target, const ItemRecord& item)
{
    if (target.drawShadows && item.body.shadowElevation != 0)
        shadowHook(target, item);
}

// Lines are drawn last line first from the stored baseline, each step moving
// the baseline up by one line height, so the block grows upward.
void paintText(const PaintTarget& target, const ItemRecord& item)
{
    const std::u16string_view text = itemText(item);
    if (text.empty())
        return;
    TextFontCache* fonts = target.resources ? &target.resources->fonts() : nullptr;
    const int height = lineHeight(item, target.screenMetrics, fonts);
    // On screen the line height scales by the zoom without rounding; on a bitmap target it is
    // rounded to whole pixels by the vertical scale.
    const double h = target.onScreen ? height * target.zoom : double(roundEven(height * target.scaleY));
    // textAngle is in tenths of a degree, and a quarter turn is added so the angle points up from
    // the baseline. At angle 0, up is pi/2 and step is (0, -h), moving one line up the screen. At
    // 900 (90°) the step is (-h, 0).
    const double up = item.body.textAngle / 10.0 * std::numbers::pi / 180.0 + std::numbers::pi / 2;
    const QPoint step(roundEven(std::cos(up) * h), -roundEven(std::sin(up) * h));
    // 3D text is tried only when 3D drawing is on and the item has a surface value of at least 1.
    const bool shaded = target.draw3D && item.body.surface >= 1;

    QPoint a = target.device(item.body.x1, item.body.y1);
    QPoint b = target.device(item.body.x2, item.body.y2);
    std::size_t end = text.size();
    for (;;) {
        // The end==0 test keeps end - 1 from wrapping round when the text starts with a separator.
        const std::size_t sep = end == 0 ? std::u16string_view::npos : text.rfind(kLineSeparator, end - 1);
        const std::size_t start = sep == std::u16string_view::npos ? 0 : sep + 1;
        const std::u16string_view line = text.substr(start, end - start);
        if (target.drawShadows && item.body.shadowElevation != 0)
            textLineShadowHook(target, item, line, a, b);
        // The 3D hook returns true when it drew the line itself; otherwise, or when not shaded,
        // the flat line is drawn.
        if (!(shaded && textLine3DHook(target, item, line, a, b)))
            drawTextLine(target, item, line, a, b);
        if (sep == std::u16string_view::npos)
            break;
        a += step;
        b += step;
        end = sep;
    }
}

void paintLine(const PaintTarget& target, const ItemRecord& line)
{
    paintShadow(target, line);
    // A dash-shading hook is passed only when 3D drawing is on; otherwise dashes are drawn flat.
    drawLine(*target.canvas, line, target.device(line.body.x1, line.body.y1),
        target.device(line.body.x2, line.body.y2), lineDashes(target, line), target.zoom, target.screenMetrics,
        target.draw3D ? dashShadingHook(target) : nullptr);
}

void paintShape(const PaintTarget& target, const ItemRecord& shape)
{
    paintShadow(target, shape);
    // When the 3D hook draws the shape, the flat drawing is skipped; the shadow is already drawn
    // either way.
    if (target.draw3D && shape.body.surface >= 1 && shape3DHook(target, shape))
        return;
    drawShape(*target.canvas, shape, target.mapping(),
        weightToPixels(target.zoom, shape.body.lineWeight, target.screenMetrics));
}

// Quick paints and the opening pass never draw shadows or 3D, whatever the view's switches say;
// pictures follow only the view's switch.
PaintTarget screenTarget(CanvasView& view, DrawSurface& surface, bool quick)
{
    PaintTarget t = PaintTarget::screen(surface, view.items, view.screenMetrics,
        view.items ? zoomOf(*view.items) : 1.0, view.tileX, view.tileY);
    t.quick = quick;
    t.openingPass = view.openingPass;
    t.drawShadows = !quick && !view.openingPass && view.showShadows;
    t.draw3D = !quick && !view.openingPass && view.show3D;
    t.drawPictures = view.showPictures;
    t.colours = view.colours;
    return t;
}

double viewZoom(const CanvasView& view)
{
    return view.items ? zoomOf(*view.items) : 1.0;
}

// Converts a unit rectangle to device pixels at the view's zoom and tile origin. The right and
// bottom edges get one extra pixel, so a 0..10 unit span at zoom 1 covers pixels 0..11 exclusive.
PaintRect deviceImage(const CanvasView& view, const PaintRect& unit)
{
    const double z = viewZoom(view);
    const PaintRect u = unit.normalised();
    // The right column and bottom row are excluded from device rectangles.
    return { docToScreen(z, u.left, view.tileX), docToScreen(z, u.top, view.tileY),
        addClamped(docToScreen(z, u.right, view.tileX), 1), addClamped(docToScreen(z, u.bottom, view.tileY), 1) };
}

// A live record that the painter draws (the grid record, for one, is not).
bool isLiveDrawing(const ItemRecord& r)
{
    return r.body.recordClass == kinds::kClassItem && kinds::isDrawable(r.body.kind) && !r.body.hidden;
}

bool anyShadow(const ItemList& items)
{
    for (const ItemRecord& r : items)
        if (isLiveDrawing(r) && r.body.shadowElevation != 0)
            return true;
    return false;
}

SceneSnapshot* currentScene(const CanvasView& view)
{
    // Null unless the snapshot exists and still matches the view's list by identity and revision.
    return view.scene && view.items && view.scene->currentFor(*view.items) ? view.scene : nullptr;
}

} // namespace

// Only zero or negative pattern ids look up a definition, from the paint resources if there are
// any, else by searching the list. Positive ids build their dashes with a null definition.
DashList lineDashes(const PaintTarget& target, const ItemRecord& line)
{
    const std::int32_t pattern = line.body.pattern;
    const ItemRecord* definition = nullptr;
    if (pattern <= 0)
        definition = target.resources ? target.resources->patternDefinition(pattern)
            : target.items            ? findPatternDefinition(*target.items, pattern)
                                      : nullptr;
    return buildDashList(line, definition, target.zoom, target.screenMetrics);
}

// Falls back to 0 when there is no list or header, or when the stored direction is above 3.
int lightDirectionOf(const ItemList* items)
{
    const ItemRecord* header = items ? findHeader(*items) : nullptr;
    const int light = header ? header->header.lightDirection : 0;
    return light <= 3 ? light : 0;
}

// Starts from the item's stored bounds, or its repaint box when one is set. Text boxes are
// returned unchanged. A clip rotated by a non-zero angle, unless its clipShape is 2, is widened to
// the square round the circle through its corners. Every box other than text then grows on each
// side by the line weight in pixels.
PaintRect paintBox(const ItemRecord& item, const ScreenMetrics& screen)
{
    const ItemBody& b = item.body;
    PaintRect box { b.minX, b.minY, b.maxX, b.maxY };
    if (item.repaintBox)
        box = { item.repaintBox->left, item.repaintBox->top, item.repaintBox->right,
            item.repaintBox->bottom };
    if (b.kind == kinds::kText)
        return box;
    if (b.kind == kinds::kClip && b.clipShape != 2 && b.clipRotation != 0.0) {
        // A turned clip reaches as far as its corners turn: the circle about
        // its middle through them.
        const double cx = (double(b.minX) + b.maxX) / 2.0, cy = (double(b.minY) + b.maxY) / 2.0;
        // Example: a 30 by 40 clip has a diagonal of 50, giving a radius of 25 + 1 = 26 about its
        // centre. The extra 1 covers rounding, and floor and ceil keep the corners inside.
        const double r = std::hypot(double(b.maxX) - b.minX, double(b.maxY) - b.minY) / 2.0 + 1.0;
        box = { clampToInt32(std::int64_t(std::floor(cx - r))), clampToInt32(std::int64_t(std::floor(cy - r))),
            clampToInt32(std::int64_t(std::ceil(cx + r))), clampToInt32(std::int64_t(std::ceil(cy + r))) };
    }
    const int f = roundEven(b.lineWeight * screen.pixelsPerMmX());
    // Weights of one pixel or less add nothing to the box.
    if (f > 1)
        box = { addClamped(box.left, -f), addClamped(box.top, -f), addClamped(box.right, f),
            addClamped(box.bottom, f) };
    return box;
}

// Does nothing without a canvas; unknown kinds draw nothing.
void paintItemOn(const PaintTarget& target, const ItemRecord& item)
{
    if (!target.canvas)
        return;
    const std::int32_t kind = item.body.kind;
    if (kind == kinds::kText)
        paintText(target, item);
    else if (kind == kinds::kLine)
        paintLine(target, item);
    else if (isShapeKind(kind))
        paintShape(target, item);
    else if (kind == kinds::kClip)
        paintClipItem(target, item);
}

// Paints one item straight onto the view's bitmap with no region logic, no clip and no restore;
// resources may be null, so fonts and patterns are looked up on each call.
void paintItem(CanvasView& view, const ItemRecord& item, bool quick, PaintResources* resources)
{
    if (!view.bitmap || view.bitmap->isNull())
        return;
    DrawSurface surface(*view.bitmap);
    PaintTarget target = screenTarget(view, surface, quick);
    target.resources = resources;
    paintItemOn(target, item);
}

// Paints one item into any bitmap at the given scale and pixel origin, with the given list
// supplying header and pattern lookups; shadows and 3D are left as PaintTarget::bitmap sets them.
void renderItemToBitmap(Bitmap24& bitmap, const ItemRecord& item, const ItemList& items,
    const ScreenMetrics& screen, int pixelOriginX, int pixelOriginY, double scaleX, double scaleY)
{
    if (bitmap.isNull())
        return;
    DrawSurface surface(bitmap);
    paintItemOn(
        PaintTarget::bitmap(surface, &items, screen, scaleX, scaleY, pixelOriginX, pixelOriginY), item);
}

namespace {

// How far an item's pixels may stray outside its box (a glyph's overhang,
// a mitred corner); an item further than this from a clipped repaint
// cannot change it.
constexpr int kStrayPixels = 8;

// The device rectangle grown by `margin` and cut to the bitmap.
QRect onBitmap(const PaintRect& d, int margin, const Bitmap24& bitmap)
{
    // Clamps while still 64-bit, to one margin beyond the bitmap, so that the int conversion
    // cannot overflow.
    const auto cut = [margin](std::int64_t v, int limit) {
        return int(std::clamp<std::int64_t>(v, -std::int64_t(margin), std::int64_t(limit) + margin));
    };
    const int left = cut(std::int64_t(d.left) - margin, bitmap.width());
    const int top = cut(std::int64_t(d.top) - margin, bitmap.height());
    const int right = cut(std::int64_t(d.right) + margin, bitmap.width());
    const int bottom = cut(std::int64_t(d.bottom) + margin, bitmap.height());
    // Widths and heights are kept non-negative before the result is cut to the bitmap.
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top))
        & QRect(0, 0, bitmap.width(), bitmap.height());
}

// Puts the saved pixels back everywhere in `saved`'s area except `keep`.
void restoreAround(Bitmap24& canvas, const Bitmap24& saved, const QRect& area, const QRect& keep)
{
    const auto back = [&](const QRect& r) {
        if (!r.isEmpty())
            bitBlt(canvas, r.x(), r.y(), r.width(), r.height(), saved, r.x() - area.x(), r.y() - area.y());
    };
    // If keep misses the area, the whole saved area goes back. Otherwise four bands are restored:
    // above, below, left and right of keep. QRect's right() and bottom() are inclusive, hence the
    // ±1.
    const QRect k = keep & area;
    if (k.isEmpty()) {
        back(area);
        return;
    }
    back(QRect(QPoint(area.left(), area.top()), QPoint(area.right(), k.top() - 1)));
    back(QRect(QPoint(area.left(), k.bottom() + 1), QPoint(area.right(), area.bottom())));
    back(QRect(QPoint(area.left(), k.top()), QPoint(k.left() - 1, k.bottom())));
    back(QRect(QPoint(k.right() + 1, k.top()), QPoint(area.right(), k.bottom())));
}

// Collects the items that meet the growing unit rectangle, paints them in stacking order and
// returns the grown rectangle. The clip, in device pixels, is both the area to keep and, when
// used, the limit on which items are painted.
PaintRect paintItems(CanvasView& view, PaintRect unitRect, int mode, const PaintRect* clip)
{
    PaintRect rect = unitRect.normalised();
    Bitmap24& canvas = *view.bitmap;
    SceneSnapshot* scene = currentScene(view);
    // A repaint of an erased part paints only the items that reach it, and
    // paints them whole, as a repaint of everything would, so each pixel of
    // the part comes out exactly the same; what they paint outside the part
    // is put back afterwards. Shadows reach far beyond their items' boxes:
    // with any of them every item is painted and nothing is put back.
    const bool clipped = clip && !(scene ? scene->anyShadow() : anyShadow(*view.items));
    // Without clipping, keep stays empty and nothing is saved or restored.
    const QRect keep = clipped ? onBitmap(*clip, 0, canvas) : QRect();
    QRect touched = keep;
    // Reused between calls on the same thread to avoid reallocating; it is cleared on each call.
    thread_local std::vector<const ItemRecord*> painted;
    painted.clear();
    // Because the rectangle keeps growing, an item later in stacking order may be taken in only
    // because an earlier one widened the rectangle.
    const auto consider = [&](const ItemRecord* item, const PaintRect& box) {
        if (!box.meets(rect))
            return;
        // The rectangle grows as if every item were painted.
        rect.include(box);
        if (!clipped) {
            painted.push_back(item);
            return;
        }
        // The item's device box is widened by kStrayPixels; items whose widened box misses the
        // clip are left out. touched collects the widened boxes of the painted items.
        const QRect reach = onBitmap(deviceImage(view, box), kStrayPixels, canvas);
        if (!reach.intersects(keep))
            return;
        painted.push_back(item);
        touched |= reach;
    };
    if (scene) {
        for (const SceneSnapshot::Entry& e : scene->order())
            if (!e.inProgress && !(mode == kPaintUnselected && e.moving))
                consider(e.item, scene->boxOf(e));
    } else {
        for (const ItemRecord* item : stackingOrder(*view.items))
            if (!item->body.inProgress && !(mode == kPaintUnselected && item->body.selected))
                consider(item, paintBox(*item, view.screenMetrics));
    }
    Bitmap24 saved;
    // Pixels are saved only when painted items may reach beyond keep. The saved bitmap is aligned
    // to touched's top-left corner.
    if (clipped && touched != keep) {
        saved = Bitmap24(touched.width(), touched.height());
        bitBlt(saved, 0, 0, touched.width(), touched.height(), canvas, touched.x(), touched.y());
    }
    std::optional<PaintResources> ownResources;
    // The snapshot's resources are shared across the run of repaints; without a snapshot a fresh
    // set is built for this call and dropped at its end.
    PaintResources& resources = scene ? scene->resources() : ownResources.emplace(*view.items, view.screenMetrics);
    DrawSurface surface(canvas);
    PaintTarget target = screenTarget(view, surface, false);
    target.resources = &resources;
    for (const ItemRecord* item : painted)
        paintItemOn(target, *item);
    if (!saved.isNull())
        restoreAround(canvas, saved, touched, keep);
    return rect;
}

} // namespace

// Redraws gridlines over the device image of the rectangle, then paints every item that meets it,
// with no clip and no restore.
PaintRect paintItemsInRect(CanvasView& view, PaintRect unitRect, int mode)
{
    if (!view.items || !view.bitmap || view.bitmap->isNull())
        return unitRect.normalised();
    drawGridlines(view, deviceImage(view, unitRect));
    return paintItems(view, unitRect, mode, nullptr);
}

// gridClip, in device pixels, limits the gridlines and also serves as the area kept when items are
// painted.
PaintRect paintItemsInRect(CanvasView& view, PaintRect unitRect, int mode, PaintRect gridClip)
{
    if (!view.items || !view.bitmap || view.bitmap->isNull())
        return unitRect.normalised();
    drawGridlines(view, gridClip);
    return paintItems(view, unitRect, mode, &gridClip);
}

// Repaints a device rectangle from scratch and returns the device area that changed, cut to the
// bitmap. Live items whose device boxes meet the original rectangle widen it, in one pass, before
// the background is erased. This lets an item overlapping the edge be repainted whole.
PaintRect repaintArea(CanvasView& view, PaintRect deviceRect)
{
    if (!view.items || !view.bitmap || view.bitmap->isNull())
        return deviceRect;
    PaintRect area = deviceRect.normalised();
    const SceneSnapshot* scene = currentScene(view);
    // Any shadow forces the whole bitmap to be erased and repainted.
    if (scene ? scene->anyShadow() : anyShadow(*view.items)) {
        area = { 0, 0, view.bitmap->width(), view.bitmap->height() };
    } else {
        const PaintRect touched = area;
        const auto grow = [&](const PaintRect& unitBox) {
            const PaintRect box = deviceImage(view, unitBox);
            if (box.meets(touched))
                area.include(box);
        };
        if (scene) {
            for (const SceneSnapshot::Entry& e : scene->live())
                grow(scene->boxOf(e));
        } else {
            for (const ItemRecord& r : *view.items)
                if (isLiveDrawing(r))
                    grow(paintBox(r, view.screenMetrics));
        }
    }
    // The erased rectangle as returned by paintCanvasBackground is what is converted back to units
    // and used as the clip for item painting.
    const PaintRect erased = paintCanvasBackground(view, area);
    const double z = viewZoom(view);
    const PaintRect unit { screenToDoc(z, erased.left, view.tileX), screenToDoc(z, erased.top, view.tileY),
        screenToDoc(z, erased.right, view.tileX), screenToDoc(z, erased.bottom, view.tileY) };
    const PaintRect grown = paintItemsInRect(view, unit, kPaintAll, erased);
    // The result covers both the erased area and the device image of the grown unit rectangle,
    // then is cut to the bitmap bounds.
    PaintRect changed = erased;
    changed.include(deviceImage(view, grown));
    changed.left = std::max(changed.left, 0);
    changed.top = std::max(changed.top, 0);
    changed.right = std::min(changed.right, view.bitmap->width());
    changed.bottom = std::min(changed.bottom, view.bitmap->height());
    return changed;
}

// Rebuilds the whole bitmap: background, gridlines and all items. Afterwards every item's mark
// snapshots are dropped, since the pixels they saved have been painted over.
void repaintCanvasBitmap(CanvasView& view)
{
    if (!view.items || !view.bitmap || view.bitmap->isNull())
        return;
    const int w = view.bitmap->width(), h = view.bitmap->height();
    // The background is asked for one pixel beyond each edge.
    paintCanvasBackground(view, { 0, 0, w + 1, h + 1 });
    drawGridlines(view);
    const double z = viewZoom(view);
    const PaintRect unit { screenToDoc(z, 0, view.tileX), screenToDoc(z, 0, view.tileY),
        screenToDoc(z, w, view.tileX), screenToDoc(z, h, view.tileY) };
    paintItemsInRect(view, unit, kPaintAll, { 0, 0, w, h });
    for (ItemRecord& r : *view.items)
        r.markSnapshots.clear();
}

// Walks the list from last record to first, pasting each visible record's saved mark pixels back
// onto the canvas and then discarding them. Hidden records are skipped and keep their snapshots.
void restoreSnapshots(ItemList& items, Bitmap24& canvas)
{
    for (ItemRecord* r = items.last; r; r = r->prev) {
        if (r->body.hidden)
            continue;
        // Later marks may overlap earlier ones: put them back newest first.
        for (auto s = r->markSnapshots.rbegin(); s != r->markSnapshots.rend(); ++s) {
            if (s->pixels.isNull())
                continue;
            // Copies the stored pixels into a bitmap before blitting them at their saved position.
            const Bitmap24 saved(s->pixels);
            bitBlt(canvas, s->x, s->y, saved.width(), saved.height(), saved, 0, 0);
        }
        r->markSnapshots.clear();
    }
}
