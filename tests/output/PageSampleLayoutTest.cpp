#include "output/PageSampleLayout.h"
#include "base/Rounding.h"
#include "model/DrawingHeader.h"
#include "output/FactoryPageSetup.h"
#include "output/PagePresets.h"

#include <gtest/gtest.h>

namespace {

using namespace designtypes;

constexpr int kMm = units::kMillimetres;
// A panel of 330 pixels: A4 is drawn 0.9 x 330 = 297 pixels high, one pixel a millimetre.
const QSize kPanel(400, 330);

pageset_t millimetreSetup(int type)
{
    pageset_t p = factoryPageSetup(type, kMm);
    p.units = kMm;
    return p;
}

// The first card of a column fold is both halves, red, with a dotted edge
// between them; the next folded card starts after one gap.
TEST(PageSampleLayout, ColumnFoldDrawsTheFirstCardAsTwoRedHalves)
{
    pageset_t p = millimetreSetup(kBusinessCards);
    miry_t& m = p.current();
    m.cardWidth = "85";
    m.cardHeight = "54";
    m.leftMargin = "10";
    m.topMargin = "20";
    m.columns = "4";
    m.rows = "1";
    m.columnGap = "5";
    m.rowGap = "0";
    m.columnFold = 1;
    const PageSampleLayout l = layoutPageSample(kBusinessCards, p, kPanel);
    ASSERT_TRUE(l.visible);
    EXPECT_EQ(l.paper, QSize(210, 297));
    EXPECT_EQ(l.firstCard, QRect(10, 20, 170, 54));
    ASSERT_EQ(l.firstCardFolds, 1);
    EXPECT_EQ(l.cardFolds[0], QLine(95, 20, 95, 73));
    ASSERT_EQ(l.cards.size(), 2u);
    EXPECT_EQ(l.cards[1], QRect(185, 20, 170, 54));
    EXPECT_EQ(l.cardFolds.size(), 2u);
}

TEST(PageSampleLayout, CardsRepeatWithTheirGapsWhileTheyStartOnThePaper)
{
    pageset_t p = millimetreSetup(kBusinessCards);
    ASSERT_TRUE(applyPreset(p, kBusinessCards, 0)); // 4 x 2 cards of 74 x 52, gaps 10, margins 26 and 25
    const PageSampleLayout l = layoutPageSample(kBusinessCards, p, kPanel);
    ASSERT_EQ(l.cards.size(), 8u);
    EXPECT_EQ(l.firstCard, QRect(26, 25, 74, 52));
    EXPECT_EQ(l.cards[1].topLeft(), QPoint(26 + 84, 25));
    EXPECT_EQ(l.cards[7].topLeft(), QPoint(26 + 84, 25 + 3 * 62));
    EXPECT_TRUE(l.cardFolds.empty());

    // A fifth row starts at 273 of 297 pixels and shows; the others would lie off the paper.
    p.current().rows = "100000";
    EXPECT_EQ(layoutPageSample(kBusinessCards, p, kPanel).cards.size(), 10u);
}

// A gap that cancels the card keeps every card on the paper: the count is
// held so that typing such a value cannot stall the wizard.
TEST(PageSampleLayout, CardsThatNeverLeaveThePaperAreHeldToALimit)
{
    pageset_t p = millimetreSetup(kLabels);
    miry_t& m = p.current();
    m.rows = m.columns = "100000";
    m.columnGap = "-37";
    m.rowGap = "-18";
    EXPECT_EQ(layoutPageSample(kLabels, p, kPanel).cards.size(), 10000u);
    m.leftMargin = "1e300";
    EXPECT_TRUE(layoutPageSample(kLabels, p, kPanel).cards.empty());
}

TEST(PageSampleLayout, HalfFoldBrochureFoldsAt148Millimetres)
{
    pageset_t p = millimetreSetup(kBrochures);
    ASSERT_TRUE(applyPreset(p, kBrochures, 0));
    const PageSampleLayout l = layoutPageSample(kBrochures, p, kPanel);
    EXPECT_EQ(l.marginRect, QRect(0, 0, 210, 297));
    ASSERT_EQ(l.panels.size(), 2u);
    EXPECT_EQ(l.panels[1].top(), 148);
    ASSERT_EQ(l.panelFolds.size(), 1u);
    EXPECT_EQ(l.panelFolds[0], QLine(0, 148, 209, 148));
}

TEST(PageSampleLayout, IllustrationsShowTheirMarginsAcrossThePage)
{
    pageset_t p = millimetreSetup(kIllustrations);
    p.current().leftMargin = "10";
    p.current().bottomMargin = "20";
    const PageSampleLayout l = layoutPageSample(kIllustrations, p, kPanel);
    ASSERT_EQ(l.marginLines.size(), 4u);
    EXPECT_EQ(l.marginLines[0], QLine(10, 0, 10, 296));
    EXPECT_EQ(l.marginLines[3], QLine(0, 276, 209, 276));
    EXPECT_TRUE(l.cards.empty());
}

TEST(PageSampleLayout, PaperThatDoesNotReadShowsNoSample)
{
    struct Case {
        int units;
        const char* width;
        const char* height;
        bool visible;
        QSize paper;
    };
    const Case cases[] = {
        { kMm, "0", "297", false, {} },
        { kMm, "8 1/2", "11", false, {} },
        { kMm, "-210", "297", false, {} },
        { units::kInches, "8", "11", true, { 216, 297 } },
        { units::kPixels, "728", "90", true, { 728, 90 } },
        { units::kPixels, "0", "90", false, { 0, 90 } },
        { units::kPixels, "wide", "90", false, { 0, 90 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " in " << c.units);
        pageset_t p = millimetreSetup(kLabels);
        p.units = c.units;
        p.current().paperWidth = c.width;
        p.current().paperHeight = c.height;
        const PageSampleLayout l = layoutPageSample(kLabels, p, kPanel);
        EXPECT_EQ(l.visible, c.visible);
        EXPECT_EQ(l.actualSize, c.units == units::kPixels);
        if (c.visible || c.units == units::kPixels) {
            EXPECT_EQ(l.paper, c.paper);
        }
    }
}

} // namespace
