/*
 * Keeps gridlines and the items that sit on them in step. It snaps points to the nearest live
 * gridline, finds the items whose defining coordinates lie on a gridline, and edits the grid
 * record. Every gridline edit gets its new grid record from recordGridEdit and changes only that
 * one. moveGridline first carries the items with carryItems and passes that edit's batch to
 * recordGridEdit, so the gridline change joins the items' edit. Gridline positions are unzoomed
 * ruler pixels and item coordinates are those positions minus canvasStartOnRuler, so every
 * conversion adds or subtracts that start.
 */
#include "canvas/GridModel.h"

#include "base/Rounding.h"
#include "canvas/GridlineSetup.h"
#include "model/History.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "model/MoveItem.h"
#include "render/Geometry.h"
#include "render/ShapeConstruction.h"
#include "render/TextRendering.h"

#include <cstdlib>
#include <limits>

namespace {

// Items a moving gridline takes along: their defining coordinate lies this
// close to it.
constexpr std::int64_t kCarryDistance = 2;

// Vertical gridlines guide x and live in gridListX; horizontal ones guide y and live in gridListY.
const std::vector<Gridline>& gridlinesOf(const ItemRecord& grid, bool vertical)
{
    return vertical ? grid.gridListX : grid.gridListY;
}

std::vector<Gridline>& gridlinesOf(ItemRecord& grid, bool vertical)
{
    return vertical ? grid.gridListX : grid.gridListY;
}

// The live gridline nearest to `at` (ruler pixels), the first of equally
// near ones; nullptr when there is none.
const Gridline* nearestGridline(const std::vector<Gridline>& list, bool vertical, std::int64_t at)
{
    const Gridline* best = nullptr;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (const Gridline& g : list) {
        if (g.deleted)
            continue;
        // Each position is widened to 64 bits before the subtraction, so llabs cannot overflow.
        const std::int64_t d = std::llabs(positionOf(g, vertical) - at);
        // Strict less-than keeps the first of equally near gridlines. Deleted ones are skipped, so
        // a list with only deleted gridlines gives nullptr.
        if (d < bestDistance) {
            best = &g;
            bestDistance = d;
        }
    }
    return best;
}

std::int32_t snapCoordinate(const HeaderBody& h, const ItemRecord& grid, bool vertical, std::int32_t value)
{
    const std::int32_t start = canvasStartOnRuler(h, vertical);
    // The item coordinate becomes a ruler position by adding the start. With start 40 and value 95
    // the ruler position is 135; the nearest gridline at 140 then gives 140 - 40 = 100.
    const Gridline* g = nearestGridline(gridlinesOf(grid, vertical), vertical, std::int64_t(value) + start);
    return g ? addClamped(positionOf(*g, vertical), -std::int64_t(start)) : value;
}

// The coordinates across the gridline's direction that pin an item to it.
std::vector<std::int64_t> definingCoordinates(const ItemRecord& r, bool vertical)
{
    const ItemBody& b = r.body;
    const auto along = [vertical](QPoint p) -> std::int64_t { return vertical ? p.x() : p.y(); };
    const QPoint p1(b.x1, b.y1), p2(b.x2, b.y2);
    // A circle pins by its centre and its two sides across the gridline.
    const auto centreAndSides = [&](QPoint centre, QPoint rim) -> std::vector<std::int64_t> {
        // Worked case for vertical gridlines: centre (100, 50) and rim (130, 90) give radius 50,
        // so the coordinates are 100, 50 and 150.
        const std::int64_t radius = roundEven(distanceOf(centre, rim));
        return { along(centre), along(centre) - radius, along(centre) + radius };
    };
    if (b.kind == kinds::kLine || b.kind == kinds::kText)
        return { along(p1), along(p2) };
    // A round clip (clipShape 2) keeps its centre in x1,y1 and a rim point in x2,y2. Other clips
    // pin by both stored corners.
    if (b.kind == kinds::kClip) {
        if (b.clipShape == 2)
            return centreAndSides(p1, p2);
        return { along(p1), along(p2) };
    }
    // Kinds that are neither lines, text nor clips and are not shapes pin nothing, and neither do
    // shapes without points; itemsOnGridline never carries them.
    if (!kinds::isShape(b.kind) || r.pointList.empty())
        return {};
    const auto anchor = [&r](std::size_t k) { return QPoint(r.pointList[k].x(0), r.pointList[k].y(0)); };
    // A circle with only its centre point pins by the centre alone.
    if (b.kind == kinds::kCircle)
        return r.pointList.size() >= 2 ? centreAndSides(anchor(0), anchor(1))
                                       : std::vector<std::int64_t> { along(anchor(0)) };
    if (b.kind == kinds::kEllipse)
        return { along(anchor(0)) };
    // All other shapes pin by the first coordinate pair of every point.
    std::vector<std::int64_t> all;
    all.reserve(r.pointList.size());
    for (std::size_t k = 0; k < r.pointList.size(); ++k)
        all.push_back(along(anchor(k)));
    return all;
}

bool liveDrawnItem(const ItemRecord& r)
{
    // Counts item records only, of a drawn kind, that are neither hidden nor still being
    // constructed.
    return r.body.recordClass == kinds::kClassItem && kinds::isDrawnItem(r.body.kind) && r.body.hidden == 0
        && r.body.inProgress == 0;
}

// A moved item's geometry beyond its points: a shape's box, a text line's box.
void settleMoved(ItemRecord& r, const ScreenMetrics& screen)
{
    // Only shapes and text lines have boxes that need rebuilding after a move.
    if (kinds::isShape(r.body.kind))
        shapeBox(r, screen);
    else if (r.body.kind == kinds::kText)
        textBox(r, screen);
}

// Moves `carried` by (dx, dy) as one edit, leaving the selection as it was;
// returns the edit's batch (0 when nothing was carried).
std::int32_t carryItems(ItemList& items, const ScreenMetrics& screen, const std::vector<ItemRecord*>& carried,
    std::int32_t dx, std::int32_t dy)
{
    // Batch 0 is what moveGridline then passes to recordGridEdit when no item rides along.
    if (carried.empty())
        return 0;
    // The selection rides along in scratchMark, which copies inherit.
    for (ItemRecord& r : items)
        r.body.scratchMark = r.body.recordClass == kinds::kClassItem && r.body.selected ? 1 : 0;
    // While the edit step begins, only the carried items are selected. The step's made copies are
    // the ones moved below, and the originals are left where they were.
    selectOnly(items, nullptr);
    for (ItemRecord* r : carried)
        r->body.selected = 1;
    const EditStep step = beginEditStep(items, screen);
    for (ItemRecord* copy : step.made) {
        moveItemBy(*copy, dx, dy, screen);
        settleMoved(*copy, screen);
        freeChildren(copy->children); // a clip's cached bitmap was made for its old place
    }
    // Only unhidden records whose mark is set are selected again, and every mark is cleared so the
    // next carry starts clean.
    for (ItemRecord& r : items) {
        if (r.body.recordClass == kinds::kClassItem)
            r.body.selected = r.body.hidden == 0 && r.body.scratchMark ? 1 : 0;
        r.body.scratchMark = 0;
    }
    return step.batch;
}

} // namespace

