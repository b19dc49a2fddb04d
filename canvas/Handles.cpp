/*
 * Works out the handles drawn on selected items and which one a device point hits. itemHandles
 * maps an item's stored points through DeviceMapping and adds handles for its kind. For a single
 * selection it also adds a centre handle and a rotate handle, placed dotDistance from the centre
 * at a right angle to referenceAngle. hitHandle tests the handle rectangles of selected items in
 * list order and turns the first hit into an edit mode, and dragFor then adjusts that for group
 * rotation and selections for which sameKindSelection is false.
 */
#include "canvas/Handles.h"

#include "base/Rounding.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "model/SelectionSummary.h"
#include "render/Geometry.h"
#include "render/PaintClipForms.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kQuarter = std::numbers::pi / 2;
// Clip shape 2 is the round clip, whose x1,y1 is its centre and x2,y2 a rim point.
constexpr std::int32_t kRoundClip = 2;

// No bounds check is made here, so callers check pointList's size first.
QPoint anchor(const ItemRecord& item, int index)
{
    const PointEntry& p = item.pointList[static_cast<std::size_t>(index)];
    return { p.x(0), p.y(0) };
}

QPoint midpoint(QPoint a, QPoint b)
{
    // Summing in double keeps two large int coordinates from overflowing.
    return { roundEven((double(a.x()) + b.x()) / 2.0), roundEven((double(a.y()) + b.y()) / 2.0) };
}

bool isShownItem(const ItemRecord& r)
{
    const ItemBody& b = r.body;
    return b.recordClass == kinds::kClassItem && kinds::isDrawable(b.kind) && !b.hidden && !b.inProgress;
}

double referenceAngle(const ItemRecord& item, QPoint centre)
{
    const ItemBody& b = item.body;
    switch (b.kind) {
    case kinds::kText:
    case kinds::kLine:
    case kinds::kGroupFrame:
        return angleOf({ b.x1, b.y1 }, { b.x2, b.y2 });
    case kinds::kClip:
        // A clip's rotation is stored directly rather than taken from its points.
        return b.clipRotation;
    default:
        break;
    }
    const std::size_t n = item.pointList.size();
    if (n == 0)
        return 0.0;
    // Squares and rectangles measure along their first side, from point 0 to point 1.
    if (b.kind == kinds::kSquare || b.kind == kinds::kRectangle)
        return n >= 2 ? angleOf(anchor(item, 0), anchor(item, 1)) : 0.0;
    // Shapes whose first point is their centre measure to the second point.
    const bool centred = b.kind == kinds::kPolygon || b.kind == kinds::kStar || b.kind == kinds::kCircle
        || b.kind == kinds::kEllipse || b.kind == kinds::kPie || b.kind == kinds::kArc;
    if (centred)
        return n >= 2 ? angleOf(anchor(item, 0), anchor(item, 1)) : 0.0;
    // The remaining shapes measure from their computed centre to their first point.
    return angleOf(centre, anchor(item, 0));
}

// A rectangular clip's corners, and while it is upright the middles of its
// top, right, bottom and left sides; a round clip's bottom, right, top and
// left points.
void addClipHandles(std::vector<Handle>& out, const ItemRecord& item, const DeviceMapping& view)
{
    const ItemBody& b = item.body;
    const QPoint a = view.map(b.x1, b.y1), c = view.map(b.x2, b.y2);
    if (b.clipShape == kRoundClip) {
        // The radius is measured in device pixels, after mapping, so it follows the view's scale.
        const int r = roundEven(distanceOf(a, c));
        const QPoint offsets[] = { { 0, r }, { r, 0 }, { 0, -r }, { -r, 0 } };
        for (int i = 0; i < 4; ++i)
            out.push_back({ handlecode::kClipSideFirst + i, a + offsets[i] });
        return;
    }
    // The outline has five points, so i + 1 reaches the fifth point for the last side.
    const std::array<QPoint, 5> corners = clipRectangleOutline(a, c, b.clipRotation);
    for (int i = 0; i < 4; ++i)
        out.push_back({ handlecode::kClipFirst + i, corners[std::size_t(i)] });
    // A rotated rectangular clip gets corner handles only.
    if (b.clipRotation != 0.0)
        return;
    for (int i = 0; i < 4; ++i)
        out.push_back({ handlecode::kClipSideFirst + i, midpoint(corners[std::size_t(i)], corners[std::size_t(i + 1)]) });
}

