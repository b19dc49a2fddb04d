/*
 * Checks the layout helpers behind sheet printing. effectiveGrid and needsAreaChoice turn a
 * header's counts and folds into the grid of printed cards, and cardselection reads and edits the
 * selection string with one character per position. The SheetGeometry functions size the preview
 * and export devices. layoutSheet places the cards on a device with their origin, steps and bleed.
 * Headers come from addPage, so each case starts from a factory page setup applied at 96 dpi and
 * changes only the fields it names.
 */
#include "SheetFixture.h"

#include "output/CardGrid.h"
#include "output/CardSelection.h"
#include "output/SheetGeometry.h"
#include "output/SheetLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace sheetfixture;

TEST(CardGrid, FoldsHalveTheirDirectionAndAreaChoiceFollowsTheGrid)
{
    struct Case {
        const char* name;
        int type;
        int rows, columns;
        bool rowFold, columnFold;
        CardGrid grid;
        bool choice;
    };
    // A fold halves its direction, rounding down but never below one: 3 rows and 5 columns folded
    // both ways give 1 x 2. A choice of areas is asked for only when more than one card remains,
    // and never for illustrations or brochures. A negative type counts as unconfirmed, counts
    // under one become one, and a huge count stops at kMaxGridSide.
    const Case cases[] = {
        { "business cards 5 x 2", designtypes::kBusinessCards, 5, 2, false, false, { 5, 2 }, true },
        { "greeting cards with a column fold", designtypes::kGreetingCards, 2, 2, false, true, { 2, 1 },
            true },
        { "tent cards with a row fold", designtypes::kTentCards, 4, 1, true, false, { 2, 1 }, true },
        { "one folded card stays one", designtypes::kGreetingCards, 1, 1, true, true, { 1, 1 }, false },
        { "odd count halves down", designtypes::kGreetingCards, 3, 5, true, true, { 1, 2 }, true },
        { "2 x 1 folded to one card", designtypes::kTentCards, 2, 1, true, false, { 1, 1 }, false },
        { "postcards 1 x 1", designtypes::kPostcards, 1, 1, false, false, { 1, 1 }, false },
        { "illustrations never choose", designtypes::kIllustrations, 3, 3, false, false, { 3, 3 }, false },
        { "brochures never choose", designtypes::kBrochures, 3, 1, true, false, { 1, 1 }, false },
        { "unconfirmed type counts", -designtypes::kLabels, 16, 5, false, false, { 16, 5 }, true },
        { "no rows at all", designtypes::kLabels, 0, -3, false, false, { 1, 1 }, false },
        { "a damaged count", designtypes::kLabels, 2000000000, 1, false, false, { kMaxGridSide, 1 }, true },
    };
    for (const Case& c : cases) {
        ItemRecord header;
        header.header.designType = c.type;
        header.header.rows = c.rows;
        header.header.columns = c.columns;
        header.header.rowFold = c.rowFold;
        header.header.columnFold = c.columnFold;
        EXPECT_EQ(effectiveGrid(header.header), c.grid) << c.name;
        EXPECT_EQ(needsAreaChoice(&header.header), c.choice) << c.name;
    }
    EXPECT_FALSE(needsAreaChoice(nullptr));
}

TEST(CardSelection, AnXLeavesAPositionOutAndEverythingElsePrints)
{
    using namespace cardselection;
    // Positions are 1-based, so the x at index 0 leaves out position 1.
    const QByteArray firstOff = "x         ";
    EXPECT_FALSE(prints(firstOff, 1));
    for (int k = 2; k <= 12; ++k)
        EXPECT_TRUE(prints(firstOff, k)) << k; // past the end prints too
    // An empty selection prints every real position, but position 0 never prints.
    EXPECT_TRUE(prints("", 1));
    EXPECT_TRUE(prints("a-X", 3)) << "only a small x leaves out";
    EXPECT_FALSE(prints("", 0));

    // toggle pads the string with spaces up to the position and flips that character between x and
    // space. The length is kept, so turning 4 back on leaves four spaces, and position 0 changes
    // nothing.
    QByteArray s;
    toggle(s, 4);
    EXPECT_EQ(s, "   x");
    toggle(s, 4);
    toggle(s, 2);
    EXPECT_EQ(s, " x  ");
    toggle(s, 0);
    EXPECT_EQ(s, " x  ");
    // allAreas and noAreas build a selection of n blanks or n x's.
    EXPECT_EQ(allAreas(3), "   ");
    EXPECT_EQ(noAreas(3), "xxx");
    // Row 2, column 1 on a 2-column grid gives (2 - 1) * 2 + 1 = 3.
    EXPECT_EQ(positionOf(2, 1, 2), 3);
}

