/*
 * Turns the typed texts of named-list entries into numbers. Weights and pattern lengths go through
 * weightFromValue, which gives both millimetres and whole screen pixels from one value. Angles are
 * wrapped by wrapDegrees, and font sizes are read as plain integers. Each converter reads its text
 * with parseMeasure, writes into the entry it is given, and returns false when the entry must not
 * be taken.
 */
#include "settings/ListConversions.h"

#include "base/Rounding.h"
#include "settings/MeasureParsing.h"

#include <cmath>
#include <numbers>

namespace {

struct Weight {
    double mm = 0.0;
    std::int32_t pixels = 0;
};

// Takes the value's magnitude, then derives the other measure. For units 1 the pixels are rounded
// first and mm derived from them, so 3.4 at 4 px/mm gives 3 px and 0.75 mm. Units 2 and 3 go to mm
// first and then to rounded pixels, so 1 inch gives 25.4 mm and, at 4 px/mm, 101.6 rounded to 102
// px.
bool weightFromValue(double v, int units, double pixelsPerMmX, Weight& out)
{
    v = std::fabs(v);
    switch (units) {
    case 1:
        out.pixels = roundEven(v);
        out.mm = out.pixels / pixelsPerMmX;
        return true;
    case 2:
        out.mm = v;
        out.pixels = roundEven(v * pixelsPerMmX);
        return true;
    case 3:
        out.mm = v * 25.4;
        out.pixels = roundEven(out.mm * pixelsPerMmX);
        return true;
    default:
        return false;
    }
}

// Brings an angle into [0, 360) from below and (0, 360] from above, as adding
// or subtracting whole turns would, but in constant time for any magnitude.
double wrapDegrees(double v)
{
    if (v < 0.0) {
        v = std::fmod(v, 360.0);
        if (v < 0.0)
            v += 360.0;
        return v + 0.0; // -0 becomes 0
    }
    // For example, 725 gives 5, while 720 gives 360 rather than 0, which keeps the upper bound
    // closed.
    if (v > 360.0) {
        v = std::fmod(v, 360.0);
        return v == 0.0 ? 360.0 : v;
    }
    return v;
}

} // namespace

bool convertWeight(custThicknessRec_t& entry, double pixelsPerMmX)
{
    const MeasureResult m = parseMeasure(entry.text);
    if (!m.ok || m.value == 0.0)
        return false;
    Weight w;
    if (!weightFromValue(m.value, entry.units, pixelsPerMmX, w))
        return false;
    entry.weight = w.mm;
    entry.pixels = w.pixels;
    return true;
}

bool convertPattern(custPatternRec_t& entry, double pixelsPerMmX)
{
    entry.lengths.fill(0.0);
    entry.pixels.fill(0);
    entry.count = 0;
    if (entry.units < 1 || entry.units > 3)
        return false;
    bool leading = true;
    for (int i = 0; i < custPatternRec_t::kLengths; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const MeasureResult m = parseMeasure(entry.texts[n]);
        if (!m.ok) {
            leading = false;
            continue;
        }
        if (i == 0 && m.value == 0.0)
            return false;
        Weight w;
        // The units were checked above, so the result of weightFromValue is not needed here.
        weightFromValue(m.value, entry.units, pixelsPerMmX, w);
        entry.lengths[n] = w.mm;
        entry.pixels[n] = w.pixels;
        // Counting stops at the first unreadable or zero length: texts reading 4, 2, 0, 3 give
        // count 2, though all four lengths are still stored.
        leading = leading && m.value != 0.0;
        if (leading)
            ++entry.count;
    }
    // A first text that does not read leaves lengths[0] at the cleared 0, so this test rejects
    // that case as well.
    return entry.lengths[0] > 0.0 && entry.lengths[1] > 0.0;
}

bool convertDirection(custDirectionRec_t& entry)
{
    const MeasureResult m = parseMeasure(entry.text);
    if (!m.ok)
        return false;
    double v = m.value;
    // Radians are turned to degrees before wrapping, so -1.5708 becomes about -90 and then about
    // 270.
    if (entry.units == 2)
        v = v * 180.0 / std::numbers::pi;
    else if (entry.units != 1)
        return false;
    entry.value = wrapDegrees(v);
    return true;
}

bool convertFontSize(custDirectionRec_t& entry)
{
    bool ok = false;
    const int size = entry.text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    entry.value = std::abs(static_cast<double>(size));
    return true;
}
