/*
 * Finds and selects items by screen position. itemDistance measures, kind by kind, how far a click
 * lies from an item's drawn outline. nearestItem keeps the closest item within kPickLimit, and
 * pickItem and nearestClip build on it. selectInRect selects by rubber band, and
 * setSelectedWithGroup spreads a selection change over a group. selectionPage maps the selection
 * to a property page. A selected flag is 255 when on and 0 when off.
 */
#include "canvas/PickItem.h"

#include "base/Rounding.h"
#include "base/ScreenMetrics.h"
#include "canvas/ItemPath.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "model/SelectionSummary.h"
#include "render/Geometry.h"
#include "render/LineStyle.h"
#include "render/ShapeOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A round clip is measured as a ring: p1 is its centre and the distance to p2 is its radius.
constexpr std::int32_t kRoundClipShape = 2;

// Only visible item-class records of drawn kinds that are not still being drawn can be clicked or
// rubber-banded.
bool isPickable(const ItemRecord& r)
{
    const ItemBody& b = r.body;
    return b.recordClass == kinds::kClassItem && kinds::isDrawnItem(b.kind) && !b.hidden && !b.inProgress;
}

QPoint anchor(const ItemRecord& item, std::size_t index)
{
    return { item.pointList[index].x(0), item.pointList[index].y(0) };
}

// Gives no value when the perpendicular foot falls beyond the segment's ends, so a click past a
// segment's end never counts for that segment.
std::optional<double> footDistance(QPoint a, QPoint b, QPoint click)
{
    const Foot f = footOf(a, b, click);
    if (!f.withinSegment)
        return std::nullopt;
    return distanceOf(click, f.point);
}

// Lines, texts and straight-sided shapes: half the weight comes off once it
// is more than a pixel, and a hit on the stroke still counts 1.
double lessHalfWeight(double d, const ItemRecord& item, const ScreenMetrics& screen)
{
    // Unlike halfPen, this ignores zoom. For example, 1 mm at 4 px/mm gives a half of 2, so d = 5
    // becomes 3 and d = 2 becomes 1. A weight of 0.5 mm gives exactly 1, which is not more than a
    // pixel, so d is left unchanged.
    const double half = item.body.lineWeight * screen.pixelsPerMmX() / 2.0;
    if (half > 1.0)
        d -= half;
    return std::max(d, 1.0);
}

double halfPen(const ItemRecord& item, double zoom, const ScreenMetrics& screen)
{
    return weightToPixels(zoom, item.body.lineWeight, screen) / 2.0;
}

// An empty value means no candidate, not a distance of zero.
std::optional<double> minOpt(std::optional<double> a, std::optional<double> b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    return std::min(*a, *b);
}

std::optional<double> sidesDistance(const ItemRecord& item, QPoint click)
{
    const ItemBody& b = item.body;
    // Each point contributes its slot 0 as the vertex and slots 2 and 3 as control points, in the
    // form buildOutline takes.
    std::vector<DeviceEntry> entries;
    for (const PointEntry& p : item.pointList)
        entries.push_back({ { p.x(0), p.y(0) }, { p.x(2), p.y(2) }, { p.x(3), p.y(3) } });
    Outline outline;
    buildOutline(outline, b.kind, entries.data(), int(entries.size()), b.sides, b.shapeVariant);
    const std::vector<QPoint>& v = outline.points;
    if (v.size() < 2)
        return std::nullopt;
    std::optional<double> best;
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
        best = minOpt(best, footDistance(v[i], v[i + 1], click));
    // Every outline is closed except an open spline's. The closing edge is skipped when the
    // outline already ends where it starts.
    const bool closed = b.kind == kinds::kSpline ? b.shapeVariant != kinds::kOpen : true;
    if (closed && v.front() != v.back())
        best = minOpt(best, footDistance(v.back(), v.front(), click));
    return best;
}

// Unlike sidesDistance, this always gives a value once there are two points, and the closing piece
// is added only for a closed path.
std::optional<double> pathDistance(const ItemPath& path, QPoint click)
{
    const std::vector<QPointF>& p = path.points;
    if (p.size() < 2)
        return std::nullopt;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        best = std::min(best, segmentDistance(p[i], p[i + 1], click));
    if (path.closed)
        best = std::min(best, segmentDistance(p.back(), p.front(), click));
    return best;
}

