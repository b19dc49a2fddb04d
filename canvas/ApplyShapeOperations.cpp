/*
 * Apply operations for shapes whose kind or build can be switched in place: pies and arcs, squares
 * and rectangles, circles and ellipses, stars and polygons, splines and curves. Each passes a
 * concern for its pair of kinds and a setter to applyChange or changeBodies. Setters that switch
 * kind also rewrite the anchor points so that the new kind's geometry holds. An anchor is slot 0
 * of a point entry, and setAnchors writes the same point into slots 0 and 1.
 */
#include "canvas/ApplyParts.h"

#include "render/ShapeConstruction.h"
#include "render/ShapeOutline.h"

#include <algorithm>
#include <numbers>
#include <vector>

namespace apply {

using namespace parts;

namespace {

    constexpr double kPi = std::numbers::pi;

    QPoint anchorOf(const ItemRecord& r, std::size_t i)
    {
        // Callers check the point count first, so i is always below pointList.size().
        return { r.pointList[i].x(0), r.pointList[i].y(0) };
    }

    // Replaces the anchors; entries that stay keep their other points.
    void setAnchors(ItemRecord& r, const std::vector<QPoint>& anchors)
    {
        r.pointList.resize(anchors.size());
        for (std::size_t i = 0; i < anchors.size(); ++i) {
            r.pointList[i].set(0, anchors[i].x(), anchors[i].y());
            r.pointList[i].set(1, anchors[i].x(), anchors[i].y());
        }
    }

    // Which side of the line a -> b the point p lies on, as the sign of a
    // cross product.
    double sideOf(QPoint a, QPoint b, QPoint p)
    {
        // Positive and negative mean opposite sides of a -> b and zero means on the line; a=(0,0),
        // b=(10,0), p=(0,5) gives 10*5 - 0*0 = 50.
        return double(b.x() - a.x()) * (p.y() - a.y()) - double(b.y() - a.y()) * (p.x() - a.x());
    }

    // The square on the first side of a rectangle, on the side where the
    // rectangle lies.
    std::vector<QPoint> squareOnFirstSide(const ItemRecord& r)
    {
        const QPoint a = anchorOf(r, 0), b = anchorOf(r, 1), c = anchorOf(r, 2);
        const auto left = squareCorners(a, b);
        // The square from squareCorners(a, b) is kept when its third corner lies on the same side
        // of a -> b as the rectangle's third anchor c; otherwise squareCorners(b, a) builds it on
        // the other side, reordered to start at a and then b.
        if ((sideOf(a, b, left[2]) < 0) == (sideOf(a, b, c) < 0))
            return { left.begin(), left.end() };
        const auto right = squareCorners(b, a);
        return { a, b, right[3], right[2] };
    }

} // namespace

ApplyResult setPieOrArc(ApplyContext& context, std::int32_t kind)
{
    return changeBodies(context, ofKinds(kinds::kPie, kinds::kArc), [kind](ItemBody& b) { b.kind = kind; });
}

ApplyResult setSquareOrRectangle(ApplyContext& context, std::int32_t kind)
{
    return applyChange(
        context, { ofKinds(kinds::kSquare, kinds::kRectangle), [kind](ItemRecord& r) {
                      // Only a rectangle turning into a square is rebuilt, and only with at least
                      // three anchors; setting the kind an item already has changes nothing, so
                      // wouldChange leaves it out.
                      if (r.body.kind != kind && kind == kinds::kSquare && r.pointList.size() >= 3)
                          setAnchors(r, squareOnFirstSide(r));
                      r.body.kind = kind;
                  } });
}

ApplyResult setCircleOrEllipse(ApplyContext& context, std::int32_t kind)
{
    return applyChange(context,
        { ofKinds(kinds::kCircle, kinds::kEllipse), [kind](ItemRecord& r) {
             // With fewer than two anchors only the kind changes.
             if (r.body.kind != kind && r.pointList.size() >= 2) {
                 const QPoint centre = anchorOf(r, 0), rim = anchorOf(r, 1);
                 // The ellipse's second half-axis is as long as the first and a quarter turn from
                 // it, so it traces the same circle: centre (0,0) and rim (10,0) give a third
                 // anchor 10 from the centre, at the rim's angle plus pi/2.
                 if (kind == kinds::kEllipse)
                     setAnchors(r,
                         { centre, rim,
                             pointAt(centre, distanceOf(centre, rim), angleOf(centre, rim) + kPi / 2) });
                 else
                     setAnchors(r, { centre, rim });
             }
             r.body.kind = kind;
         } });
}

ApplyResult setSides(ApplyContext& context, std::int32_t sides)
{
    // A side count outside kMinSides..kMaxSides is clamped rather than refused.
    const std::int32_t n = std::clamp(sides, kMinSides, kMaxSides);
    return changeBodies(context, ofKinds(kinds::kStar, kinds::kPolygon), [n](ItemBody& b) { b.sides = n; });
}

ApplyResult setShapeVariant(ApplyContext& context, std::int32_t variant)
{
    // A variant outside kOpen..kSolid is clamped to the nearer end.
    const std::int32_t v = std::clamp(variant, kinds::kOpen, kinds::kSolid);
    return applyChange(context, { ofKinds(kinds::kSpline, kinds::kCurve), [v](ItemRecord& r) {
                                     r.body.shapeVariant = v;
                                     // A closed curve's ends bend into each other; an open one's point at
                                     // their neighbours.
                                     if (r.body.kind == kinds::kCurve)
                                         placeControlPoints(r);
                                 } });
}

} // namespace apply
