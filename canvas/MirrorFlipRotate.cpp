#include "canvas/MirrorFlipRotate.h"

#include "base/Rounding.h"
#include "model/ItemKinds.h"
#include "model/ItemList.h"
#include "render/Geometry.h"
#include "render/TextRendering.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace apply {

namespace {

    constexpr double kPi = std::numbers::pi;

    double normalised(double a, double full)
    {
        a = std::fmod(a, full);
        return a < 0 ? a + full : a;
    }

    // The transform of the plane: a mirror about the vertical line x = sx / 2,
    // a flip about the horizontal line y = sy / 2, then quarter turns
    // counter-clockwise (y up) round the middle (sx / 2, sy / 2). Two mirrors
    // or flips give back the very same pixels, and so do four turns, except
    // that a middle half a pixel off in one direction only turns whole pixels
    // onto half ones: the turns then go round the pixel corner before it, and
    // the selection may creep by a pixel.
    struct PlaneMap {
        std::int64_t sx = 0;
        std::int64_t sy = 0;
        bool mirror = false;
        bool flip = false;
        int quarters = 0;

        QPointF map(QPointF p) const
        {
            double x = p.x(), y = p.y();
            if (mirror)
                x = double(sx) - x;
            if (flip)
                y = double(sy) - y;
            // The middle itself when whole pixels turn onto whole pixels
            // round it; else the pixel corner next to it.
            const bool exact = (sx - sy) % 2 == 0;
            const double cx = exact ? double(sx) / 2 : std::floor(double(sx) / 2);
            const double cy = exact ? double(sy) / 2 : std::floor(double(sy) / 2);
            for (int q = 0; q < quarters; ++q) {
                const double dx = x - cx, dy = y - cy;
                x = cx + dy;
                y = cy - dx;
            }
            return { x, y };
        }
        QPoint map(QPoint p) const
        {
            const QPointF m = map(QPointF(p));
            return { clampToInt32(std::llround(m.x())), clampToInt32(std::llround(m.y())) };
        }
        // A direction in radians (y up) as the transform turns it.
        double angle(double a) const
        {
            if (mirror)
                a = kPi - a;
            if (flip)
                a = -a;
            return normalised(a + quarters * kPi / 2, 2 * kPi);
        }
        // A turn in radians: a mirrored or flipped turn goes the other way.
        double turn(double r) const
        {
            if (mirror)
                r = -r;
            if (flip)
                r = -r;
            return normalised(r + quarters * kPi / 2, 2 * kPi);
        }
        // A direction in whole degrees, for preset directions.
        double degrees(double d) const { return normalised(angle(d * kPi / 180.0) * 180.0 / kPi, 360.0); }
        // Whether the transform turns clockwise outlines counter-clockwise.
        bool reverses() const { return mirror != flip; }
    };

    void mapEnds(ItemBody& b, const PlaneMap& plane)
    {
        const QPoint s = plane.map(QPoint(b.x1, b.y1)), e = plane.map(QPoint(b.x2, b.y2));
        b.x1 = s.x();
        b.y1 = s.y();
        b.x2 = e.x();
        b.y2 = e.y();
    }

    // Only curves have control points; other shapes keep theirs unused as they are.
    void mapPoints(ItemRecord& item, const PlaneMap& plane)
    {
        const bool curve = item.body.kind == kinds::kCurve;
        for (PointEntry& p : item.pointList)
            for (int k : { 0, 2, 3 }) {
                if (k != 0 && !curve)
                    continue;
                const QPoint q = plane.map(QPoint(p.x(k), p.y(k)));
                p.set(k, q.x(), q.y());
            }
        // An arc runs counter-clockwise from its second point to the ray of
        // its third: reflected, it runs the other way, so start and end change places.
        const std::int32_t kind = item.body.kind;
        if (plane.reverses() && (kind == kinds::kPie || kind == kinds::kArc) && item.pointList.size() >= 3) {
            const QPoint centre(item.pointList[0].x(0), item.pointList[0].y(0));
            const QPoint start(item.pointList[1].x(0), item.pointList[1].y(0));
            const QPoint end(item.pointList[2].x(0), item.pointList[2].y(0));
            const QPoint newStart = pointAt(centre, distanceOf(centre, start), angleOf(centre, end));
            item.pointList[1].set(0, newStart.x(), newStart.y());
            item.pointList[2].set(0, start.x(), start.y());
        }
        for (PointEntry& p : item.pointList) {
            p.set(1, p.x(0), p.y(0));
            p.set(4, p.x(2), p.y(2));
            p.set(5, p.x(3), p.y(3));
        }
    }

    // A text turns by quarter turns and mirrors its direction, but is never
    // written backwards: its box moves to where the transform takes it.
    void mapText(ItemRecord& item, const PlaneMap& plane, const ScreenMetrics& screen)
    {
        ItemBody& b = item.body;
        QPointF centre;
        for (const QPointF& corner : textBoxCorners(item, screen))
            centre += corner / 4.0;
        const std::int32_t tenths
            = roundEven(plane.turn(b.textAngle / 10.0 * kPi / 180.0) * 1800.0 / kPi) % 3600;
        const double delta = (tenths - b.textAngle) / 10.0 * kPi / 180.0;
        const QPointF to = plane.map(centre);
        auto place = [&](std::int32_t& x, std::int32_t& y) {
            const double dx = x - centre.x(), dy = y - centre.y();
            x = roundEven(to.x() + dx * std::cos(delta) + dy * std::sin(delta));
            y = roundEven(to.y() - dx * std::sin(delta) + dy * std::cos(delta));
        };
        place(b.x1, b.y1);
        place(b.x2, b.y2);
        b.textAngle = tenths;
        if (b.presetTextAngle >= 0)
            b.presetTextAngle = roundEven(tenths / 10.0) % 360;
    }

