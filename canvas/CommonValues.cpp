/*
 * Works out the property values that the selected items share, so an item page can show either one
 * value or a mixed marker. commonValues walks the list once and skips unselected items and kinds
 * that isDrawnItem rejects. It counts the rest and hands each to a Walk, whose Shared members keep
 * the first value of each property and note any later difference. The properties an item feeds
 * depend on its kind: text lines feed the text set, clips the clip adjustments, and other kinds
 * fill, outline and pattern. At the end each Shared becomes its value or its mixed marker; pattern
 * and clip adjustments become empty instead.
 */
#include "canvas/CommonValues.h"

#include "base/Rounding.h"
#include "model/ItemKinds.h"
#include "model/ItemList.h"
#include "model/ItemRecord.h"
#include "model/PatternDefinitions.h"

#include <algorithm>

namespace {

// One property while the items are walked: the first value seen, and whether
// a later one differed.
template <typename T> struct Shared {
    std::optional<T> value;
    bool differs = false;

    // The first call stores v. Later calls compare only against that first value, and once differs
    // is set it stays set. Equal defaults to ==, while doubles use sameDouble and font names
    // ignore case.
    template <typename Equal = std::equal_to<T>> void take(const T& v, Equal equal = {})
    {
        if (!value)
            value = v;
        else if (!equal(*value, v))
            differs = true;
    }
    // A property that no item had (value empty) also yields the marker, the same as a
    // disagreement.
    T orMarker(const T& marker) const { return value && !differs ? *value : marker; }
    // Empty both when no item had the property and when items differed, so callers cannot tell
    // these cases apart.
    std::optional<T> orNone() const { return differs ? std::nullopt : value; }
};

// Compares through nearlyEqual rather than ==, for weights, directions and pattern lengths.
bool sameDouble(double a, double b)
{
    return nearlyEqual(a, b);
}

LinePatternValue patternOf(const ItemList& items, const ItemRecord& item)
{
    const std::int32_t pattern = item.body.pattern;
    // A non-negative pattern is a built-in number and is returned as it is. A negative one names a
    // user's definition record, and the raw number is kept when no such record is found.
    if (pattern >= 0)
        return { pattern, {} };
    const ItemRecord* definition = findPatternDefinition(items, pattern);
    if (!definition)
        return { pattern, {} };
    // The stored count is clamped to 0..kPatternMaxLengths. Each length is a double placed 8 bytes
    // after the one before.
    const int count = std::clamp(
        readAt<std::int32_t>(definition->bytes, overlay::kPatternCount), 0, overlay::kPatternMaxLengths);
    // builtIn -1 marks a user's pattern, so two drawings' definitions with the same lengths
    // compare equal whatever their record numbers.
    LinePatternValue value { -1, {} };
    for (int i = 0; i < count; ++i)
        value.lengths.push_back(readAt<double>(definition->bytes, overlay::kPatternLengths + 8 * i));
    return value;
}

// Holds one Shared per property; take routes each item's fields to the ones its kind has.
struct Walk {
    Shared<std::int32_t> kind, lineColor, color, fillColor, surface, elevation, fade, lightness, sides,
        variant;
    Shared<double> lineWeight, outlineWeight, direction;
    Shared<LinePatternValue> pattern;
    Shared<std::int32_t> textColor, charSet, fontSize, fontWeight, italic, underline, strikeOut,
        justification, textAngle, presetTextAngle;
    Shared<QString> fontName;
    Shared<std::int32_t> saturation, contrast, clipLightness;

    void take(const ItemList& items, const ItemRecord& r)
    {
        const ItemBody& b = r.body;
        const bool text = b.kind == kinds::kText, clip = b.kind == kinds::kClip;
        kind.take(b.kind);
        // color is the colour shown for a mixed-kind selection: text colour for a text line and
        // line colour for anything else. So a text line and a line of the same colour agree.
        color.take(text ? b.textColor : b.lineColor);
        surface.take(b.surface);
        elevation.take(b.shadowElevation);
        fade.take(b.shadowFade);
        lightness.take(b.shadowLightness);
        // Text lines have no line colour or weight. Clips have them (their frame) but, as the next
        // test shows, no fill, outline or pattern.
        if (!text) {
            lineColor.take(b.lineColor);
            lineWeight.take(b.lineWeight, sameDouble);
        }
        if (!text && !clip) {
            fillColor.take(b.fillColor);
            outlineWeight.take(b.outlineWeight, sameDouble);
            pattern.take(patternOf(items, r));
        }
        if (b.kind == kinds::kLine)
            direction.take(b.direction, sameDouble);
        if (b.kind == kinds::kStar || b.kind == kinds::kPolygon)
            sides.take(b.sides);
        if (b.kind == kinds::kSpline || b.kind == kinds::kCurve)
            variant.take(b.shapeVariant);
        if (text)
            takeText(r);
        if (clip) {
            saturation.take(b.saturation);
            contrast.take(b.contrast);
            clipLightness.take(b.lightness);
        }
    }

