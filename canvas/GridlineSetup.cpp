/*
 * Builds and repositions gridlines. Each gridline is stored as a small anchor rectangle on its
 * ruler strip, and positionOf recovers the position from it. makeGridlines lays gridlines out at
 * equal steps from canvasStartOnRuler, growGridlines adds steps past the last live gridline when
 * the canvas grows, and shiftGridlines moves the whole list along with the near edge.
 */
#include "canvas/GridlineSetup.h"

#include "model/ItemRecord.h"
#include "base/Rounding.h"

#include <algorithm>
#include <cmath>

Gridline gridlineAt(bool vertical, std::int32_t p)
{
    Gridline g;
    if (vertical) {
        // positionOf adds kAnchorHalf back to left (or top), so positionOf(gridlineAt(v, p), v) is
        // p again.
        g.left = p - kAnchorHalf;
        g.top = 1;
        g.right = p + kAnchorHalf + 1;
        g.bottom = 12;
    } else {
        g.left = 1;
        g.top = p - kAnchorHalf;
        g.right = 12;
        g.bottom = p + kAnchorHalf + 1;
    }
    return g;
}

std::int32_t positionOf(const Gridline& g, bool vertical)
{
    return (vertical ? g.left : g.top) + kAnchorHalf;
}

std::int32_t canvasStartOnRuler(const HeaderBody& h, bool vertical)
{
    // A zoom that is zero or negative counts as 1, which avoids dividing by zero.
    const double zoom = h.zoom > 0 ? h.zoom : 1.0;
    return roundEven((vertical ? h.screenMinX : h.screenMinY) / zoom);
}

void makeGridlines(const HeaderBody& h, ItemRecord& grid, bool vertical, int firstStep)
{
    std::vector<Gridline>& list = vertical ? grid.gridListX : grid.gridListY;
    const double size = vertical ? h.canvasWidth : h.canvasHeight;
    const double density = vertical ? h.gridDensityX : h.gridDensityY;
    list.clear();
    // The negated comparisons also reject NaN density or size.
    if (!(density > 0) || !(size >= 0))
        return;
    // For example, density 0.5 at 20 pixels per unit gives step 10; a canvas of 3 units gives
    // count 6, so gridlines go at from, from + 10, up to from + 60.
    const std::int32_t step = roundEven(density * (vertical ? h.pixelsPerUnitX : h.pixelsPerUnitY));
    const double count = std::trunc(size / density);
    // A step that rounds to 0, or more than 100000 gridlines, leaves the list empty.
    if (step <= 0 || count > 100000)
        return;
    const std::int32_t from = canvasStartOnRuler(h, vertical);
    for (int k = firstStep; k <= static_cast<int>(count); ++k)
        list.push_back(gridlineAt(vertical, addClamped(from, std::int64_t(k) * step)));
}

void makeNewGridlines(const HeaderBody& h, ItemRecord& grid)
{
    makeGridlines(h, grid, true, 0);
    makeGridlines(h, grid, false, 0);
}

void growGridlines(const HeaderBody& h, ItemRecord& grid, bool horizontalRuler)
{
    const bool vertical = horizontalRuler;
    std::vector<Gridline>& list = vertical ? grid.gridListX : grid.gridListY;
    const double zoom = h.zoom > 0 ? h.zoom : 1.0;
    const std::int32_t step
        = roundEven((vertical ? h.gridDensityX * h.pixelsPerUnitX : h.gridDensityY * h.pixelsPerUnitY));
    if (step <= 0)
        return;
    const std::int32_t start = canvasStartOnRuler(h, vertical);
    // end is exclusive, so no gridline is added on the new far edge itself.
    const std::int32_t end = roundEven((vertical ? h.screenMaxX : h.screenMaxY) / zoom);
    std::int32_t last = start;
    for (const Gridline& g : list)
        if (!g.deleted)
            last = std::max(last, positionOf(g, vertical));
    // For example, with start 0, step 10, the last live gridline at 30 and end 55, gridlines are
    // added at 40 and 50.
    for (std::int32_t p = start + step; p < end; p += step)
        if (p > last)
            list.push_back(gridlineAt(vertical, p));
}

void shiftGridlines(ItemRecord& grid, bool horizontalRuler, std::int32_t shift)
{
    const bool vertical = horizontalRuler;
    std::vector<Gridline>& list = vertical ? grid.gridListX : grid.gridListY;
    if (list.empty())
        return;
    std::int32_t first = positionOf(list.front(), vertical) + shift;
    // The minimum covers deleted gridlines too, so none of them lands before 0 either.
    for (const Gridline& g : list)
        first = std::min(first, positionOf(g, vertical) + shift);
    // For example, if the smallest shifted position is -7, the shift grows by 7 so that gridline
    // lands on 0.
    if (first < 0)
        shift -= first;
    for (Gridline& g : list)
        g = [&] {
            Gridline moved = gridlineAt(vertical, positionOf(g, vertical) + shift);
            // Only the rectangle is rebuilt; the deleted and highlighted flags carry over.
            moved.deleted = g.deleted;
            moved.highlighted = g.highlighted;
            return moved;
        }();
}
