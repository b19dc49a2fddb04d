/*
 * Edits the anchor list of a point-based item by replacing, removing or inserting anchors, and
 * finds where a new anchor goes. Each edit ends in finishPoints, which copies slot 0 into slot 1,
 * refreshes the item's geometry and then copies slots 2 and 3 into 4 and 5.
 */
#include "canvas/SplinePoints.h"

#include "base/Rounding.h"
#include "canvas/ItemGeometry.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "render/Geometry.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

namespace {

QPoint anchor(const ItemRecord& item, std::size_t i)
{
    return { item.pointList[i].x(0), item.pointList[i].y(0) };
}

// The point of the segment a b nearest p.
QPoint nearestOnSegment(QPoint a, QPoint b, QPoint p)
{
    const QPointF ab = QPointF(b - a), ap = QPointF(p - a);
    const double len2 = QPointF::dotProduct(ab, ab);
    if (len2 <= 0)
        return a;
    // t is clamped so the point stays on the segment: a (0, 0), b (10, 0) and p (15, 3) give t = 1
    // and the point (10, 0).
    const double t = std::clamp(QPointF::dotProduct(ap, ab) / len2, 0.0, 1.0);
    return { roundEven(a.x() + t * ab.x()), roundEven(a.y() + t * ab.y()) };
}

void finishPoints(ItemRecord& item, const ScreenMetrics& screen)
{
    // Slot 1 takes each anchor before the refresh; slots 4 and 5 copy slots 2 and 3 after it, as
    // the refresh leaves them.
    for (PointEntry& e : item.pointList)
        e.set(1, e.x(0), e.y(0));
    refreshItemGeometry(item, screen);
    for (PointEntry& e : item.pointList) {
        e.set(4, e.x(2), e.y(2));
        e.set(5, e.x(3), e.y(3));
    }
}

} // namespace

void replaceShapePoints(ItemRecord& item, const std::vector<QPoint>& points, const ScreenMetrics& screen)
{
    // Resizing keeps the remaining entries' other slots; only slot 0 is set here.
    item.pointList.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        item.pointList[i].set(0, points[i].x(), points[i].y());
    finishPoints(item, screen);
}

void removeShapePoint(ItemRecord& item, std::size_t index, const ScreenMetrics& screen)
{
    if (index >= item.pointList.size())
        return;
    item.pointList.erase(item.pointList.begin() + std::ptrdiff_t(index));
    finishPoints(item, screen);
}

std::optional<PointInsertion> pointInsertion(const ItemRecord& item, QPoint mouse)
{
    const std::size_t n = item.pointList.size();
    if (n < 2)
        return std::nullopt;
    const bool closed = item.body.shapeVariant != kinds::kOpen;
    // A closed shape also has the side from the last point back to the first, reached through (i +
    // 1) % n.
    const std::size_t sides = closed ? n : n - 1;
    std::optional<PointInsertion> best;
    double bestDistance = 0.0;
    for (std::size_t i = 0; i < sides; ++i) {
        const QPoint on = nearestOnSegment(anchor(item, i), anchor(item, (i + 1) % n), mouse);
        const double d = distanceOf(on, mouse);
        // The strict < keeps the earlier side on a tie.
        if (!best || d < bestDistance) {
            best = PointInsertion { i, on };
            bestDistance = d;
        }
    }
    if (best && item.body.kind == kinds::kCurve)
        best->at = mouse;
    return best;
}

void insertShapePoint(ItemRecord& item, const PointInsertion& where, const ScreenMetrics& screen)
{
    if (where.after >= item.pointList.size())
        return;
    PointEntry entry;
    entry.set(0, where.at.x(), where.at.y());
    // An insertion after the last point goes at the end of the list, which is where a point on the
    // closing side belongs.
    item.pointList.insert(item.pointList.begin() + std::ptrdiff_t(where.after + 1), entry);
    finishPoints(item, screen);
}