TEST(SheetGeometry, PreviewAndExportSizesByUnitsAndType)
{
    struct Case {
        const char* name;
        int type, units;
        std::function<void(miry_t&)> edit;
        DeviceGeometry preview; // before doubling
        QSize shown; // on a 96 dpi screen
        QSize exported;
    };
    const auto paper = [](const char* w, const char* h) {
        return [w, h](miry_t& m) {
            m.paperWidth = w;
            m.paperHeight = h;
        };
    };
    // Physical units preview at 200 dpi: Letter is 1700 by 2200, and A4 is 210 / 25.4 * 200 ≈ 1654
    // by 2339, shown at 96 dpi as 794 by 1123. Pixel drawings keep their size at 96 dpi. A 5 x 4
    // image previews on 10 x 10 but exports at 5 x 4. Inch paper under 2 inches falls back to
    // Letter. A page 5000 mm tall is held to 32000 pixels, so the export shrinks too: 32000 * 96 /
    // 200 = 15360.
    const Case cases[] = {
        { "Letter in inches", designtypes::kIllustrations, units::kInches, {}, { 200, 200, 0, 0, 1700, 2200 },
            { 816, 1056 }, { 816, 1056 } },
        { "A4 in millimetres", designtypes::kIllustrations, units::kMillimetres, {},
            { 200, 200, 0, 0, 1654, 2339 }, { 794, 1123 }, { 794, 1123 } },
        { "business-card sheet is the paper", designtypes::kBusinessCards, units::kMillimetres, {},
            { 200, 200, 0, 0, 1654, 2339 }, { 794, 1123 }, { 794, 1123 } },
        { "pixels at the screen's resolution", designtypes::kIllustrations, units::kPixels, {},
            { 96, 96, 0, 0, 350, 250 }, { 350, 250 }, { 350, 250 } },
        { "banner 468 x 60", designtypes::kDigitalImages, units::kPixels, paper("468", "60"),
            { 96, 96, 0, 0, 468, 60 }, { 468, 60 }, { 468, 60 } },
        { "a 5-pixel image previews on 10 pixels", designtypes::kDigitalImages, units::kPixels,
            paper("5", "4"), { 96, 96, 0, 0, 10, 10 }, { 10, 10 }, { 5, 4 } },
        { "inch paper under 2 inches shows a Letter page", designtypes::kIllustrations, units::kInches,
            paper("1 1/2", "3"), { 200, 200, 0, 0, 1700, 2200 }, { 816, 1056 }, { 816, 1056 } },
        { "A0 is held to 32000 pixels", designtypes::kIllustrations, units::kMillimetres,
            paper("841", "5000"), { 200, 200, 0, 0, 6622, 32000 }, { 3179, 15360 }, { 3179, 15360 } },
    };
    for (const Case& c : cases) {
        ItemList list;
        // addPage returns the header record it applied, and its header body is read here.
        const HeaderBody& h = addPage(list, c.type, c.units, c.edit)->header;
        EXPECT_EQ(previewGeometry(&h, kScreen), c.preview) << c.name;
        EXPECT_EQ(screenSizeOf(previewGeometry(&h, kScreen), kScreen), c.shown) << c.name;
        EXPECT_EQ(exportSize(h, kScreen), c.exported) << c.name;
    }
}

TEST(SheetGeometry, PixelDrawingsPreviewAtTwiceTheirResolutionAndSize)
{
    ItemList list;
    const HeaderBody& h = addPage(list, designtypes::kIllustrations, units::kPixels)->header;
    // For pixel units the render geometry doubles both resolution and size, so 350 x 250 at 96 dpi
    // becomes 700 x 500 at 192 dpi, while screenSizeOf still gives 350 x 250.
    const DeviceGeometry render = previewRenderGeometry(&h, kScreen);
    EXPECT_EQ(render, (DeviceGeometry { 192, 192, 0, 0, 700, 500 }));
    EXPECT_EQ(screenSizeOf(render, kScreen), QSize(350, 250));

    ItemList inches;
    const HeaderBody& letter = addPage(inches, designtypes::kIllustrations, units::kInches)->header;
    // Physical units are not doubled, and a null header previews a 1600 x 1600 page at 200 dpi.
    EXPECT_EQ(previewRenderGeometry(&letter, kScreen), previewGeometry(&letter, kScreen));
    EXPECT_EQ(previewGeometry(nullptr, kScreen), (DeviceGeometry { 200, 200, 0, 0, 1600, 1600 }));
}