    void takeText(const ItemRecord& r)
    {
        const ItemBody& b = r.body;
        textColor.take(b.textColor);
        // Font names compare case-insensitively, so names differing only in case count as one
        // font.
        fontName.take(QString::fromStdString(fontNameOf(&r)),
            [](const QString& x, const QString& y) { return x.compare(y, Qt::CaseInsensitive) == 0; });
        charSet.take(b.charSet);
        fontSize.take(b.fontSize);
        fontWeight.take(b.fontWeight);
        italic.take(b.italic);
        underline.take(b.underline);
        strikeOut.take(b.strikeOut);
        justification.take(b.justification);
        textAngle.take(b.textAngle);
        presetTextAngle.take(b.presetTextAngle);
    }
};

} // namespace

bool LinePatternValue::operator==(const LinePatternValue& other) const
{
    // Lengths are compared one by one with sameDouble; the four-iterator std::equal also returns
    // false when the counts differ.
    return builtIn == other.builtIn
        && std::equal(lengths.begin(), lengths.end(), other.lengths.begin(), other.lengths.end(), sameDouble);
}

CommonValues commonValues(const ItemList& items)
{
    Walk walk;
    CommonValues c;
    for (const ItemRecord& r : items) {
        // Unselected items and kinds that isDrawnItem rejects add nothing, not even to count.
        if (!isSelected(&r) || !kinds::isDrawnItem(r.body.kind))
            continue;
        ++c.count;
        c.hasText = c.hasText || r.body.kind == kinds::kText;
        c.hasClip = c.hasClip || r.body.kind == kinds::kClip;
        c.hasLineOrShape = c.hasLineOrShape || r.body.kind == kinds::kLine || kinds::isShape(r.body.kind);
        walk.take(items, r);
    }
    // A property that no counted item had also ends as its marker. For example, a selection of
    // only text lines leaves fillColor at kFill.
    c.kind = walk.kind.orMarker(mixed::kInteger);
    c.lineColor = walk.lineColor.orMarker(mixed::kColor);
    c.lineWeight = walk.lineWeight.orMarker(mixed::kWeight);
    c.color = walk.color.orMarker(mixed::kColor);
    c.fillColor = walk.fillColor.orMarker(mixed::kFill);
    c.outlineWeight = walk.outlineWeight.orMarker(mixed::kWeight);
    c.pattern = walk.pattern.orNone();
    c.direction = walk.direction.orMarker(mixed::kDirection);
    c.surface = walk.surface.orMarker(mixed::kInteger);
    c.shadowElevation = walk.elevation.orMarker(mixed::kInteger);
    c.shadowFade = walk.fade.orMarker(mixed::kInteger);
    c.shadowLightness = walk.lightness.orMarker(mixed::kInteger);
    c.sides = walk.sides.orMarker(mixed::kInteger);
    c.shapeVariant = walk.variant.orMarker(mixed::kInteger);
    c.textColor = walk.textColor.orMarker(mixed::kColor);
    // For font names the empty string is the mixed marker.
    c.fontName = walk.fontName.orMarker(QString());
    c.charSet = walk.charSet.orMarker(mixed::kInteger);
    c.fontSize = walk.fontSize.orMarker(mixed::kInteger);
    c.fontWeight = walk.fontWeight.orMarker(mixed::kInteger);
    c.italic = walk.italic.orMarker(mixed::kInteger);
    c.underline = walk.underline.orMarker(mixed::kInteger);
    c.strikeOut = walk.strikeOut.orMarker(mixed::kInteger);
    c.justification = walk.justification.orMarker(mixed::kInteger);
    c.textAngle = walk.textAngle.orMarker(mixed::kInteger);
    c.presetTextAngle = walk.presetTextAngle.orMarker(mixed::kPresetAngle);
    // Clip adjustments become empty rather than taking a marker, since every integer is a possible
    // adjustment.
    c.saturation = walk.saturation.orNone();
    c.contrast = walk.contrast.orNone();
    c.lightness = walk.clipLightness.orNone();
    return c;
}
