/*
 * Checks applyPageSetup, which copies a page setup's texts into a drawing header record: the
 * canvas size, units, pixels per unit for a 96 dpi screen, grid densities, the preset index and
 * the header's text. Setups come from factoryPageSetup, sometimes narrowed by applyPreset, and are
 * applied to a fresh header made by createHeader. The tests cover card folds, preset canvases,
 * texts that fail to parse, a change of units and a refused unit.
 */
#include "model/DrawingHeader.h"
#include "model/ItemRecord.h"
#include "base/ScreenMetrics.h"
#include "output/ApplyPageSetup.h"
#include "output/FactoryPageSetup.h"
#include "output/PageMeasure.h"
#include "output/PagePresets.h"

#include <gtest/gtest.h>

namespace {

constexpr ScreenMetrics kScreen {}; // 96 dpi

// The header is created in list by the member initialiser, so list must be declared first.
struct Drawing {
    ItemList list;
    ItemRecord* header = createHeader(list);
};

double measure(const QString& text, int units) { return parsePageMeasure(text, units).value; }

TEST(ApplyPageSetup, CanvasFollowsTheCardForCardTypesAndThePaperOtherwise)
{
    struct Case {
        int type;
        bool rowFold, columnFold;
    };
    const Case cases[] = {
        { designtypes::kBusinessCards, false, false },
        { designtypes::kGreetingCards, true, false },
        { designtypes::kTentCards, false, true },
        { designtypes::kIllustrations, true, true }, // folds do not matter outside the card family
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        pageset_t p = factoryPageSetup(c.type, units::kMillimetres);
        p.units = units::kMillimetres;
        p.current().rowFold = c.rowFold;
        p.current().columnFold = c.columnFold;
        Drawing d;
        // Grid densities 5 and 6 are passed through unchanged, as the checks below show.
        ASSERT_TRUE(applyPageSetup(*d.header, p, c.type, 5, 6, kScreen));
        const HeaderBody& h = d.header->header;
        const miry_t& m = p.current();
        if (designtypes::isCardFamily(c.type)) {
            // In the card family the canvas is one card, doubled along a fold: a column fold
            // doubles the width, a row fold the height.
            EXPECT_DOUBLE_EQ(h.canvasWidth, measure(m.cardWidth, 2) * (c.columnFold ? 2 : 1));
            EXPECT_DOUBLE_EQ(h.canvasHeight, measure(m.cardHeight, 2) * (c.rowFold ? 2 : 1));
        } else {
            EXPECT_DOUBLE_EQ(h.canvasWidth, measure(m.paperWidth, 2));
            EXPECT_DOUBLE_EQ(h.canvasHeight, measure(m.paperHeight, 2));
        }
        EXPECT_EQ(h.designType, c.type);
        EXPECT_EQ(h.units, units::kMillimetres);
        // One millimetre on a 96 dpi screen: 96 / 25.4, about 3.78 pixels.
        EXPECT_DOUBLE_EQ(h.pixelsPerUnitX, 96 / 25.4);
        EXPECT_DOUBLE_EQ(h.gridDensityX, 5);
        EXPECT_DOUBLE_EQ(h.gridDensityY, 6);
        // The header keeps the page setup as text as well as in its numeric fields.
        EXPECT_EQ(getText(d.header), pageSetupText(m));
    }
}

// The canvas of a few chosen layouts, worked out by hand.
TEST(ApplyPageSetup, PresetsGiveTheirCanvas)
{
    struct Case {
        const char* what;
        int type, units, entry;
        double width, height, pixelsPerUnit;
    };
    // Worked by hand: the half-fold brochure takes the whole 210 x 297 sheet; two 85 mm cards side
    // by side make 170; the tent card canvas is 8.5 by 5 inches at 96 pixels per inch; pixel sizes
    // use one pixel per unit.
    const Case cases[] = {
        { "a half-fold brochure is the whole sheet", designtypes::kBrochures, units::kMillimetres, 0, 210, 297,
            96 / 25.4 },
        { "a column fold of 85 mm cards is two cards wide", designtypes::kBusinessCards, units::kMillimetres, 8,
            170, 54, 96 / 25.4 },
        { "a row fold of tent cards is two cards high", designtypes::kTentCards, units::kInches, 0, 8.5, 5, 96 },
        { "an image is measured in screen pixels", designtypes::kDigitalImages, units::kPixels, 3, 728, 90, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pageset_t p = factoryPageSetup(c.type, units::kMillimetres);
        p.units = c.units;
        ASSERT_TRUE(applyPreset(p, c.type, c.entry));
        Drawing d;
        ASSERT_TRUE(applyPageSetup(*d.header, p, c.type, 1, 1, kScreen));
        const HeaderBody& h = d.header->header;
        EXPECT_DOUBLE_EQ(h.canvasWidth, c.width);
        EXPECT_DOUBLE_EQ(h.canvasHeight, c.height);
        EXPECT_DOUBLE_EQ(h.pixelsPerUnitX, c.pixelsPerUnit);
        EXPECT_DOUBLE_EQ(h.pixelsPerUnitY, c.pixelsPerUnit);
        EXPECT_EQ(h.presetIndex, c.entry);
    }
}

TEST(ApplyPageSetup, TextsThatDoNotParseKeepTheOldValues)
{
    Drawing d;
    HeaderBody& h = d.header->header;
    // Old values are set before applying, to tell a kept value from a parsed one.
    h.leftMargin = 7;
    h.rows = 3;
    pageset_t p;
    p.units = units::kInches;
    // "8 1/2" reads as 8.5; "a lot" and "two" do not parse, so the left margin stays 7 and rows
    // stay 3, while "4" replaces the columns.
    p.current().paperWidth = "8 1/2";
    p.current().paperHeight = "11";
    p.current().leftMargin = "a lot";
    p.current().rows = "two";
    p.current().columns = "4";
    ASSERT_TRUE(applyPageSetup(*d.header, p, designtypes::kIllustrations, 1, 1, kScreen));
    EXPECT_DOUBLE_EQ(h.paperWidth, 8.5);
    EXPECT_DOUBLE_EQ(h.leftMargin, 7);
    EXPECT_EQ(h.rows, 3);
    EXPECT_EQ(h.columns, 4);
}

TEST(ApplyPageSetup, ChangingUnitsKeepsTheCanvasOriginOnScreen)
{
    Drawing d;
    HeaderBody& h = d.header->header;
    h.units = units::kMillimetres;
    setPixelsPerUnit(h, kScreen);
    // 25.4 and 50.8 mm lie 96 and 192 pixels from the origin at 96 dpi, which in inches is 1 and
    // 2, so the screen position survives the change of units.
    h.canvasLeft = 25.4;
    h.canvasTop = 50.8;
    pageset_t p = factoryPageSetup(designtypes::kPostcards, units::kInches);
    p.units = units::kInches;
    ASSERT_TRUE(applyPageSetup(*d.header, p, designtypes::kPostcards, 1, 1, kScreen));
    EXPECT_NEAR(h.canvasLeft, 1.0, 1e-9);
    EXPECT_NEAR(h.canvasTop, 2.0, 1e-9);
}

TEST(ApplyPageSetup, RefusesUnknownUnits)
{
    Drawing d;
    const HeaderBody before = d.header->header;
    pageset_t p;
    // Zero is not a unit, so the call fails without touching the header.
    p.units = 0;
    EXPECT_FALSE(applyPageSetup(*d.header, p, designtypes::kLabels, 1, 1, kScreen));
    // Compares the header bytewise against the copy taken before the call.
    EXPECT_EQ(std::memcmp(&before, &d.header->header, sizeof before), 0);
}

} // namespace
