#include "settings/NewFileDefaults.h"

#include "output/PageMeasure.h"
#include "settings/MeasureParsing.h"
#include "settings/Preferences.h"

#include <cmath>

namespace {

// The canvas texts are read back with the settings' own reader at the next
// start, which knows no inch fractions such as "8 1/2": such a text is kept
// as its number, so the canvas survives the restart.
QString storableText(const QString& typed, double value)
{
    const MeasureResult m = parseMeasure(typed);
    if (m.ok && std::abs(m.value - value) < 0.0001)
        return typed;
    return formatStoredFloat(value);
}

} // namespace

void applyNewFileDefaults(Preferences& preferences, const pagesetArr_t& setups, int designType)
{
    if (!designtypes::isValid(designType))
        return;
    preferences.pageSetups = setups;
    preferences.defaultDesignType = designType;
    const pageset_t& setup = pageSetupOf(setups, designType);
    const int units = setup.units;
    if (units < 1 || units > 3)
        return;
    defaults_t& d = preferences.defaults;
    d.units = units;
    d.pixelsPerUnitX = preferences.pixelsPerUnitX(units);
    d.pixelsPerUnitY = preferences.pixelsPerUnitY(units);
    const miry_t& m = setup.current();
    const PageMeasure width = parsePageMeasure(m.paperWidth, units);
    const PageMeasure height = parsePageMeasure(m.paperHeight, units);
    if (!width.ok || !height.ok)
        return;
    defaultsRec_t& canvas = d.valuesFor(units);
    canvas.canvasText.width = storableText(m.paperWidth, width.value);
    canvas.canvasText.height = storableText(m.paperHeight, height.value);
    canvas.canvasWidth = width.value;
    canvas.canvasHeight = height.value;
}
