/*
 * Carries a page setup into a drawing's header, using the grid densities stored for the setup's
 * units. Unless quiet, it then fits the screen extent, the gridlines and the clip caches to the
 * new canvas.
 */
#include "canvas/DrawingPageSetup.h"

#include "canvas/GridlineSetup.h"
#include "model/DrawingHeader.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "output/ApplyPageSetup.h"
#include "settings/Preferences.h"

bool applyPageSetup(ItemList& drawing, const pageset_t& p, int designType, bool quiet,
    const Preferences& preferences, const ScreenMetrics& screen)
{
    ItemRecord* header = findHeader(drawing);
    if (!header || p.units < 1 || p.units > 3)
        return false;
    // Units are checked to lie in 1..3 first, so valuesFor is only asked for one of those three
    // records.
    const defaultsRec_t& grid = preferences.defaults.valuesFor(p.units);
    if (!applyPageSetup(*header, p, designType, grid.gridDensityX, grid.gridDensityY, screen))
        return false;
    if (quiet)
        return true;
    HeaderBody& h = header->header;
    setModified(drawing, true);
    recomputeScreenExtent(h);
    if (ItemRecord* gridlines = findLiveOfKind(drawing, kinds::kGrid)) {
        // Gridlines lie in unzoomed ruler coordinates: they are laid out
        // from the canvas as it lies at 100 %.
        HeaderBody unzoomed = h;
        // Only the copy gets zoom 1.0, so canvasStartOnRuler divides by 1 while the real header
        // keeps its zoom.
        unzoomed.zoom = 1.0;
        recomputeScreenExtent(unzoomed);
        makeNewGridlines(unzoomed, *gridlines);
    }
    dropClipCaches(drawing);
    return true;
}
