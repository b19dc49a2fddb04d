/*
 * Checks how readPageSetup rebuilds the wizard's starting state from a drawing's header: the
 * design type to show, whether the type menu must be offered, and the page setups for each type.
 * Each drawing test writes a header, either through applyPageSetup or field by field. It then
 * reads the header back against the factory setups in millimetres and compares the results with
 * pageSetupOf and dimsFor. The last test splits a packed text into its fields with pageSetupTexts.
 */
#include "output/ReadPageSetup.h"
#include "base/ScreenMetrics.h"
#include "model/DrawingHeader.h"
#include "model/ItemRecord.h"
#include "output/ApplyPageSetup.h"
#include "output/FactoryPageSetup.h"

#include <gtest/gtest.h>

namespace {

using namespace designtypes;

constexpr ScreenMetrics kScreen {};
constexpr int kMm = units::kMillimetres;

// The list is declared before header so that it is already built when createHeader adds the header
// record to it; swapping the two fields would hand createHeader an unconstructed list.
struct Drawing {
    ItemList list;
    ItemRecord* header = createHeader(list);
};

// What the wizard shows for a drawing is what was applied to it: the texts
// as typed (fractions and all), the orientation, the units and the folds.
TEST(ReadPageSetup, GivesBackWhatWasAppliedToTheDrawing)
{
    const pagesetArr_t defaults = factoryPageSetups(kMm);
    pageset_t brochure = factoryPageSetup(kBrochures, kMm);
    brochure.units = units::kInches;
    brochure.orientation = orientations::kLandscape;
    miry_t& m = brochure.current();
    m.bottomMargin = "20";
    m.rightMargin = "1 1/4";
    // A free text, a fold and a preset index of -1 go in next to the margins, so the whole-struct
    // comparison below also covers non-numeric fields.
    m.extraY = "keep";
    m.columnFold = 1;
    m.presetIndex = -1;
    Drawing d;
    ASSERT_TRUE(applyPageSetup(*d.header, brochure, kBrochures, 1, 1, kScreen));

    // kDigitalImages is passed as the default type for new files; the header's confirmed type must
    // win over it.
    const PageSetupStart start = readPageSetup(d.header, defaults, kDigitalImages);
    EXPECT_FALSE(start.chooseType);
    EXPECT_EQ(start.designType, kBrochures);
    EXPECT_EQ(pageSetupOf(start.setups, kBrochures).dimsFor(units::kInches), m);
    EXPECT_EQ(pageSetupOf(start.setups, kBrochures).orientation, orientations::kLandscape);
    EXPECT_EQ(pageSetupOf(start.setups, kBrochures).units, units::kInches);
    // The drawing's other units and the other types keep the defaults.
    EXPECT_EQ(
        pageSetupOf(start.setups, kBrochures).dimsFor(kMm), pageSetupOf(defaults, kBrochures).dimsFor(kMm));
    EXPECT_EQ(pageSetupOf(start.setups, kLabels), pageSetupOf(defaults, kLabels));
}

TEST(ReadPageSetup, OpensOnTheMenuWithoutAConfirmedType)
{
    const pagesetArr_t defaults = factoryPageSetups(kMm);
    struct Case {
        int headerType;
        int shownType;
    };
    // A negative header type is unconfirmed and is shown by its magnitude (-4 shows 4). Zero and
    // values out of range on either side (12 and -12) show 0. Every case must offer the type menu.
    for (const Case c : { Case { -4, 4 }, Case { 0, 0 }, Case { 12, 0 }, Case { -12, 0 } }) {
        SCOPED_TRACE(c.headerType);
        Drawing d;
        pageset_t cards = factoryPageSetup(kBusinessCards, kMm);
        cards.current().cardWidth = "90";
        ASSERT_TRUE(applyPageSetup(*d.header, cards, kBusinessCards, 1, 1, kScreen));
        // The type is overwritten after applying, so the header's setups still belong to business
        // cards while its type varies per case.
        d.header->header.designType = c.headerType;
        const PageSetupStart start = readPageSetup(d.header, defaults, kDigitalImages);
        EXPECT_TRUE(start.chooseType);
        EXPECT_EQ(start.designType, c.shownType);
        // An unconfirmed type still brings the drawing's own values to the menu's choice.
        const QString width = pageSetupOf(start.setups, kBusinessCards).current().cardWidth;
        // The width typed as 90 comes back only where the shown type is business cards; anywhere
        // else the factory 74 stays.
        EXPECT_EQ(width, c.shownType == kBusinessCards ? "90" : "74");
    }
}

TEST(ReadPageSetup, WithoutADrawingOpensOnTheDefaultTypeOfNewFiles)
{
    const pagesetArr_t defaults = factoryPageSetups(kMm);
    struct Case {
        int defaultType, shown;
    };
    // A type of 9 is kept, -4 is shown as 4, and 0 and 15 fall back to 9. With no drawing, no menu
    // is forced and the setups are the defaults unchanged.
    for (const Case c : { Case { 9, 9 }, Case { -4, 4 }, Case { 0, 9 }, Case { 15, 9 } }) {
        const PageSetupStart start = readPageSetup(nullptr, defaults, c.defaultType);
        EXPECT_EQ(start.designType, c.shown) << c.defaultType;
        EXPECT_FALSE(start.chooseType);
        EXPECT_EQ(start.setups, defaults);
    }
}

TEST(ReadPageSetup, AHeaderWithoutTextsShowsItsNumbers)
{
    // Only numeric fields are set, so readPageSetup must format them as texts itself: 210 becomes
    // "210", and 99.5 keeps its fraction as "99.5".
    Drawing d;
    HeaderBody& h = d.header->header;
    h.designType = kPostcards;
    h.units = kMm;
    h.orientation = orientations::kPortrait;
    h.paperWidth = 210;
    h.paperHeight = 297;
    h.cardWidth = 99.5;
    h.rows = 3;
    h.columns = 1;
    const PageSetupStart start = readPageSetup(d.header, factoryPageSetups(kMm), kDigitalImages);
    const miry_t& m = pageSetupOf(start.setups, kPostcards).dimsFor(kMm);
    EXPECT_EQ(m.paperWidth, "210");
    EXPECT_EQ(m.cardWidth, "99.5");
    // Rows and columns come back as texts too; they are joined here as 3x1.
    EXPECT_EQ(m.rows + "x" + m.columns, "3x1");
}

TEST(PageSetupTexts, TakesPartsBetweenSeparatorsAndLeavesMissingOnesEmpty)
{
    // There are four parts and the third is empty: two adjacent separators give an empty field,
    // and fields after the last part, such as the margins and extraY, are empty.
    const miry_t m = pageSetupTexts(u"8 1/2\u07EC11\u07EC\u07EC3 2/3");
    EXPECT_EQ(m.paperWidth, "8 1/2");
    EXPECT_EQ(m.paperHeight, "11");
    EXPECT_TRUE(m.cardWidth.isEmpty());
    EXPECT_EQ(m.cardHeight, "3 2/3");
    EXPECT_TRUE(m.leftMargin.isEmpty() && m.extraY.isEmpty());
}

} // namespace