// Horizontal sets x, Vertical sets y, Both sets both and None clears both.
void setSwitches(std::uint8_t& x, std::uint8_t& y, GridChoice choice)
{
    x = coversX(choice) ? 1 : 0;
    y = coversY(choice) ? 1 : 0;
}

// Without a header or a live grid record the point comes back unchanged.
QPoint snapPoint(const ItemList& items, QPoint point)
{
    const ItemRecord* header = findHeader(items);
    const ItemRecord* grid = findLiveOfKind(items, kinds::kGrid);
    if (!header || !grid)
        return point;
    const HeaderBody& h = header->header;
    if (h.snapX)
        point.setX(snapCoordinate(h, *grid, true, point.x()));
    if (h.snapY)
        point.setY(snapCoordinate(h, *grid, false, point.y()));
    return point;
}

// The break counts an item once even when several of its coordinates are near. For example, with
// at = 100 a coordinate of 98 or 102 is carried but 97 is not.
std::vector<ItemRecord*> itemsOnGridline(const ItemList& items, bool vertical, std::int32_t at)
{
    std::vector<ItemRecord*> found;
    for (ItemRecord& r : items) {
        if (!liveDrawnItem(r))
            continue;
        for (std::int64_t c : definingCoordinates(r, vertical))
            if (std::llabs(c - at) <= kCarryDistance) {
                found.push_back(&r);
                break;
            }
    }
    return found;
}