void addPointHandles(std::vector<Handle>& out, const ItemRecord& item, const DeviceMapping& view)
{
    const ItemBody& b = item.body;
    const int n = static_cast<int>(item.pointList.size());
    auto screen = [&](QPoint p) { return view.map(p.x(), p.y()); };
    switch (b.kind) {
    case kinds::kCircle: {
        if (n < 2)
            return;
        const QPoint c = screen(anchor(item, 0));
        // The four rim handles sit right, top, left and bottom of the centre in device
        // coordinates, where y grows downward.
        const int r = roundEven(distanceOf(c, screen(anchor(item, 1))));
        out.push_back({ 1, c + QPoint(r, 0) });
        out.push_back({ 2, c + QPoint(0, -r) });
        out.push_back({ 3, c + QPoint(-r, 0) });
        out.push_back({ 4, c + QPoint(0, r) });
        return;
    }
    case kinds::kEllipse: {
        if (n < 3)
            return;
        const QPoint c = screen(anchor(item, 0));
        const QPoint p2 = screen(anchor(item, 1));
        const QPoint p3 = screen(anchor(item, 2));
        // t is the axis angle and a the distance to the second point. w is the third point's
        // distance from its foot on that axis line, so handles 2 and 4 lie at distance w across
        // the axis and handle 3 lies opposite the second point.
        const double t = angleOf(c, p2);
        const double a = distanceOf(c, p2);
        const double w = distanceOf(p3, footOf(c, p2, p3).point);
        out.push_back({ 1, p2 });
        out.push_back({ 2, pointAt(c, w, t + kQuarter) });
        out.push_back({ 3, pointAt(c, a, t + std::numbers::pi) });
        out.push_back({ 4, pointAt(c, w, t - kQuarter) });
        return;
    }
    case kinds::kPie:
    case kinds::kArc: {
        if (n < 3)
            return;
        const QPoint c = screen(anchor(item, 0));
        const QPoint start = screen(anchor(item, 1));
        out.push_back({ 1, c });
        out.push_back({ 2, start });
        // The end handle lies on the start radius, turned toward the third point, so it stays on
        // the circle whatever the third point's distance.
        out.push_back({ 3, pointAt(c, distanceOf(c, start), angleOf(c, screen(anchor(item, 2)))) });
        return;
    }
    default:
        break;
    }
    // Polygons and stars keep their centre first; it is the centre handle.
    const int from = b.kind == kinds::kPolygon || b.kind == kinds::kStar ? 1 : 0;
    for (int i = from; i < n; ++i)
        out.push_back({ handlecode::pointCode(i), screen(anchor(item, i)) });
    const bool fourSided = (b.kind == kinds::kSquare || b.kind == kinds::kRectangle) && n == 4;
    // Side handles appear only while the first side is horizontal, that is while the shape is
    // unrotated.
    if (fourSided && anchor(item, 0).y() == anchor(item, 1).y())
        for (int i = 0; i < 4; ++i)
            out.push_back({ handlecode::kSideFirst + i, screen(midpoint(anchor(item, i), anchor(item, (i + 1) % 4))) });
}

} // namespace

double itemAngle(const ItemRecord& item)
{
    return referenceAngle(item, itemCentre(item));
}

