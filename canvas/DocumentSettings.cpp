/*
 * Turns the user's preferences into a new drawing's settings and holds small window settings.
 * newDrawingDefaults copies the defaults for the chosen units into a NewDrawingDefaults.
 * setUpNewHeader writes those into a new header record, sets the paper size by units and zeroes
 * the card layout. It then applies the stored page setup when the design type is valid.
 */
#include "canvas/DocumentSettings.h"

#include "model/DrawingHeader.h"
#include "model/ItemBody.h"
#include "model/ItemRecord.h"
#include "output/ApplyPageSetup.h"
#include "settings/Preferences.h"

#include <QDir>

#include <algorithm>

namespace documentsettings {

NewDrawingDefaults newDrawingDefaults(const Preferences& p)
{
    const defaults_t& d = p.defaults;
    // Grid density and canvas extent are stored for each unit, so the record for the default units
    // is picked.
    const defaultsRec_t& r = d.valuesFor(d.units);
    NewDrawingDefaults n;
    n.units = d.units;
    n.angleUnits = d.angleUnits;
    n.gridDensityX = r.gridDensityX;
    n.gridDensityY = r.gridDensityY;
    n.canvasLeft = r.canvasLeft;
    n.canvasTop = r.canvasTop;
    n.canvasWidth = r.canvasWidth;
    n.canvasHeight = r.canvasHeight;
    n.showGridX = d.showGridX;
    n.showAnchorsX = d.showAnchorsX;
    n.snapX = d.snapX;
    n.showGridY = d.showGridY;
    n.showAnchorsY = d.showAnchorsY;
    n.snapY = d.snapY;
    n.designType = p.defaultDesignType;
    return n;
}

RulerStyle rulerStyle()
{
    RulerStyle style;
    style.labelFont = QFont(QStringLiteral("Liberation Sans"));
    style.labelFont.setPixelSize(9);
    return style;
}

QString documentFolder(const Preferences& preferences)
{
    // A blank folder or one that does not exist falls back to the home folder; surrounding spaces
    // are ignored.
    const QString folder = preferences.documentFolder.trimmed();
    if (!folder.isEmpty() && QDir(folder).exists())
        return folder;
    return QDir::homePath();
}

void setDocumentFolder(Preferences& preferences, const QString& folder)
{
    preferences.documentFolder = folder;
}

void setUpNewHeader(
    ItemRecord& record, const NewDrawingDefaults& d, const Preferences& p, const ScreenMetrics& screen)
{
    HeaderBody& h = record.header;
    h.units = d.units;
    setPixelsPerUnit(h, screen);
    h.angleUnits = d.angleUnits;
    h.canvasLeft = d.canvasLeft;
    h.canvasTop = d.canvasTop;
    h.canvasWidth = d.canvasWidth;
    h.canvasHeight = d.canvasHeight;
    h.gridDensityX = d.gridDensityX;
    h.gridDensityY = d.gridDensityY;
    h.showGridX = d.showGridX;
    h.showAnchorsX = d.showAnchorsX;
    h.snapX = d.snapX;
    h.showGridY = d.showGridY;
    h.showAnchorsY = d.showAnchorsY;
    h.snapY = d.snapY;
    // The light the user chose for every drawing lights new ones too.
    h.lightDirection = static_cast<std::uint8_t>(std::clamp(p.lightDirection, 0, 3));
    // Paper size is in the drawing's units: 200 by 200 pixels, 210 by 297 millimetres, and 8.5 by
    // 11 in any other unit.
    switch (d.units) {
    case units::kPixels:
        h.paperWidth = h.paperHeight = 200;
        break;
    case units::kMillimetres:
        h.paperWidth = 210;
        h.paperHeight = 297;
        break;
    default:
        h.paperWidth = 8.5;
        h.paperHeight = 11;
        break;
    }
    // The card layout and design type start empty; only a page setup applied below fills them.
    h.cardWidth = h.cardHeight = 0;
    h.leftMargin = h.topMargin = h.rightMargin = h.bottomMargin = 0;
    h.rowGap = h.columnGap = h.extraX = h.extraY = 0;
    h.rows = h.columns = 0;
    h.rowFold = h.columnFold = 0;
    h.designType = 0;

    // A negative design type applies the setup of its absolute value and then stores the negative
    // type on the header. For example, -3 applies setup 3 and stores -3.
    const int type = d.designType < 0 ? -d.designType : d.designType;
    if (!designtypes::isValid(type))
        return;
    const pageset_t& setup = pageSetupOf(p.pageSetups, type);
    // The grid density comes from the defaults for the setup's own units, which can differ from
    // the drawing's.
    const defaultsRec_t& grid = p.defaults.valuesFor(setup.units);
    if (applyPageSetup(record, setup, type, grid.gridDensityX, grid.gridDensityY, screen) && d.designType < 0)
        h.designType = -type;
}

} // namespace documentsettings