TEST(SheetGeometry, ExportRendersThePaperAtTheScreensResolution)
{
    ItemList list;
    const HeaderBody& h = addPage(list, designtypes::kIllustrations, units::kMillimetres)->header;
    EXPECT_EQ(exportGeometry(h, kScreen), (DeviceGeometry { 96, 96, 0, 0, 794, 1123 }));
    // Each axis follows its own screen resolution: 210 / 25.4 * 120 ≈ 992 wide and 297 / 25.4 * 72
    // ≈ 842 tall.
    EXPECT_EQ(exportGeometry(h, ScreenMetrics { 120, 72 }), (DeviceGeometry { 120, 72, 0, 0, 992, 842 }));
}

TEST(SheetLayout, BleedIsHalfTheGapUpToTheMargin)
{
    struct Case {
        const char* gap;
        const char* margin;
        int bleed;
    };
    // Pixel units on a 96 dpi device: lengths are device pixels.
    const Case cases[] = {
        { "3", "20", 1 },
        { "0", "20", 0 },
        { "2", "20", 1 },
        { "9", "20", 4 },
        { "9", "2", 2 }, // not past the sheet's edge
        { "-4", "20", 0 },
    };
    for (const Case& c : cases) {
        ItemList list;
        const HeaderBody& h = addPage(list, designtypes::kBusinessCards, units::kPixels, [&](miry_t& m) {
            m.cardWidth = "100";
            m.cardHeight = "50";
            m.leftMargin = c.margin;
            m.topMargin = c.margin;
            m.columnGap = c.gap;
            m.rowGap = c.gap;
            m.rows = "2";
            m.columns = "2";
        })->header;
        const SheetLayout s = layoutSheet(h, DeviceGeometry { 96, 96, 0, 0, 400, 300 }, kScreen);
        EXPECT_EQ(s.bleedX, c.bleed) << "gap " << c.gap << ", margin " << c.margin;
        EXPECT_EQ(s.bleedY, c.bleed) << "gap " << c.gap << ", margin " << c.margin;
    }
}

TEST(SheetLayout, OriginByDesignTypeAndPrintableOffset)
{
    struct Case {
        const char* name;
        int type;
        QPoint origin;
    };
    // A printer at 254 dpi whose printable area starts 40 x 30 pixels in.
    const DeviceGeometry printer { 254, 254, 40, 30, 2100, 2970 };
    // Card types start at their margins, 310 and 180 pixels, less the printable offset.
    // Illustrations and brochures start at the paper corner, which lies before the printable area.
    // Digital images start at the sheet's own corner.
    const Case cases[] = {
        { "cards start at their margins", designtypes::kBusinessCards, { 310 - 40, 180 - 30 } },
        { "illustrations start at the paper's corner", designtypes::kIllustrations, { -40, -30 } },
        { "brochures too", designtypes::kBrochures, { -40, -30 } },
        { "digital images at the sheet's corner", designtypes::kDigitalImages, { 0, 0 } },
    };
    for (const Case& c : cases) {
        ItemList list;
        const HeaderBody& h = addPage(list, c.type, units::kMillimetres)->header;
        const SheetLayout s = layoutSheet(h, printer, kScreen);
        EXPECT_EQ(QPoint(s.originX, s.originY), c.origin) << c.name;
        // The bitmap is the page less the offset on both sides, and the scale maps 96 dpi canvas
        // units to 254 dpi.
        EXPECT_EQ(s.bitmapSize, QSize(2100 - 80, 2970 - 60)) << c.name;
        EXPECT_DOUBLE_EQ(s.scaleX, 254 / 96.0) << c.name;
    }
    ItemList cards;
    const SheetLayout s
        = layoutSheet(addPage(cards, designtypes::kBusinessCards, units::kMillimetres)->header,
            DeviceGeometry { 254, 254, 0, 0, 2100, 2970 }, kScreen);
    EXPECT_EQ(s.grid, (CardGrid { 5, 2 }));
    EXPECT_EQ(QSize(s.cardWidth, s.cardHeight), QSize(740, 520));
    // Steps count from the first card with no gap: column 2 lies one card width on, and row 5 lies
    // four card heights down.
    EXPECT_EQ(s.stepX(2), 740);
    EXPECT_EQ(s.stepY(5), 4 * 520);
}

TEST(SheetLayout, AFoldedCardIsBothHalvesWhateverTheCount)
{
    // Two rows folded become one card, and one row stays one card; either way the card spans both
    // halves.
    for (const char* rows : { "2", "1" }) {
        ItemList list;
        const HeaderBody& h = addPage(list, designtypes::kTentCards, units::kMillimetres, [&](miry_t& m) {
            m.rows = rows;
        })->header;
        const SheetLayout s = layoutSheet(h, a4Device(), kScreen);
        // 690 pixels is one 69 mm half at ten pixels per millimetre.
        EXPECT_EQ(s.cardHeight, 2 * 690) << rows << " rows";
        EXPECT_EQ(s.grid.rows, 1) << rows << " rows";
    }
}

} // namespace