QRect handleRect(const Handle& handle, const HandleStyle& style)
{
    const int left = handle.at.x() - style.width / 2;
    const int top = handle.at.y() - style.height / 2;
    // For example, width 7 at x = 100 gives left 97 and right 104.
    const int right = handle.at.x() + style.width / 2 + 1;
    const int bottom = handle.at.y() + style.height / 2 + 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QPoint itemCentre(const ItemRecord& item)
{
    const ItemBody& b = item.body;
    if (b.kind == kinds::kText || b.kind == kinds::kLine)
        return midpoint({ b.x1, b.y1 }, { b.x2, b.y2 });
    if (b.kind == kinds::kGroupFrame)
        return { b.x1, b.y1 };
    if (b.kind == kinds::kClip)
        return b.clipShape == kRoundClip ? QPoint(b.x1, b.y1) : midpoint({ b.x1, b.y1 }, { b.x2, b.y2 });
    const std::size_t n = item.pointList.size();
    if (n == 0)
        return { b.x1, b.y1 };
    switch (b.kind) {
    case kinds::kSquare:
    case kinds::kRectangle:
        // A square or rectangle with at least three points is centred on the midpoint of its
        // diagonal from point 0 to point 2.
        return n >= 3 ? midpoint(anchor(item, 0), anchor(item, 2)) : anchor(item, 0);
    case kinds::kPolygon:
    case kinds::kStar:
    case kinds::kCircle:
    case kinds::kEllipse:
    case kinds::kPie:
    case kinds::kArc:
        return anchor(item, 0);
    default:
        break;
    }
    // The triangle's centroid and the mean of a spline's or curve's points.
    double sx = 0, sy = 0;
    for (const PointEntry& p : item.pointList) {
        sx += p.x(0);
        sy += p.y(0);
    }
    return { roundEven(sx / double(n)), roundEven(sy / double(n)) };
}

std::vector<Handle> itemHandles(const ItemRecord& item, bool single, const DeviceMapping& view, const HandleStyle& style)
{
    std::vector<Handle> out;
    const ItemBody& b = item.body;
    const QPoint p1 = view.map(b.x1, b.y1);
    const QPoint p2 = view.map(b.x2, b.y2);
    if (b.kind == kinds::kGroupFrame) {
        out.push_back({ handlecode::kMiddle, p1 });
        // A group frame gets only a middle handle and a rotate handle. The rotate handle lies
        // dotDistance from the frame's point, at a right angle to lineAngle.
        out.push_back({ handlecode::kGroupRotate, pointAt(p1, style.dotDistance, b.lineAngle + kQuarter) });
        return out;
    }
    const bool ends = b.kind == kinds::kText || b.kind == kinds::kLine;
    if (ends) {
        out.push_back({ handlecode::kFirst, p1 });
        out.push_back({ handlecode::kSecond, p2 });
        out.push_back({ handlecode::kMiddle, midpoint(p1, p2) });
    } else if (b.kind == kinds::kClip) {
        addClipHandles(out, item, view);
    } else {
        addPointHandles(out, item, view);
    }
    // With several items selected, no item gets centre or rotate handles.
    if (!single)
        return out;
    // A preset direction or angle keeps the item from turning.
    if ((b.kind == kinds::kLine && b.direction >= 0) || (b.kind == kinds::kText && b.presetTextAngle >= 0))
        return out;
    const QPoint centre = itemCentre(item);
    const QPoint c = view.map(centre.x(), centre.y());
    // Lines and text already have a middle handle, so they get no separate centre handle.
    if (!ends)
        out.push_back({ handlecode::kCentre, c });
    out.push_back({ handlecode::kRotate, pointAt(c, style.dotDistance, referenceAngle(item, centre) + kQuarter) });
    return out;
}

bool singleSelection(const ItemList& list)
{
    int count = 0;
    for (const ItemRecord& r : list)
        if (isShownItem(r) && r.body.selected && r.body.kind != kinds::kGroupFrame && ++count > 1)
            return false;
    return count == 1;
}

std::optional<HandleHit> hitHandle(const ItemList& list, QPoint at, const DeviceMapping& view, const HandleStyle& style)
{
    // Computed once, so every item's handles are made with the same single-selection choice.
    const bool single = singleSelection(list);
    for (ItemRecord& r : list) {
        if (!isShownItem(r) || !r.body.selected)
            continue;
        for (const Handle& h : itemHandles(r, single, view, style)) {
            if (!handleRect(h, style).contains(at))
                continue;
            // Kinds not listed below drag with DragItem and keep the handle's own code.
            HandleHit hit { &r, h.code, EditMode::DragItem };
            switch (r.body.kind) {
            case kinds::kText:
                hit.mode = EditMode::DragText;
                break;
            case kinds::kLine:
                hit.mode = EditMode::DragLine;
                break;
            case kinds::kClip:
                hit.mode = EditMode::DragClip;
                break;
            case kinds::kCircle:
                hit.mode = EditMode::DragCircle;
                // All four rim handles of a circle report code 1.
                if (h.code >= 1 && h.code <= 4)
                    hit.code = 1;
                break;
            case kinds::kEllipse:
                hit.mode = EditMode::DragEllipse;
                if (h.code >= 1 && h.code <= 4)
                    hit.code = h.code % 2 == 1 ? 1 : 2;
                break;
            case kinds::kGroupFrame:
                hit.mode = h.code == handlecode::kGroupRotate ? EditMode::RotateGroup : EditMode::DragItem;
                break;
            default:
                break;
            }
            return hit;
        }
    }
    return std::nullopt;
}

HandleHit dragFor(const ItemList& list, HandleHit hit)
{
    if (hit.mode == EditMode::RotateGroup) {
        int frames = 0;
        bool allGrouped = true;
        for (const ItemRecord& r : list) {
            if (!isShownItem(r) || !r.body.selected)
                continue;
            if (r.body.kind == kinds::kGroupFrame)
                ++frames;
            if (r.body.groupId <= 0)
                allGrouped = false;
        }
        // A group rotation stands only when exactly one frame is selected and every selected shown
        // item has a positive groupId. Otherwise it becomes a DragItem from the centre handle.
        if (allGrouped && frames == 1)
            return hit;
        return { hit.item, handlecode::kCentre, EditMode::DragItem };
    }
    // When sameKindSelection is false, the hit keeps its mode but moves to the centre handle code.
    if (!sameKindSelection(list))
        hit.code = handlecode::kCentre;
    return hit;
}
