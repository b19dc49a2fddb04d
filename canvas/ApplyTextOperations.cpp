/*
 * Apply operations for text lines. The colour and the angle are set straight on the body. Every
 * font change (name, character set, size, weight, style) goes through changeTextFont, which is
 * handed the record, the screen metrics and the setter, so that the baseline follows the new
 * width. applyChange runs each setter once on a scratch copy and once on the recorded copy, so a
 * setter must give the same result both times.
 */
#include "canvas/ApplyParts.h"

#include "base/Rounding.h"
#include "canvas/TextAnchor.h"
#include "model/ItemList.h"

#include <algorithm>

namespace apply {

using namespace parts;

namespace {

    // A change of a text's font, which its baseline follows.
    ApplyResult changeFonts(ApplyContext& context, BodyChange change)
    {
        // The setter captures a copy of the screen metrics, which changeTextFont takes along with
        // the record.
        const ScreenMetrics screen = context.screen;
        return applyChange(context, { ofKind(kinds::kText), [change, screen](ItemRecord& r) {
                                         changeTextFont(
                                             r, screen, [&change](ItemRecord& t) { change(t.body); });
                                     } });
    }

} // namespace

ApplyResult setTextColor(ApplyContext& context, std::int32_t color)
{
    return changeBodies(context, ofKind(kinds::kText), [color](ItemBody& b) { b.textColor = color; });
}

ApplyResult setFontName(ApplyContext& context, const QString& name)
{
    // The name is converted once, outside the setter that runs for the trial and for each recorded
    // copy.
    const std::string stored = name.toStdString();
    return applyChange(context, { ofKind(kinds::kText), [stored, screen = context.screen](ItemRecord& r) {
                                     changeTextFont(
                                         r, screen, [&stored](ItemRecord& t) { ::setFontName(&t, stored); });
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
    // Values outside 0..255 are clamped into the byte the body stores: 300 becomes 255, -1 becomes
    // 0.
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
            // -1 marks any angle; textAngle and the baseline keep their values.
            b.presetTextAngle = -1;
            return;
        }
        // The drawn angle is kept in tenths and the preset in whole degrees, each wrapped into one
        // turn: 370.2 gives 3702 tenths, wrapped to 102, and a preset of 370, wrapped to 10.
        const std::int32_t tenths = ((roundEven(degrees * 10.0) % 3600) + 3600) % 3600;
        b.presetTextAngle = ((roundEven(degrees) % 360) + 360) % 360;
        b.textAngle = tenths;
        // The baseline's second end is turned round its first to the wrapped angle, and its length
        // is kept.
        turnSecondEnd(b, radiansOf(tenths / 10.0));
    });
}

} // namespace apply
