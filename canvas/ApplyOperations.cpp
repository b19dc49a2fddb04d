/*
 * Holds the setters behind the apply commands. Each one hands changeBodies a filter (anyItem or
 * ofKind) and a lambda that writes one or more ItemBody fields, then returns that call's
 * ApplyResult. Frame weight, frame colour, clip shadow and clip adjustments reach only clip items,
 * the text shadow only text items, and the direction only lines. The custom pattern setter first
 * checks the selection and then goes through setLinePattern.
 */
#include "canvas/ApplyParts.h"

#include "base/Rounding.h"
#include "canvas/ToolPattern.h"
#include "model/ItemList.h"
#include "settings/Preferences.h"

#include <algorithm>

namespace apply {

using namespace parts;

namespace {

    // Shared by the three shadow setters, so elevation, fade and lightness always change together.
    void setShadowOf(ItemBody& b, const ShadowPreset& shadow)
    {
        b.shadowElevation = shadow.elevation;
        b.shadowFade = shadow.fade;
        b.shadowLightness = shadow.lightness;
    }

} // namespace

ApplyResult setLineColor(ApplyContext& context, std::int32_t color)
{
    return changeBodies(context, anyItem, [color](ItemBody& b) { b.lineColor = color; });
}

ApplyResult setFrameColor(ApplyContext& context, std::int32_t color)
{
    // A clip's frame colour is kept in lineColor, and only clip items are touched.
    return changeBodies(context, ofKind(kinds::kClip), [color](ItemBody& b) { b.lineColor = color; });
}

ApplyResult setLineAndTextColor(ApplyContext& context, std::int32_t color)
{
    return changeBodies(context, anyItem, [color](ItemBody& b) {
        // Text items take the colour both as line colour and as text colour; every other kind
        // takes only the line colour.
        b.lineColor = color;
        if (b.kind == kinds::kText)
            b.textColor = color;
    });
}

ApplyResult setSurface(ApplyContext& context, std::int32_t surface)
{
    // Clamped before narrowing so the byte cannot wrap: 300 becomes 255 and -5 becomes 0.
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
        // A weight at or near zero turns the frame off, and any other weight turns it on; 0.3 mm
        // gives frameOn 1.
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
    // With no selected item that qualifies, the result is a default ApplyResult and the pattern
    // never reaches customPatternId.
    if (!any)
        return {};
    return setLinePattern(context, customPatternId(context.items, pattern));
}

ApplyResult setDirection(ApplyContext& context, double degrees)
{
    return changeBodies(context, ofKind(kinds::kLine), [degrees](ItemBody& b) {
        b.direction = degrees;
        // A negative angle is stored but leaves the second end where it is; an angle of 0 or more
        // also turns that end to the angle in radians.
        if (degrees >= 0)
            turnSecondEnd(b, radiansOf(degrees));
    });
}

} // namespace apply