    // A clip keeps its size and turns about its middle: its middle goes where
    // the transform takes it, its picture mirrors with the mirror and flip.
    void mapClip(ItemBody& b, const PlaneMap& plane)
    {
        if (b.clipShape == 2) {
            mapEnds(b, plane);
        } else {
            const std::int64_t w = std::int64_t(b.x2) - b.x1, h = std::int64_t(b.y2) - b.y1;
            const QPointF middle = plane.map(QPointF((double(b.x1) + b.x2) / 2, (double(b.y1) + b.y2) / 2));
            b.x1 = clampToInt32(std::llround(middle.x() - double(w) / 2));
            b.y1 = clampToInt32(std::llround(middle.y() - double(h) / 2));
            b.x2 = addClamped(b.x1, w);
            b.y2 = addClamped(b.y1, h);
        }
        if (plane.mirror)
            b.clipScaleX = -b.clipScaleX;
        if (plane.flip)
            b.clipScaleY = -b.clipScaleY;
        b.clipRotation = plane.turn(b.clipRotation);
    }

    void mapItem(ItemRecord& item, const PlaneMap& plane, const ScreenMetrics& screen)
    {
        ItemBody& b = item.body;
        if (b.kind == kinds::kText) {
            mapText(item, plane, screen);
        } else if (b.kind == kinds::kClip) {
            mapClip(b, plane);
        } else if (kinds::isShape(b.kind)) {
            mapPoints(item, plane);
        } else {
            mapEnds(b, plane);
            if (b.kind == kinds::kLine && b.direction >= 0)
                b.direction = plane.degrees(b.direction);
            if (b.kind == kinds::kGroupFrame)
                b.lineAngle = plane.turn(b.lineAngle);
        }
    }

    // The lowest and highest corners of the box round the points.
    std::pair<QPointF, QPointF> boxOf(const std::vector<QPointF>& points)
    {
        QPointF low = points.front(), high = low;
        for (const QPointF& p : points) {
            low = QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
            high = QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
        }
        return { low, high };
    }

    // The box an item covers, worked out so that it turns with the item: a
    // round shape by its radius, other shapes by their points (the control
    // points an open curve does not use left out), a turned clip by its
    // turned corners, anything else by its stored box.
    std::pair<QPointF, QPointF> coveredBox(const ItemRecord& item)
    {
        const ItemBody& b = item.body;
        std::vector<QPointF> points;
        const auto anchor
            = [&item](std::size_t i) { return QPointF(item.pointList[i].x(0), item.pointList[i].y(0)); };
        if (kinds::isShape(b.kind) && !item.pointList.empty()) {
            const std::int32_t k = b.kind;
            if (k == kinds::kCircle || k == kinds::kEllipse || k == kinds::kPolygon || k == kinds::kStar) {
                const QPointF centre = anchor(0);
                double radius = 0;
                for (std::size_t i = 1; i < item.pointList.size() && i < 3; ++i)
                    radius = std::max(
                        radius, std::hypot(anchor(i).x() - centre.x(), anchor(i).y() - centre.y()));
                return { centre - QPointF(radius, radius), centre + QPointF(radius, radius) };
            }
            const std::size_t n = item.pointList.size();
            for (std::size_t i = 0; i < n; ++i) {
                const PointEntry& p = item.pointList[i];
                points.push_back(anchor(i));
                if (k == kinds::kCurve && (i + 1 < n || b.shapeVariant != kinds::kOpen)) {
                    points.emplace_back(p.x(2), p.y(2));
                    points.emplace_back(p.x(3), p.y(3));
                }
            }
        } else if (b.kind == kinds::kClip && b.clipShape != 2 && b.clipRotation != 0.0) {
            const QPointF middle((double(b.x1) + b.x2) / 2, (double(b.y1) + b.y2) / 2);
            const double c = std::cos(b.clipRotation), s = std::sin(b.clipRotation);
            for (const QPointF corner :
                { QPointF(b.x1, b.y1), QPointF(b.x2, b.y1), QPointF(b.x2, b.y2), QPointF(b.x1, b.y2) }) {
                const QPointF d = corner - middle;
                points.push_back(middle + QPointF(d.x() * c + d.y() * s, -d.x() * s + d.y() * c));
            }
        } else {
            points = { QPointF(b.minX, b.minY), QPointF(b.maxX, b.maxY) };
        }
        return boxOf(points);
    }

    // Twice the middle of the box of the selected items (group frames,
    // which sit inside their members, left out); false for no selection.
    bool selectionMiddle(const ItemList& items, std::int64_t& sx, std::int64_t& sy)
    {
        std::vector<QPointF> corners;
        for (const ItemRecord& r : items) {
            if (isSelected(&r) && kinds::isDrawnItem(r.body.kind)) {
                const auto [low, high] = coveredBox(r);
                corners.push_back(low);
                corners.push_back(high);
            }
        }
        if (corners.empty())
            return false;
        const auto [low, high] = boxOf(corners);
        sx = std::llround(low.x() + high.x());
        sy = std::llround(low.y() + high.y());
        return true;
    }

} // namespace

ApplyResult mirrorFlipRotate(ApplyContext& context, int mirror, int flip, int turn)
{
    PlaneMap plane;
    plane.mirror = mirror != 0;
    plane.flip = flip != 0;
    plane.quarters = ((-turn % 4) + 4) % 4; // counted counter-clockwise
    if (!selectionMiddle(context.items, plane.sx, plane.sy))
        return {};
    const ScreenMetrics screen = context.screen;
    return applyChange(context,
        { [](const ItemRecord& r) { return kinds::isDrawable(r.body.kind); },
            [plane, screen](ItemRecord& r) { mapItem(r, plane, screen); } });
}

} // namespace apply
