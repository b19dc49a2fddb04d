/*
 * Moves the grid and snap options between a drawing's header and the defaults_t working copy the
 * options page edits. gridOptionsOfDrawing fills the copy from the header, and readDensityTexts
 * turns the edited density texts into numbers. writeGridOptions then compares the copy with the
 * header and writes it back only when something differs, reporting which densities changed so
 * their gridlines can be remade.
 */
#include "canvas/GridOptions.h"

#include "base/Rounding.h"
#include "model/DrawingHeader.h"
#include "model/ItemBody.h"
#include "settings/MeasureParsing.h"

#include <QLocale>

namespace {

void readDensity(double& number, const QString& text)
{
    // A failed parse, or a zero or negative value, leaves the number as it was.
    const MeasureResult r = parseMeasure(text);
    if (r.ok && r.value > 0)
        number = r.value;
}

} // namespace

QString optionNumberText(double value)
{
    QLocale locale = QLocale::system();
    // Group separators are left out, so a thousand shows as "1000" with no thousands mark.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The 'g' format with 15 digits shows 0.1 as "0.1" and 10 as "10", with no trailing zeros.
    return locale.toString(value, 'g', 15);
}

defaults_t gridOptionsOfDrawing(const defaults_t& defaults, const HeaderBody& h)
{
    defaults_t o = defaults;
    o.units = h.units;
    o.pixelsPerUnitX = h.pixelsPerUnitX;
    o.pixelsPerUnitY = h.pixelsPerUnitY;
    o.angleUnits = h.angleUnits;
    o.showGridX = h.showGridX;
    o.showAnchorsX = h.showAnchorsX;
    o.snapX = h.snapX;
    o.showGridY = h.showGridY;
    o.showAnchorsY = h.showAnchorsY;
    o.snapY = h.snapY;
    // Only the record of the drawing's units takes its canvas and densities; the other units'
    // records keep the defaults.
    defaultsRec_t& r = o.valuesFor(h.units);
    r.canvasLeft = h.canvasLeft;
    r.canvasTop = h.canvasTop;
    r.canvasWidth = h.canvasWidth;
    r.canvasHeight = h.canvasHeight;
    r.gridDensityX = h.gridDensityX;
    r.gridDensityY = h.gridDensityY;
    r.canvasText = { optionNumberText(h.canvasLeft), optionNumberText(h.canvasTop),
        optionNumberText(h.canvasWidth), optionNumberText(h.canvasHeight) };
    r.gridDensityXText = optionNumberText(h.gridDensityX);
    r.gridDensityYText = optionNumberText(h.gridDensityY);
    return o;
}

void readDensityTexts(defaults_t& o)
{
    // All three units' records are read, not just the one for the current units.
    for (defaultsRec_t* r : { &o.pixels, &o.millimetres, &o.inches }) {
        readDensity(r->gridDensityX, r->gridDensityXText);
        readDensity(r->gridDensityY, r->gridDensityYText);
    }
}

GridOptionsChange writeGridOptions(const defaults_t& o, HeaderBody& h)
{
    const defaultsRec_t& r = o.valuesFor(o.units);
    // A change of units or pixels per unit marks both densities as changed, because the pixel step
    // of every gridline depends on them.
    const bool unitsChanged = h.units != o.units || !nearlyEqual(h.pixelsPerUnitX, o.pixelsPerUnitX)
        || !nearlyEqual(h.pixelsPerUnitY, o.pixelsPerUnitY);
    const bool densityX = unitsChanged || !nearlyEqual(h.gridDensityX, r.gridDensityX);
    const bool densityY = unitsChanged || !nearlyEqual(h.gridDensityY, r.gridDensityY);
    const bool canvasChanged = !nearlyEqual(h.canvasLeft, r.canvasLeft) || !nearlyEqual(h.canvasTop, r.canvasTop)
        || !nearlyEqual(h.canvasWidth, r.canvasWidth) || !nearlyEqual(h.canvasHeight, r.canvasHeight);
    const bool switchesChanged = h.showGridX != o.showGridX || h.showAnchorsX != o.showAnchorsX
        || h.snapX != o.snapX || h.showGridY != o.showGridY || h.showAnchorsY != o.showAnchorsY
        || h.snapY != o.snapY;
    GridOptionsChange change;
    change.densities = choiceOf(densityX, densityY);
    // A change of angle units alone counts as a change, but it remakes no gridlines.
    change.any = unitsChanged || densityX || densityY || canvasChanged || switchesChanged
        || h.angleUnits != o.angleUnits;
    // With nothing changed, the header is left untouched and its screen extent is not recomputed.
    if (!change.any)
        return change;
    h.units = o.units;
    h.pixelsPerUnitX = o.pixelsPerUnitX;
    h.pixelsPerUnitY = o.pixelsPerUnitY;
    h.angleUnits = o.angleUnits;
    h.canvasLeft = r.canvasLeft;
    h.canvasTop = r.canvasTop;
    h.canvasWidth = r.canvasWidth;
    h.canvasHeight = r.canvasHeight;
    h.gridDensityX = r.gridDensityX;
    h.gridDensityY = r.gridDensityY;
    h.showGridX = o.showGridX;
    h.showAnchorsX = o.showAnchorsX;
    h.snapX = o.snapX;
    h.showGridY = o.showGridY;
    h.showAnchorsY = o.showAnchorsY;
    h.snapY = o.snapY;
    // The screen extent is recomputed last, after the new canvas rectangle is in the header.
    recomputeScreenExtent(h);
    return change;
}
