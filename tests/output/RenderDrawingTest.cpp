/*
 * Checks renderDrawing, which draws a drawing's page onto a Bitmap24 sheet the size of the device
 * page. The card is repeated at every grid position that the selection string lets print. Most
 * cases use an A4 device at 254 dpi, where one millimetre is ten pixels, and sample single pixels
 * through expectProbes. The tests cover left-out positions, folded cards, blanking of the margin
 * strips, bleed into gaps, optional crop marks, and the null result for a missing header or an
 * impossible sheet.
 */
#include "SheetFixture.h"

#include "output/RenderDrawing.h"

#include <gtest/gtest.h>

namespace {

using namespace sheetfixture;
using renderfixture::addBox;

// One expected pixel: a place on the sheet and the colour it must have.
struct Probe {
    QPoint at;
    std::uint32_t colour;
};

// The ASSERT returns from this helper on a null sheet, so no probe is read from an empty bitmap.
void expectProbes(const Bitmap24& sheet, std::initializer_list<Probe> probes, const char* name)
{
    ASSERT_FALSE(sheet.isNull()) << name;
    for (const Probe& p : probes)
        EXPECT_EQ(sheet.pixel(p.at.x(), p.at.y()), p.colour) << name << " at " << p.at.x() << "," << p.at.y();
}

// The centre of business card (row, column) on the A4 sheet at 254 dpi:
// cards of 740 x 520 pixels from the margins 310, 180, no gaps.
QPoint cardCentre(int row, int column)
{
    // For example, row 2, column 2 gives 310 + 740 + 370 = 1420 across and 180 + 520 + 260 = 960
    // down.
    return { 310 + (column - 1) * 740 + 370, 180 + (row - 1) * 520 + 260 };
}

TEST(RenderDrawing, BusinessCardsPrintAtEveryChosenPosition)
{
    ItemList list;
    addPage(list, designtypes::kBusinessCards, units::kMillimetres);
    // The box covers the card less 10 canvas units on each side, so each card's centre is red when
    // it prints and white when it is left out.
    addBox(list, { 10, 10 }, { mm(74) - 10, mm(52) - 10 }, kRed);
    struct Case {
        const char* name;
        QByteArray selection;
        int leftOut; // position, 0 for none
    };
    // A selection holds one character per position: an x leaves that position out, and a blank or
    // missing character prints it. The third case has its x at index 3, which is position 4, row 2
    // column 2.
    const Case cases[] = {
        { "all ten", "", 0 },
        { "first one off", "x         ", 1 },
        { "row 2 column 2 off", "   x", 4 },
        { "last one off", "         x", 10 },
    };
    for (const Case& c : cases) {
        const Bitmap24 sheet = renderDrawing(list, a4Device(), c.selection, kScreen);
        ASSERT_EQ(QSize(sheet.width(), sheet.height()), QSize(2100, 2970)) << c.name;
        for (int row = 1; row <= 5; ++row)
            for (int column = 1; column <= 2; ++column) {
                const QPoint centre = cardCentre(row, column);
                // Positions count along each row, (row - 1) * 2 + column, so row 5 column 2 is
                // position 10.
                const bool out = (row - 1) * 2 + column == c.leftOut;
                EXPECT_EQ(sheet.pixel(centre.x(), centre.y()), out ? kWhite : kRed)
                    << c.name << ": row " << row << ", column " << column;
            }
        // These probes lie in the left margin, below row 5 (which ends at 2780) and right of
        // column 2 (which ends at 1790); all must stay white.
        expectProbes(sheet,
            { { { 150, 500 }, kWhite }, { { 700, 2850 }, kWhite }, { { 1900, 500 }, kWhite } }, c.name);
    }
}

TEST(RenderDrawing, AFoldedGreetingCardIsCopiedWholeDownTheSheet)
{
    ItemList list;
    addPage(list, designtypes::kGreetingCards, units::kMillimetres);
    // On the right half of the 210 mm wide card.
    addBox(list, { mm(130), mm(20) }, { mm(190), mm(120) }, kRed);
    // The box spans 1300 to 1900 across and 200 to 1200 down. The second copy sits 1480 pixels
    // (148 mm) lower, and the left half of the card stays empty.
    expectProbes(renderDrawing(list, a4Device(), "", kScreen),
        { { { 1600, 700 }, kRed }, { { 1600, 700 + 1480 }, kRed }, { { 500, 700 + 1480 }, kWhite } },
        "both copies");
    // " x" leaves position 2, the lower copy, out.
    expectProbes(renderDrawing(list, a4Device(), " x", kScreen),
        { { { 1600, 700 }, kRed }, { { 1600, 700 + 1480 }, kWhite } }, "second copy left out");
}

TEST(RenderDrawing, OneCardSheetStillBlanksTheStripsBeforeTheCard)
{
    ItemList list;
    // Margins of 20 mm and 10 mm put the only card at 200, 100 device pixels.
    addPage(list, designtypes::kPostcards, units::kMillimetres, [](miry_t& m) {
        m.rows = "1";
        m.columns = "1";
        m.leftMargin = "20";
        m.topMargin = "10";
    });
    // Reaches out of the card to the left and above it.
    addBox(list, { -30, -30 }, { 150, 150 }, kRed);
    // At a scale of 254/96 the box starts about 79 pixels before the card, so (150, 300) would be
    // red unless the margin strip were blanked; (300, 300) lies on the card.
    expectProbes(renderDrawing(list, a4Device(), "", kScreen),
        { { { 150, 300 }, kWhite }, { { 300, 50 }, kWhite }, { { 300, 300 }, kRed } }, "one postcard");
    // With its only position left out, nothing of the card is drawn.
    expectProbes(renderDrawing(list, a4Device(), "x", kScreen), { { { 300, 300 }, kWhite } }, "left out");
}

TEST(RenderDrawing, CopiesCarryTheBleedIntoTheGap)
{
    // Pixel units on a 96 dpi device: 100 x 50 cards from 20, 20 with gaps of 3.
    ItemList list;
    addPage(list, designtypes::kBusinessCards, units::kPixels, [](miry_t& m) {
        m.cardWidth = "100";
        m.cardHeight = "50";
        m.leftMargin = "20";
        m.topMargin = "20";
        m.columnGap = "3";
        m.rowGap = "3";
        m.rows = "1";
        m.columns = "2";
    });
    addBox(list, { -5, 0 }, { 90, 49 }, kRed); // spills 5 pixels left of the card
    // 96 dpi with no offset on a 400 x 200 page, so canvas units and device pixels match one to
    // one.
    const DeviceGeometry device { 96, 96, 0, 0, 400, 200 };
    // The second card starts at 20 + 100 + 3 = 123. Half of the 3-pixel gap, rounded down, is a
    // bleed of 1, so x 122 carries the box's spill while 121 stays white.
    expectProbes(renderDrawing(list, device, "", kScreen),
        {
            { { 19, 30 }, kWhite }, // the strip before the first card is blanked...
            { { 20, 30 }, kRed },
            { { 122, 30 }, kRed }, // ...after the second card took its 1-pixel bleed from it
            { { 121, 30 }, kWhite },
            { { 123, 30 }, kRed },
        },
        "gap of 3");
}

TEST(RenderDrawing, CropMarksLieInTheMarginsAlongTheCardEdges)
{
    ItemList list;
    addPage(list, designtypes::kBusinessCards, units::kMillimetres);
    const Bitmap24 plain = renderDrawing(list, a4Device(), "", kScreen);
    // SheetOptions { true } turns crop marks on; the plain render shows they are not drawn by
    // default.
    const Bitmap24 marked = renderDrawing(list, a4Device(), "", kScreen, SheetOptions { true });
    const std::uint32_t kBlack = 0;
    // Column edges 310, 1050, 1790; row edges 180 + k x 520 down to 2780.
    expectProbes(marked,
        {
            { { 310, 140 }, kBlack }, { { 1050, 140 }, kBlack }, { { 1790, 140 }, kBlack },
            { { 1050, 2820 }, kBlack }, { { 270, 700 }, kBlack }, { { 1830, 1220 }, kBlack },
            { { 700, 140 }, kWhite }, { { 310, 170 }, kWhite }, // not on an edge; not up to the card
        },
        "marked");
    expectProbes(plain, { { { 310, 140 }, kWhite }, { { 270, 700 }, kWhite } }, "plain");
    // The page has no items, so any ink inside the card block could only come from marks reaching
    // onto the cards.
    int inkOnCards = 0;
    for (int y = 180; y < 2780; ++y)
        for (int x = 310; x < 1790; ++x)
            inkOnCards += marked.pixel(x, y) != kWhite;
    EXPECT_EQ(inkOnCards, 0);
}

TEST(RenderDrawing, NothingWithoutAHeaderOrForAnAbsurdSheet)
{
    ItemList empty;
    EXPECT_TRUE(renderDrawing(empty, a4Device(), "", kScreen).isNull());
    ItemList list;
    addPage(list, designtypes::kIllustrations, units::kMillimetres);
    // A sheet that cannot be laid out yields a null bitmap rather than a partial one; here that is
    // a 32000-pixel square page, and an 80-pixel page offset by 50.
    EXPECT_TRUE(renderDrawing(list, DeviceGeometry { 200, 200, 0, 0, 32000, 32000 }, "", kScreen).isNull());
    EXPECT_TRUE(renderDrawing(list, DeviceGeometry { 200, 200, 50, 0, 80, 80 }, "", kScreen).isNull());
}

} // namespace
