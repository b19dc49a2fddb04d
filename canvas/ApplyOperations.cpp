#include "canvas/ApplyOperations.h"

#include "base/Rounding.h"
#include "canvas/TextAnchor.h"
#include "canvas/ToolPattern.h"
#include "model/ItemKinds.h"
#include "model/ItemList.h"
#include "render/Geometry.h"
#include "render/ShapeConstruction.h"
#include "render/ShapeOutline.h"
#include "settings/Preferences.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace apply {

namespace {

    constexpr double kPi = std::numbers::pi;

    using Concerns = std::function<bool(const ItemRecord&)>;
    using BodyChange = std::function<void(ItemBody&)>;

    bool anyItem(const ItemRecord& r) { return kinds::isDrawnItem(r.body.kind); }

    Concerns ofKinds(std::int32_t a, std::int32_t b)
    {
        return [a, b](const ItemRecord& r) { return r.body.kind == a || r.body.kind == b; };
    }
    Concerns ofKind(std::int32_t kind) { return ofKinds(kind, kind); }

    ApplyResult changeBodies(ApplyContext& context, Concerns concerns, BodyChange change)
    {
        return applyChange(context, { std::move(concerns), [change](ItemRecord& r) { change(r.body); } });
    }

    // A change of a text's font, which its baseline follows.
    ApplyResult changeFonts(ApplyContext& context, BodyChange change)
    {
        const ScreenMetrics screen = context.screen;
        return applyChange(context,
            { ofKind(kinds::kText),
                [change, screen](ItemRecord& r) {
                    changeTextFont(r, screen, [&change](ItemRecord& t) { change(t.body); });
                } });
    }

    void setShadowOf(ItemBody& b, const ShadowPreset& shadow)
    {
        b.shadowElevation = shadow.elevation;
        b.shadowFade = shadow.fade;
        b.shadowLightness = shadow.lightness;
    }

    QPoint anchorOf(const ItemRecord& r, std::size_t i) { return { r.pointList[i].x(0), r.pointList[i].y(0) }; }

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
        return double(b.x() - a.x()) * (p.y() - a.y()) - double(b.y() - a.y()) * (p.x() - a.x());
    }

    // The square on the first side of a rectangle, on the side where the
    // rectangle lies.
    std::vector<QPoint> squareOnFirstSide(const ItemRecord& r)
    {
        const QPoint a = anchorOf(r, 0), b = anchorOf(r, 1), c = anchorOf(r, 2);
        const auto left = squareCorners(a, b);
        if ((sideOf(a, b, left[2]) < 0) == (sideOf(a, b, c) < 0))
            return { left.begin(), left.end() };
        const auto right = squareCorners(b, a);
        return { a, b, right[3], right[2] };
    }

    // Turns the segment's second end round its first, keeping its length.
    void turnSecondEnd(ItemBody& b, double radians)
    {
        const QPoint s(b.x1, b.y1);
        const QPoint e = pointAt(s, distanceOf(s, QPoint(b.x2, b.y2)), radians);
        b.x2 = e.x();
        b.y2 = e.y();
    }

    double radiansOf(double degrees) { return degrees * kPi / 180.0; }

} // namespace

ApplyResult setPieOrArc(ApplyContext& context, std::int32_t kind)
{
    return changeBodies(context, ofKinds(kinds::kPie, kinds::kArc), [kind](ItemBody& b) { b.kind = kind; });
}

ApplyResult setSquareOrRectangle(ApplyContext& context, std::int32_t kind)
{
    return applyChange(context,
        { ofKinds(kinds::kSquare, kinds::kRectangle),
            [kind](ItemRecord& r) {
                if (r.body.kind != kind && kind == kinds::kSquare && r.pointList.size() >= 3)
                    setAnchors(r, squareOnFirstSide(r));
                r.body.kind = kind;
            } });
}