// Here a is the semi-axis along p1 to p2, and b is p3's distance from that line. When both round
// to the same value, the shape is treated as a circle. Otherwise the foci lie c away from the
// centre along the longer axis, and the result is the rounded square of how far the sum of focal
// distances misses 2m. For example, with a = 5 and b = 3, c = 4; a click whose focal sum is 12
// gives 4.
double ellipseDistance(QPoint p1, QPoint p2, QPoint p3, QPoint click)
{
    const double a = distanceOf(p1, p2);
    const Foot f = footOf(p1, p2, p3);
    const double b = distanceOf(p3, f.point);
    if (roundEven(a) == roundEven(b))
        return double(roundEven(distanceOf(p1, click)) - roundEven(a));
    const double m = std::max(a, b), n = std::min(a, b);
    const double c = std::sqrt(m * m - n * n);
    const double t = a > b ? angleOf(p1, p2) : angleOf(f.point, p3);
    // The y component is negated because screen y grows downward.
    const QPoint offset(roundEven(c * std::cos(t)), -roundEven(c * std::sin(t)));
    const double sum = distanceOf(click, p1 + offset) + distanceOf(click, p1 - offset);
    return double(roundEven((2 * m - sum) * (2 * m - sum)));
}

// The arc is sampled from start to end at radius r. The first and last samples are left out of the
// nearest-sample search.
std::optional<double> arcDistance(const ItemRecord& item, QPoint click, double zoom, const ScreenMetrics& screen)
{
    const QPoint c = anchor(item, 0), start = anchor(item, 1), end = anchor(item, 2);
    const double r = distanceOf(c, start);
    std::vector<QPoint> samples;
    sampleArc(samples, c, start, end, r);
    std::optional<double> best;
    for (std::size_t i = 1; i + 1 < samples.size(); ++i)
        best = minOpt(best, distanceOf(click, samples[i]));
    // A pie's radii are the drawn ones: to the start and to the arc's end.
    if (item.body.kind == kinds::kPie && !samples.empty()) {
        best = minOpt(best, footDistance(c, start, click));
        best = minOpt(best, footDistance(c, samples.back(), click));
    }
    if (!best)
        return std::nullopt;
    const int pen = weightToPixels(zoom, item.body.lineWeight, screen);
    // pen / 2 is integer division, so a 3-pixel pen takes off 1. The result never goes below zero.
    return std::max(*best - pen / 2, 0.0);
}

std::optional<double> shapeDistance(const ItemRecord& item, QPoint click, double zoom, const ScreenMetrics& screen)
{
    const ItemBody& b = item.body;
    const std::size_t n = item.pointList.size();
    switch (b.kind) {
    case kinds::kCircle: {
        if (n < 2)
            return std::nullopt;
        // The ring distance is the gap between the click's distance from the centre and the
        // radius.
        const double d = std::abs(distanceOf(anchor(item, 0), click) - distanceOf(anchor(item, 0), anchor(item, 1)));
        return std::max(d - halfPen(item, zoom, screen), 0.0);
    }
    case kinds::kEllipse:
        if (n < 3)
            return std::nullopt;
        return std::max(
            ellipseDistance(anchor(item, 0), anchor(item, 1), anchor(item, 2), click) - halfPen(item, zoom, screen),
            0.0);
    case kinds::kPie:
    case kinds::kArc:
        // A pie or arc needs its centre, start and end points.
        return n < 3 ? std::nullopt : arcDistance(item, click, zoom, screen);
    case kinds::kCurve: {
        const std::optional<double> d = pathDistance(itemPath(item, screen), click);
        return d ? std::optional(lessHalfWeight(*d, item, screen)) : std::nullopt;
    }
    default: {
        const std::optional<double> d = sidesDistance(item, click);
        return d ? std::optional(lessHalfWeight(*d, item, screen)) : std::nullopt;
    }
    }
}

