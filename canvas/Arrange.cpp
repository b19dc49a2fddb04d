/*
 * Works out how the selection is to be lined up and spaced out, as offsets, without moving
 * anything. selectionUnits gathers the selected live items into units, one per single item and one
 * per group id, each boxed round the drawn outlines of its non-frame members. alignOffsets and
 * distributeOffsets take such boxes and return one offset per box, in the same order and along one
 * axis only. Edges are int64 canvas units, and an offset is clamped to int32 when it becomes a
 * point.
 */
#include "canvas/Arrange.h"

#include "base/Rounding.h"
#include "canvas/ItemPath.h"
#include "model/ItemKinds.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

bool isUnitRecord(const ItemRecord& r)
{
    // Only selected, visible, finished, drawable item records form units; every other record class
    // is skipped.
    const ItemBody& b = r.body;
    return b.recordClass == kinds::kClassItem && kinds::isDrawable(b.kind) && b.selected && !b.hidden
        && !b.inProgress;
}

UnitBox outlineBox(const ItemRecord& r, const ScreenMetrics& screen)
{
    // The box spans the extreme points of the item's path, rounded to whole units; an item whose
    // path is empty falls back to its stored min and max fields.
    const ItemPath path = itemPath(r, screen);
    if (path.points.empty())
        return { r.body.minX, r.body.minY, r.body.maxX, r.body.maxY };
    double left = path.points.front().x(), right = left;
    double top = path.points.front().y(), bottom = top;
    for (const QPointF& p : path.points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return { roundEven(left), roundEven(top), roundEven(right), roundEven(bottom) };
}

void include(UnitBox& box, const UnitBox& other)
{
    box.left = std::min(box.left, other.left);
    box.top = std::min(box.top, other.top);
    box.right = std::max(box.right, other.right);
    box.bottom = std::max(box.bottom, other.bottom);
}

// The two edges of a box along one axis.
std::int64_t lowEdge(const UnitBox& b, bool horizontal) { return horizontal ? b.left : b.top; }
std::int64_t highEdge(const UnitBox& b, bool horizontal) { return horizontal ? b.right : b.bottom; }

QPoint along(bool horizontal, std::int64_t d)
{
    // The distance is clamped to the int32 range a QPoint holds.
    const std::int32_t v = clampToInt32(d);
    return horizontal ? QPoint(v, 0) : QPoint(0, v);
}

} // namespace

std::vector<SelectionUnit> selectionUnits(const ItemList& list, const ScreenMetrics& screen)
{
    std::vector<SelectionUnit> units;
    std::vector<std::int32_t> groups; // the group of each unit, 0 for a single item
    for (ItemRecord& r : list) {
        if (!isUnitRecord(r))
            continue;
        // A groupId of 0 or below makes the item its own unit: for group 0 the find is skipped, so
        // those units never merge.
        const std::int32_t group = r.body.groupId > 0 ? r.body.groupId : 0;
        auto at = group ? std::find(groups.begin(), groups.end(), group) : groups.end();
        if (at == groups.end()) {
            groups.push_back(group);
            units.push_back({});
            at = groups.end() - 1;
        }
        SelectionUnit& unit = units[std::size_t(at - groups.begin())];
        // `boxed` turns true once the unit already has a non-frame member, so the first outline
        // replaces the unit's box and later ones widen it; frames are kept as members but never
        // boxed.
        const bool boxed = !unit.records.empty()
            && std::any_of(unit.records.begin(), unit.records.end(),
                [](const ItemRecord* m) { return m->body.kind != kinds::kGroupFrame; });
        unit.records.push_back(&r);
        if (r.body.kind == kinds::kGroupFrame)
            continue;
        const UnitBox box = outlineBox(r, screen);
        if (boxed)
            include(unit.box, box);
        else
            unit.box = box;
    }
    // A group whose members are not selected is no unit: only its frame was.
    std::erase_if(units, [](const SelectionUnit& u) {
        return std::all_of(u.records.begin(), u.records.end(),
            [](const ItemRecord* m) { return m->body.kind == kinds::kGroupFrame; });
    });
    return units;
}

std::vector<QPoint> alignOffsets(const std::vector<UnitBox>& boxes, Alignment how)
{
    std::vector<QPoint> offsets(boxes.size());
    if (boxes.empty())
        return offsets;
    // The union starts from the first box rather than from an empty one, so no zero corner is
    // taken in.
    UnitBox all = boxes.front();
    for (const UnitBox& b : boxes)
        include(all, b);
    // Left, Centre and Right move along x; Top, Middle and Bottom move along y.
    const bool horizontal = how == Alignment::Left || how == Alignment::Centre || how == Alignment::Right;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const UnitBox& b = boxes[i];
        std::int64_t d = 0;
        switch (how) {
        case Alignment::Left:
        case Alignment::Top:
            d = lowEdge(all, horizontal) - lowEdge(b, horizontal);
            break;
        case Alignment::Right:
        case Alignment::Bottom:
            d = highEdge(all, horizontal) - highEdge(b, horizontal);
            break;
        case Alignment::Centre:
        case Alignment::Middle: {
            // Twice the centres, so that half pixels round the same way for all.
            const std::int64_t target = lowEdge(all, horizontal) + highEdge(all, horizontal);
            const std::int64_t own = lowEdge(b, horizontal) + highEdge(b, horizontal);
            // Example: with the union spanning 0..10 and a box at 2..4, target is 10 and own is 6,
            // so d = 2 and the box moves to 4..6, centred at 5.
            d = roundEven(double(target - own) / 2.0);
            break;
        }
        }
        offsets[i] = along(horizontal, d);
    }
    return offsets;
}

std::vector<QPoint> distributeOffsets(const std::vector<UnitBox>& boxes, Qt::Orientation orientation)
{
    std::vector<QPoint> offsets(boxes.size());
    // With fewer than three boxes there is nothing to space out, so every offset stays zero.
    if (boxes.size() < 3)
        return offsets;
    const bool horizontal = orientation == Qt::Horizontal;
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // The stable sort keeps list order for boxes that share a leading edge.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return lowEdge(boxes[a], horizontal) < lowEdge(boxes[b], horizontal);
    });
    std::int64_t sizes = 0;
    for (const UnitBox& b : boxes)
        sizes += highEdge(b, horizontal) - lowEdge(b, horizontal);
    const std::int64_t start = lowEdge(boxes[order.front()], horizontal);
    const std::int64_t end = highEdge(boxes[order.back()], horizontal);
    // The gap turns negative when the boxes' sizes add up to more than their span. Example: boxes
    // 0..10, 30..40 and 50..60 give sizes 30 over a span of 60, so the gap is (60 - 30) / 2 = 15
    // and the middle box moves from 30 to 25.
    const double gap = double(end - start - sizes) / double(boxes.size() - 1);
    double at = double(start);
    for (std::size_t i : order) {
        // Rounding the running position, not each gap, keeps rounding errors from adding up along
        // the row.
        offsets[i] = along(horizontal, roundEven(at) - lowEdge(boxes[i], horizontal));
        at += double(highEdge(boxes[i], horizontal) - lowEdge(boxes[i], horizontal)) + gap;
    }
    return offsets;
}