ApplyResult setCircleOrEllipse(ApplyContext& context, std::int32_t kind)
{
    return applyChange(context,
        { ofKinds(kinds::kCircle, kinds::kEllipse),
            [kind](ItemRecord& r) {
                if (r.body.kind != kind && r.pointList.size() >= 2) {
                    const QPoint centre = anchorOf(r, 0), rim = anchorOf(r, 1);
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
    const std::int32_t n = std::clamp(sides, kMinSides, kMaxSides);
    return changeBodies(context, ofKinds(kinds::kStar, kinds::kPolygon), [n](ItemBody& b) { b.sides = n; });
}

ApplyResult setShapeVariant(ApplyContext& context, std::int32_t variant)
{
    const std::int32_t v = std::clamp(variant, kinds::kOpen, kinds::kSolid);
    return applyChange(context,
        { ofKinds(kinds::kSpline, kinds::kCurve),
            [v](ItemRecord& r) {
                r.body.shapeVariant = v;
                // A closed curve's ends bend into each other; an open one's point at their neighbours.
                if (r.body.kind == kinds::kCurve)
                    placeControlPoints(r);
            } });
}

ApplyResult setLineColor(ApplyContext& context, std::int32_t color)
{
    return changeBodies(context, anyItem, [color](ItemBody& b) { b.lineColor = color; });
}

ApplyResult setFrameColor(ApplyContext& context, std::int32_t color)
{
    return changeBodies(context, ofKind(kinds::kClip), [color](ItemBody& b) { b.lineColor = color; });
}

ApplyResult setLineAndTextColor(ApplyContext& context, std::int32_t color)
{
    return changeBodies(context, anyItem, [color](ItemBody& b) {
        b.lineColor = color;
        if (b.kind == kinds::kText)
            b.textColor = color;
    });
}

ApplyResult setSurface(ApplyContext& context, std::int32_t surface)
{
    const auto value = std::uint8_t(std::clamp(surface, 0, 255));
    return changeBodies(context, anyItem, [value](ItemBody& b) { b.surface = value; });
}

ApplyResult setFillColor(ApplyContext& context, std::int32_t fill)
{
    return changeBodies(context, anyItem, [fill](ItemBody& b) { b.fillColor = fill; });
}

ApplyResult setLineWeight(ApplyContext& context, double weightMm)
{
    return changeBodies(context, anyItem, [weightMm](ItemBody& b) { b.lineWeight = weightMm; });
}

ApplyResult setOutlineWeight(ApplyContext& context, double weightMm)
{
    return changeBodies(context, anyItem, [weightMm](ItemBody& b) { b.outlineWeight = weightMm; });
}

ApplyResult setShadow(ApplyContext& context, const ShadowPreset& shadow)
{
    return changeBodies(context, anyItem, [shadow](ItemBody& b) { setShadowOf(b, shadow); });
}

ApplyResult setClipShadow(ApplyContext& context, const ShadowPreset& shadow)
{
    return changeBodies(context, ofKind(kinds::kClip), [shadow](ItemBody& b) { setShadowOf(b, shadow); });
}

ApplyResult setTextShadow(ApplyContext& context, const ShadowPreset& shadow)
{
    return changeBodies(context, ofKind(kinds::kText), [shadow](ItemBody& b) { setShadowOf(b, shadow); });
}

ApplyResult setFrameWeight(ApplyContext& context, double weightMm)
{
    return changeBodies(context, ofKind(kinds::kClip), [weightMm](ItemBody& b) {
        b.lineWeight = weightMm;
        b.frameOn = nearlyEqual(weightMm, 0.0) ? 0 : 1;
    });
}

ApplyResult setClipAdjustments(
    ApplyContext& context, std::int32_t saturation, std::int32_t contrast, std::int32_t lightness)
{
    return changeBodies(context, ofKind(kinds::kClip), [=](ItemBody& b) {
        b.saturation = saturation;
        b.contrast = contrast;
        b.lightness = lightness;
    });
}

ApplyResult setLinePattern(ApplyContext& context, std::int32_t pattern)
{
    return changeBodies(context, anyItem, [pattern](ItemBody& b) { b.pattern = pattern; });
}

ApplyResult setCustomLinePattern(ApplyContext& context, const custPatternRec_t& pattern)
{
    // Only a selection with something to change takes the definition in.
    bool any = false;
    for (const ItemRecord& r : context.items)
        any = any || (isSelected(&r) && anyItem(r));
    if (!any)
        return {};
    return setLinePattern(context, customPatternId(context.items, pattern));
}

ApplyResult setDirection(ApplyContext& context, double degrees)
{
    return changeBodies(context, ofKind(kinds::kLine), [degrees](ItemBody& b) {
        b.direction = degrees;
        if (degrees >= 0)
            turnSecondEnd(b, radiansOf(degrees));
    });
}

ApplyResult setTextColor(ApplyContext& context, std::int32_t color)
{
    return changeBodies(context, ofKind(kinds::kText), [color](ItemBody& b) { b.textColor = color; });
}

ApplyResult setFontName(ApplyContext& context, const QString& name)
{
    const std::string stored = name.toStdString();
    return applyChange(context,
        { ofKind(kinds::kText),
            [stored, screen = context.screen](ItemRecord& r) {
                changeTextFont(r, screen, [&stored](ItemRecord& t) { ::setFontName(&t, stored); });
            } });
}

ApplyResult setCharSet(ApplyContext& context, std::int32_t charSet)
{
    return changeFonts(context, [charSet](ItemBody& b) { b.charSet = charSet; });
}

ApplyResult setFontSize(ApplyContext& context, std::int32_t points)
{
    return changeFonts(context, [points](ItemBody& b) { b.fontSize = points; });
}

ApplyResult setFontWeight(ApplyContext& context, std::int32_t weight)
{
    return changeFonts(context, [weight](ItemBody& b) { b.fontWeight = weight; });
}

ApplyResult setFontStyle(ApplyContext& context, FontStyle style, std::int32_t value)
{
    const auto byte = std::uint8_t(std::clamp(value, 0, 255));
    return changeFonts(context, [style, byte](ItemBody& b) {
        switch (style) {
        case FontStyle::Italic:
            b.italic = byte;
            break;
        case FontStyle::Underline:
            b.underline = byte;
            break;
        case FontStyle::StrikeOut:
            b.strikeOut = byte;
            break;
        case FontStyle::Justification:
            b.justification = byte;
            break;
        }
    });
}

ApplyResult setTextAngle(ApplyContext& context, double degrees)
{
    return changeBodies(context, ofKind(kinds::kText), [degrees](ItemBody& b) {
        if (degrees < 0) {
            b.presetTextAngle = -1;
            return;
        }
        const std::int32_t tenths = ((roundEven(degrees * 10.0) % 3600) + 3600) % 3600;
        b.presetTextAngle = ((roundEven(degrees) % 360) + 360) % 360;
        b.textAngle = tenths;
        turnSecondEnd(b, radiansOf(tenths / 10.0));
    });
}

} // namespace apply