bool insidePolygon(const std::vector<QPointF>& poly, QPointF p)
{
    bool inside = false;
    // This is the even-odd rule: each edge that straddles the click's horizontal line to the right
    // of the click toggles the result.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const QPointF a = poly[i], b = poly[j];
        if ((a.y() > p.y()) != (b.y() > p.y())
            && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
            inside = !inside;
    }
    return inside;
}

// Whether any piece of the path reaches into the rectangle.
bool pathMeets(const ItemPath& path, const QRectF& area)
{
    const std::vector<QPointF>& p = path.points;
    // The caller, selectInRect, skips empty paths, so p.size() - 1 is at least zero here. A closed
    // path also checks the piece from the last point back to the first.
    const std::size_t pieces = path.closed ? p.size() : p.size() - 1;
    for (std::size_t i = 0; i < pieces; ++i) {
        const QPointF a = p[i], b = p[(i + 1) % p.size()];
        double from = 0.0, to = 1.0;
        // Each piece is passed as its start point and a direction, with the parameter range 0 to
        // 1. A true result means the piece reaches the area.
        if (clipToRect(a, b.x() - a.x(), b.y() - a.y(), area, from, to))
            return true;
    }
    // A closed outline round the whole rectangle still has a part in it.
    return path.closed && insidePolygon(p, area.center());
}

} // namespace

std::optional<double> itemDistance(const ItemRecord& item, QPoint click, double zoom, const ScreenMetrics& screen)
{
    const ItemBody& b = item.body;
    const QPoint p1(b.x1, b.y1), p2(b.x2, b.y2);
    switch (b.kind) {
    case kinds::kLine: {
        const std::optional<double> d = footDistance(p1, p2, click);
        return d ? std::optional(lessHalfWeight(*d, item, screen)) : std::nullopt;
    }
    case kinds::kText: {
        const ItemPath box = itemPath(item, screen);
        // A click anywhere inside the text's box counts as 1, the same as a hit on a stroke.
        if (insidePolygon(box.points, click))
            return 1.0;
        const std::optional<double> d = footDistance(p1, p2, click);
        return d ? std::optional(lessHalfWeight(*d, item, screen)) : std::nullopt;
    }
    case kinds::kClip:
        if (b.clipShape == kRoundClipShape)
            return std::abs(distanceOf(p1, click) - distanceOf(p1, p2));
        return pathDistance(itemPath(item, screen), click);
    default:
        if (kinds::isShape(b.kind))
            return shapeDistance(item, click, zoom, screen);
        // Kinds that are neither lines, texts, clips nor shapes get no value, so they can never be
        // picked.
        return std::nullopt;
    }
}

void setSelectedWithGroup(ItemList& list, ItemRecord& item, bool selected)
{
    // The clicked item itself is set even if it is hidden. Its group members are set only if they
    // are visible and drawable.
    const std::uint8_t value = selected ? 255 : 0;
    item.body.selected = value;
    const std::int32_t group = item.body.groupId;
    // A groupId of zero or less means the item belongs to no group.
    if (group <= 0)
        return;
    for (ItemRecord& r : list)
        if (r.body.recordClass == kinds::kClassItem && !r.body.hidden && r.body.groupId == group
            && kinds::isDrawable(r.body.kind))
            r.body.selected = value;
}

namespace {

// The visible item (or clip) nearest the click within kPickLimit; of equal
// ones the higher in the stacking order.
ItemRecord* nearestItem(
    const ItemList& list, QPoint click, double zoom, const ScreenMetrics& screen, bool clipsOnly)
{
    ItemRecord* best = nullptr;
    double bestDistance = 0.0;
    for (ItemRecord& r : list) {
        if (!isPickable(r) || (clipsOnly && r.body.kind != kinds::kClip))
            continue;
        const std::optional<double> d = itemDistance(r, click, zoom, screen);
        if (!d || *d > kPickLimit)
            continue;
        // A strictly smaller distance wins. On equal distances, the higher zOrder wins, so the
        // result does not depend on list order.
        if (!best || *d < bestDistance || (*d == bestDistance && r.body.zOrder > best->body.zOrder)) {
            best = &r;
            bestDistance = *d;
        }
    }
    return best;
}

} // namespace