// The new gridline is appended, not sorted in, so the indices of existing gridlines stay the same.
bool insertGridline(ItemList& items, const ScreenMetrics& screen, bool vertical, std::int32_t position)
{
    if (!findHeader(items))
        return false;
    // A null result from recordGridEdit makes no edit and gives false.
    ItemRecord* grid = recordGridEdit(items, screen);
    if (!grid)
        return false;
    gridlinesOf(*grid, vertical).push_back(gridlineAt(vertical, position));
    return true;
}

bool deleteGridline(ItemList& items, const ScreenMetrics& screen, bool vertical, int index)
{
    const ItemRecord* live = findLiveOfKind(items, kinds::kGrid);
    // Every check runs on the live record before recordGridEdit, so an index that is out of range
    // or already deleted creates no undo step.
    if (!findHeader(items) || !live || index < 0 || index >= static_cast<int>(gridlinesOf(*live, vertical).size())
        || gridlinesOf(*live, vertical)[static_cast<std::size_t>(index)].deleted)
        return false;
    ItemRecord* grid = recordGridEdit(items, screen);
    if (!grid)
        return false;
    // Deletion only sets a flag, so the indices of the other gridlines stay valid.
    gridlinesOf(*grid, vertical)[static_cast<std::size_t>(index)].deleted = 1;
    return true;
}

namespace {

// Remakes the gridlines of the chosen directions from k = firstStep on.
bool remakeGridlines(ItemList& items, const ScreenMetrics& screen, GridChoice directions, int firstStep)
{
    // None, or a drawing without a header, makes no edit.
    const ItemRecord* header = findHeader(items);
    if (!header || directions == GridChoice::None)
        return false;
    ItemRecord* grid = recordGridEdit(items, screen);
    if (!grid)
        return false;
    if (coversX(directions))
        makeGridlines(header->header, *grid, true, firstStep);
    if (coversY(directions))
        makeGridlines(header->header, *grid, false, firstStep);
    return true;
}

} // namespace

bool resetGridlines(ItemList& items, const ScreenMetrics& screen, GridChoice directions)
{
    // firstStep 1 leaves out k = 0, the gridline on the canvas's near edge.
    return remakeGridlines(items, screen, directions, 1);
}

bool rebuildGridlines(ItemList& items, const ScreenMetrics& screen, GridChoice directions)
{
    // firstStep 0 includes the gridline on the near edge, as for a new drawing.
    return remakeGridlines(items, screen, directions, 0);
}

bool moveGridline(ItemList& items, const ScreenMetrics& screen, bool vertical, int index, std::int32_t position)
{
    const ItemRecord* header = findHeader(items);
    const ItemRecord* live = findLiveOfKind(items, kinds::kGrid);
    // The clamp happens before the comparison, so asking to move a gridline at 0 to -5 changes
    // nothing and returns false.
    position = std::max(position, 0);
    if (!header || !live || index < 0 || index >= static_cast<int>(gridlinesOf(*live, vertical).size()))
        return false;
    const Gridline& old = gridlinesOf(*live, vertical)[static_cast<std::size_t>(index)];
    const std::int32_t from = positionOf(old, vertical);
    // A deleted or unmoved gridline returns false before any item is carried.
    if (old.deleted || from == position)
        return false;
    const HeaderBody& h = header->header;
    // Moving from 140 to 180 gives distance 40. With canvas start 40, items at item coordinate 100
    // (140 - 40) ride along.
    const std::int32_t distance = addClamped(position, -std::int64_t(from));
    const std::vector<ItemRecord*> carried
        = itemsOnGridline(items, vertical, addClamped(from, -std::int64_t(canvasStartOnRuler(h, vertical))));
    const std::int32_t batch
        = carryItems(items, screen, carried, vertical ? distance : 0, vertical ? 0 : distance);
    // The carry's batch goes along so that the grid change joins that same edit.
    ItemRecord* grid = recordGridEdit(items, screen, batch);
    if (!grid)
        return false;
    Gridline& moved = gridlinesOf(*grid, vertical)[static_cast<std::size_t>(index)];
    // The whole entry is replaced by a fresh gridlineAt result. Unlike shiftGridlines, its deleted
    // and highlighted flags are not copied over.
    moved = gridlineAt(vertical, position);
    return true;
}
