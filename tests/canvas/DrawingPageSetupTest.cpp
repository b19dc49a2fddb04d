/*
 * Checks applyPageSetup on a small pixel drawing in three ways. Applied by the user (last flag
 * false), it resizes the canvas to the new page, marks the list modified and rebuilds the grid at
 * the preferences' spacing, all without adding an undo step. Applied quietly (flag true), it
 * changes the header and leaves both the modified flag and the gridlines alone. It returns false,
 * leaving the list unmodified, for a list with no header or a page with unknown units. The Drawing
 * fixture builds its header and grid item directly and clears the modified flag last, so each test
 * sees only what applyPageSetup did.
 */
#include "canvas/DrawingPageSetup.h"
#include "base/ScreenMetrics.h"
#include "canvas/GridlineSetup.h"
#include "model/DrawingHeader.h"
#include "model/History.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "output/FactoryPageSetup.h"
#include "settings/Preferences.h"

#include <gtest/gtest.h>

namespace {

// At 96 per inch a quarter inch is 24 pixels and the 3 1/2 inch card is 336, the numbers the first
// test checks; the same metrics go to the fixture, the preferences and applyPageSetup so all three
// agree.
constexpr ScreenMetrics kScreen { 96, 96 };

// A new pixel drawing 400 x 200 at (50, 50), shown at the zoom, with its grid.
struct Drawing {
    // The gridlines are laid out from a copy of the header set to zoom 1, so their stored
    // positions are those at 100 % whatever zoom the drawing is shown at, while the real header
    // keeps the requested zoom.
    explicit Drawing(double zoom)
    {
        HeaderBody& h = header->header;
        h.units = units::kPixels;
        setPixelsPerUnit(h, kScreen);
        h.canvasLeft = h.canvasTop = 50;
        h.canvasWidth = 400;
        h.canvasHeight = 200;
        h.gridDensityX = h.gridDensityY = 25;
        h.zoom = zoom;
        // The screen extent follows from canvas size, pixels per unit and zoom, so it is
        // recomputed only after all of them are set.
        recomputeScreenExtent(h);
        grid->body.historyState = history::kBase;
        HeaderBody atOne = h;
        atOne.zoom = 1;
        recomputeScreenExtent(atOne);
        makeNewGridlines(atOne, *grid);
        setModified(list, false);
    }
    // Members are built in declaration order, so list must stay above header and grid: their
    // initializers create records inside it, and the constructor body runs only after all three
    // exist.
    ItemList list;
    ItemRecord* header = createHeader(list);
    ItemRecord* grid = createItem(list, kinds::kGrid);
};

// A business card page from the factory setups, with its units set to inches explicitly.
pageset_t inchCards()
{
    pageset_t p = factoryPageSetup(designtypes::kBusinessCards, units::kInches); // 3 1/2 x 2
    p.units = units::kInches;
    return p;
}

TEST(DrawingPageSetup, AppliedByTheUserMarksTheDrawingAndLaysOutItsGridAfresh)
{
    Preferences preferences(kScreen); // inch grid every 0.25
    Drawing d(2.0);
    ASSERT_TRUE(
        applyPageSetup(d.list, inchCards(), designtypes::kBusinessCards, false, preferences, kScreen));
    const HeaderBody& h = d.header->header;
    EXPECT_TRUE(isModified(d.list));
    // 3 1/2 inches at 96 per inch is 336 pixels, doubled by the drawing's zoom of 2.
    EXPECT_EQ(h.screenWidth, 2 * 336);
    EXPECT_DOUBLE_EQ(h.gridDensityX, 0.25);
    // 3 1/2 inches every quarter inch: 15 lines from the left edge, 24 pixels apart at 100 %.
    ASSERT_EQ(d.grid->gridListX.size(), 15u);
    // 2 inches at a quarter inch apart gives 8 gaps, so 9 lines counting both edges.
    ASSERT_EQ(d.grid->gridListY.size(), 9u);
    const int left = 50; // the canvas origin stays where it was on screen
    // A gridline's left is stored half an anchor short of the line itself, so adding kAnchorHalf
    // back gives the line's position.
    EXPECT_EQ(d.grid->gridListX.front().left + kAnchorHalf, left);
    EXPECT_EQ(d.grid->gridListX.back().left + kAnchorHalf, left + 14 * 24);
    // No step to undo: the page setup stays outside the history.
    EXPECT_FALSE(historyAvailability(d.list).canUndo);
}

TEST(DrawingPageSetup, QuietlyOnlyTheHeaderChanges)
{
    Preferences preferences(kScreen);
    Drawing d(1.0);
    // The gridlines are copied before the call so their count can be compared afterwards.
    const std::vector<Gridline> gridlines = d.grid->gridListX;
    ASSERT_TRUE(applyPageSetup(d.list, inchCards(), designtypes::kBusinessCards, true, preferences, kScreen));
    // The canvas now holds the card's width in inches, not the earlier 400 pixels.
    EXPECT_DOUBLE_EQ(d.header->header.canvasWidth, 3.5);
    EXPECT_FALSE(isModified(d.list));
    EXPECT_EQ(d.grid->gridListX.size(), gridlines.size());
}

TEST(DrawingPageSetup, RefusesADrawingWithoutHeaderAndUnknownUnits)
{
    Preferences preferences(kScreen);
    ItemList empty;
    // An empty list has no header record to change.
    EXPECT_FALSE(
        applyPageSetup(empty, inchCards(), designtypes::kBusinessCards, false, preferences, kScreen));
    Drawing d(1.0);
    pageset_t p = inchCards();
    // 4 is not one of the units applyPageSetup accepts, so the page is refused and the drawing
    // stays unmodified.
    p.units = 4;
    EXPECT_FALSE(applyPageSetup(d.list, p, designtypes::kBusinessCards, false, preferences, kScreen));
    EXPECT_FALSE(isModified(d.list));
}

} // namespace