ItemRecord* nearestClip(const ItemList& list, QPoint click, double zoom, const ScreenMetrics& screen)
{
    return nearestItem(list, click, zoom, screen, true);
}

ItemRecord* pickItem(ItemList& list, QPoint click, bool shift, double zoom, const ScreenMetrics& screen)
{
    ItemRecord* best = nearestItem(list, click, zoom, screen, false);
    // With shift held, only the hit item and its group toggle, and everything else keeps its
    // state. A shift-click on empty canvas changes nothing.
    if (shift) {
        if (best)
            setSelectedWithGroup(list, *best, !best->body.selected);
        return best;
    }
    // Without shift, the selection is cleared first, so a click on empty canvas deselects
    // everything.
    for (ItemRecord& r : list)
        if (r.body.recordClass == kinds::kClassItem)
            r.body.selected = 0;
    if (best)
        setSelectedWithGroup(list, *best, true);
    return best;
}

int selectInRect(ItemList& list, const QRect& area, bool partial, const ScreenMetrics& screen)
{
    // QRect's right() and bottom() are the last pixels inside the rectangle, so edges touching the
    // band count as inside.
    const QRectF box(QPointF(area.left(), area.top()), QPointF(area.right(), area.bottom()));
    for (ItemRecord& r : list)
        if (r.body.recordClass == kinds::kClassItem)
            r.body.selected = 0;
    for (ItemRecord& r : list) {
        if (!isPickable(r))
            continue;
        const ItemPath path = itemPath(r, screen);
        if (path.points.empty())
            continue;
        const bool whole = std::all_of(path.points.begin(), path.points.end(), [&](QPointF p) {
            return p.x() >= box.left() && p.x() <= box.right() && p.y() >= box.top() && p.y() <= box.bottom();
        });
        // A whole match needs every path point inside the band. In partial mode, any piece that
        // crosses the band is enough.
        if (whole || (partial && pathMeets(path, box)))
            r.body.selected = 255;
    }
    int count = 0;
    // Selecting a grouped item spreads the selection to its whole group, so one member inside the
    // band selects its fellows too.
    for (ItemRecord& r : list)
        if (isPickable(r) && r.body.selected && r.body.groupId > 0)
            setSelectedWithGroup(list, r, true);
    // Only pickable items are counted, so group members that were selected but are not pickable do
    // not add to the count.
    for (ItemRecord& r : list)
        if (isPickable(r) && r.body.selected)
            ++count;
    return count;
}

Page selectionPage(const ItemList& list)
{
    const ItemRecord* first = nullptr;
    for (const ItemRecord& r : list)
        if (isPickable(r) && r.body.selected) {
            first = &r;
            break;
        }
    // With nothing pickable selected, the Select page is shown; with selected items of differing
    // kinds, the Mixed page is shown.
    if (!first)
        return Page::Select;
    if (!sameKindSelection(list))
        return Page::Mixed;
    // Only splines and curves use this: a solid variant picks their filled page.
    const bool filled = first->body.shapeVariant == kinds::kSolid;
    switch (first->body.kind) {
    case kinds::kText:
        return Page::TextProperties;
    case kinds::kLine:
        return Page::LineProperties;
    case kinds::kTriangle:
        return Page::TriangleProperties;
    case kinds::kSquare:
        return Page::SquareProperties;
    case kinds::kRectangle:
        return Page::RectangleProperties;
    case kinds::kCircle:
        return Page::CircleProperties;
    case kinds::kEllipse:
        return Page::EllipseProperties;
    case kinds::kPolygon:
        return Page::PolygonProperties;
    case kinds::kStar:
        return Page::StarProperties;
    case kinds::kPie:
        return Page::PieProperties;
    case kinds::kArc:
        return Page::ArcProperties;
    case kinds::kSpline:
        return filled ? Page::SolidProperties : Page::SplineProperties;
    case kinds::kCurve:
        return filled ? Page::OblongProperties : Page::CurveProperties;
    case kinds::kClip:
        return Page::ClipProperties;
    default:
        return Page::Mixed;
    }
}
