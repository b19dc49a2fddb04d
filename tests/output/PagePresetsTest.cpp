/*
 * Tests the page preset tables: presetList gives the entry labels for a unit and design type,
 * applyPreset writes one entry into the current set of a page setup, matchPreset finds which
 * entry, if any, the current set equals, and swapOrientation turns the current set between
 * Portrait and Landscape. Entries are written and then matched back, with and without turning the
 * sheet, so the three functions must agree on what each entry holds. Values are compared as parsed
 * numbers, not as text, and each kind of entry compares only some fields.
 */
#include "output/PagePresets.h"
#include "model/DrawingHeader.h"
#include "output/FactoryPageSetup.h"
#include "output/SwapOrientation.h"

#include <gtest/gtest.h>

namespace {

using namespace designtypes;

using orientations::kLandscape;
using orientations::kPortrait;
using units::kInches;
using units::kPixels;
constexpr int kMm = units::kMillimetres;

// The factory setup is always built in millimetres; only the units and orientation are set
// afterwards.
pageset_t setupIn(int type, int units, int orientation = kPortrait)
{
    pageset_t p = factoryPageSetup(type, kMm);
    p.units = units;
    p.orientation = orientation;
    return p;
}

// Joins paper width and height as "W x H" for one-line comparisons.
QString paperOf(const pageset_t& p)
{
    return p.current().paperWidth + " x " + p.current().paperHeight;
}

TEST(PresetList, HasTheEntriesOfEachUnitAndType)
{
    struct Case {
        int units, type;
        int count;
        int index;
        const char* label;
    };
    // Each case gives the list length and, for non-empty lists, one label at an index; types with
    // no presets in a unit, the unknown type 12 and the unknown unit 4 give empty lists.
    const Case cases[] = {
        { kPixels, kIllustrations, 14, 0, "Small Photo 250 x 350" },
        { kPixels, kDiscLabels, 14, 13, "Small Rectangle 180 x 150" },
        { kMm, kIllustrations, 20, 4, "A4 - letters, magazines, forms, catalogs" },
        { kMm, kIllustrations, 20, 19, "Photo - 130 x 180" },
        { kInches, kIllustrations, 8, 4, "Envelope #10 4 1/8 x 9 1/2" },
        { kMm, kBrochures, 2, 0, "Half-fold brochures, A4 paper" },
        { kMm, kPostcards, 3, 2, "210 x 99 postcards, 3 per A4 page" },
        { kMm, kGreetingCards, 4, 3, "A6 postcards, 2 per A4 page, horizontal" },
        { kMm, kBusinessCards, 12, 11, "85 \u00d7 54 fold vertical cards, 5 per page" },
        { kMm, kLabels, 10, 9, "100 x 90 labels, A4 paper" },
        { kMm, kTentCards, 2, 1, "Tent Cards, 3 per A4 page" },
        { kInches, kBrochures, 2, 1, "Tri-fold brochures, letter-size paper" },
        { kInches, kPostcards, 2, 0, "4 x 6 postcards, 2 per page" },
        { kInches, kGreetingCards, 4, 1, "5 1/2 x 4 1/4 greeting cards, 2 per page, horizontal" },
        { kInches, kBusinessCards, 8, 7, "Fold vertical business cards, 5 per page" },
        { kInches, kLabels, 9, 0, "1/2 x 1/4 labels, letter-size paper" },
        { kInches, kTentCards, 2, 1, "Tent Cards 11 x 3 1/2" },
        { kMm, kDiscLabels, 0, -1, nullptr },
        { kMm, kJewelCaseInserts, 0, -1, nullptr },
        { kInches, kDvdCaseInserts, 0, -1, nullptr },
        { kInches, kDigitalImages, 0, -1, nullptr },
        { kMm, 12, 0, -1, nullptr },
        { 4, kLabels, 0, -1, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "units " << c.units << " type " << c.type);
        const QStringList list = presetList(c.units, c.type);
        ASSERT_EQ(list.size(), c.count);
        if (c.label) {
            EXPECT_EQ(list[c.index], QString::fromUtf8(c.label));
        }
    }
}

// Whatever an entry writes, the list must find that entry again, also after
// the sheet is turned: otherwise the list shows nothing, or the wrong entry,
// right after the user chose one.
TEST(PresetList, EveryEntryIsFoundAgainAfterChoosingItAndAfterTurningTheSheet)
{
    // Units 1 to 3 and every design type 1 to kCount, so every listed entry of every table is
    // tried.
    for (int units = 1; units <= 3; ++units) {
        for (int type = 1; type <= kCount; ++type) {
            const int entries = static_cast<int>(presetList(units, type).size());
            for (int i = 0; i < entries; ++i) {
                SCOPED_TRACE(testing::Message() << "units " << units << " type " << type << " entry " << i);
                pageset_t p = setupIn(type, units);
                // Applying entry i must record i as the preset index and be matched back to i.
                ASSERT_TRUE(applyPreset(p, type, i));
                EXPECT_EQ(p.current().presetIndex, i);
                EXPECT_EQ(matchPreset(p, type), i);
                if (units == kPixels)
                    continue; // fixed image sizes are matched as listed only
                // Turns the sheet to the other orientation; the same entry must still match.
                swapOrientation(p, p.orientation == kPortrait ? kLandscape : kPortrait);
                EXPECT_EQ(matchPreset(p, type), i);
            }
        }
    }
}

TEST(ApplyPreset, WritesWhatTheEntryNamesAndKeepsTheRest)
{
    // Pixels: only the image, turned for a photo in Landscape; a banner sets its orientation.
    pageset_t image = setupIn(kDigitalImages, kPixels, kLandscape);
    image.current().cardWidth = "9";
    // In Landscape, photo entry 0, listed as 250 x 350, is written turned as 350 x 250, and the
    // card width is not touched; entry 6, a 120 x 600 banner, then sets Portrait itself.
    ASSERT_TRUE(applyPreset(image, kDigitalImages, 0));
    EXPECT_EQ(paperOf(image), "350 x 250");
    EXPECT_EQ(image.current().cardWidth, "9");
    ASSERT_TRUE(applyPreset(image, kDigitalImages, 6));
    EXPECT_EQ(image.orientation, kPortrait);
    EXPECT_EQ(paperOf(image), "120 x 600");

    // Illustrations: paper and margins; the photo sizes empty the margins.
    pageset_t sheet = setupIn(kIllustrations, kMm);
    sheet.current().rows = "3";
    // Entry 19 is the 130 x 180 photo; it empties the margins and leaves the rows alone.
    ASSERT_TRUE(applyPreset(sheet, kIllustrations, 19));
    EXPECT_EQ(paperOf(sheet), "130 x 180");
    EXPECT_TRUE(sheet.current().leftMargin.isEmpty() && sheet.current().bottomMargin.isEmpty());
    EXPECT_EQ(sheet.current().rows, "3");

    // Layouts: everything from the paper to the gaps, folds and orientation;
    // the inch tables leave unnamed values empty and keep the extra pair.
    pageset_t cards = setupIn(kBusinessCards, kInches, kLandscape);
    cards.current().extraX = "x";
    cards.current().rowGap = "5";
    // Inch entry 6 writes Portrait, the paper, card, margins, rows, columns and folds, empties the
    // gaps it does not name, and keeps extraX.
    ASSERT_TRUE(applyPreset(cards, kBusinessCards, 6));
    const miry_t& m = cards.current();
    EXPECT_EQ(cards.orientation, kPortrait);
    EXPECT_EQ(paperOf(cards), "8 1/2 x 11");
    EXPECT_EQ(m.cardWidth + " x " + m.cardHeight, "3 1/2 x 2");
    // Four margin texts joined by slashes: left 3/4, top 1/2, right 3/4 and bottom 3/4.
    EXPECT_EQ(
        m.leftMargin + "/" + m.topMargin + "/" + m.rightMargin + "/" + m.bottomMargin, "3/4/1/2/3/4/3/4");
    EXPECT_EQ(m.rows + " x " + m.columns, "5 x 2");
    EXPECT_TRUE(m.rowGap.isEmpty() && m.columnGap.isEmpty());
    EXPECT_EQ(m.rowFold, 0);
    EXPECT_EQ(m.columnFold, 1);
    EXPECT_EQ(m.extraX, "x");

    // An index outside the list changes nothing.
    const pageset_t before = cards;
    // The inch business card list has 8 entries, so 8 is one past the end; both refusals must
    // leave the setup equal to the copy.
    EXPECT_FALSE(applyPreset(cards, kBusinessCards, 8));
    EXPECT_FALSE(applyPreset(cards, kBusinessCards, -1));
    EXPECT_EQ(cards, before);
}

TEST(ApplyPreset, HalfFoldBrochureHasTwoRowsOf148MillimetrePanels)
{
    pageset_t p = setupIn(kBrochures, kMm);
    // Entry 0: A4 split into two rows of 148 mm panels with a row fold.
    ASSERT_TRUE(applyPreset(p, kBrochures, 0));
    const miry_t& m = p.current();
    EXPECT_EQ(paperOf(p), "210 x 297");
    EXPECT_EQ(m.cardHeight, "148");
    EXPECT_EQ(m.rows + " x " + m.columns, "2 x 1");
    EXPECT_EQ(m.rowFold, 1);
    EXPECT_EQ(m.columnFold, 0);
}

// Turning an A4 page turns the paper and its margins, and choosing A4 again
// keeps the page wide while Landscape is ticked.
TEST(ApplyPreset, LandscapeAfterA4KeepsTheSheetWide)
{
    pageset_t p = setupIn(kIllustrations, kMm);
    ASSERT_TRUE(applyPreset(p, kIllustrations, 4));
    // After the turn the left margin of 5 becomes the top margin, and the turned A4 still matches
    // entry 4.
    p.current().leftMargin = "5";
    swapOrientation(p, kLandscape);
    EXPECT_EQ(paperOf(p), "297 x 210");
    EXPECT_EQ(p.current().topMargin, "5");
    EXPECT_EQ(matchPreset(p, kIllustrations), 4);

    // Reapplying A4 while Landscape is set keeps 297 x 210 instead of going back to Portrait.
    ASSERT_TRUE(applyPreset(p, kIllustrations, 4));
    EXPECT_EQ(p.orientation, kLandscape);
    EXPECT_EQ(paperOf(p), "297 x 210");
    EXPECT_EQ(matchPreset(p, kIllustrations), 4);
}

TEST(MatchPreset, ComparesNumbersNotTexts)
{
    // "4 x 6 postcards, 2 per page" sets Portrait; the paper retyped as
    // decimals with an inch mark is the same paper.
    pageset_t p = setupIn(kPostcards, kInches, kLandscape);
    ASSERT_TRUE(applyPreset(p, kPostcards, 0));
    EXPECT_EQ(p.orientation, kPortrait);
    // "8.5" and "11\"" parse to the same numbers as the entry's "8 1/2" and "11", so the match
    // still holds.
    p.current().paperWidth = "8.5";
    p.current().paperHeight = "11\"";
    EXPECT_EQ(matchPreset(p, kPostcards), 0);

    pageset_t mm = setupIn(kLabels, kMm);
    ASSERT_TRUE(applyPreset(mm, kLabels, 3));
    // Surrounding spaces and a decimal comma still read as 50.
    mm.current().cardWidth = " 50,0 ";
    EXPECT_EQ(matchPreset(mm, kLabels), 3);
}

TEST(MatchPreset, LooksOnlyAtWhatTheEntryKindCompares)
{
    struct Case {
        const char* what;
        int type, units, entry;
        void (*edit)(miry_t&);
        int expected;
    };
    // Each case applies an entry, edits one field through a captureless lambda and expects the
    // entry found, or -1 for none; 40 mm right and bottom margins are not looked at, an empty gap
    // reads as 0, and a greeting card given a row fold and no column fold matches entry 2.
    const Case cases[] = {
        { "right and bottom margins are never compared", kBusinessCards, kMm, 0,
            [](miry_t& m) { m.rightMargin = m.bottomMargin = "40"; }, 0 },
        { "the left margin is", kBusinessCards, kMm, 0, [](miry_t& m) { m.leftMargin = "27"; }, -1 },
        { "gaps are compared for cards", kBusinessCards, kMm, 1, [](miry_t& m) { m.rowGap = "1"; }, -1 },
        { "gaps are not compared for brochures", kBrochures, kMm, 1, [](miry_t& m) { m.rowGap = "9"; }, 1 },
        { "the fold tells equal greeting cards apart", kGreetingCards, kMm, 0,
            [](miry_t& m) { m.columnFold = 0, m.rowFold = 1; }, 2 },
        { "an unreadable text matches nothing", kLabels, kMm, 1, [](miry_t& m) { m.columns = "five"; }, -1 },
        { "an empty text counts as 0", kLabels, kMm, 1, [](miry_t& m) { m.rowGap.clear(); }, 1 },
        { "illustrations ignore the margins", kIllustrations, kInches, 1,
            [](miry_t& m) { m.leftMargin = "2"; }, 1 },
        { "illustrations take the paper either way round", kIllustrations, kInches, 3,
            [](miry_t& m) { std::swap(m.paperWidth, m.paperHeight); }, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pageset_t p = setupIn(c.type, c.units);
        ASSERT_TRUE(applyPreset(p, c.type, c.entry));
        c.edit(p.current());
        EXPECT_EQ(matchPreset(p, c.type), c.expected);
    }
}

TEST(MatchPreset, ImageSizesFollowTheirOrientationRule)
{
    pageset_t p = setupIn(kDigitalImages, kPixels, kLandscape);
    p.current().paperWidth = "350";
    p.current().paperHeight = "250";
    // 350 x 250 is photo entry 0 turned, accepted only while Landscape is set.
    EXPECT_EQ(matchPreset(p, kDigitalImages), 0); // a photo turned with the page
    p.orientation = kPortrait;
    EXPECT_EQ(matchPreset(p, kDigitalImages), -1);
    p.current().paperWidth = "728";
    p.current().paperHeight = "90";
    // A banner matches only as listed, 728 x 90, in either orientation; the turned 90 x 728
    // matches nothing.
    EXPECT_EQ(matchPreset(p, kDigitalImages), 3); // a banner as listed, whatever is ticked
    p.current().paperWidth = "90";
    p.current().paperHeight = "728";
    EXPECT_EQ(matchPreset(p, kDigitalImages), -1);
}

// Two inch entries are each other turned: the one the user chose stays shown.
TEST(MatchPreset, PrefersTheChosenEntryAmongEqualOnes)
{
    // Entries 2 and 5 hold the same layout turned, so one sheet fits both; each must be matched
    // back to the entry that was applied.
    for (int entry : { 2, 5 }) {
        pageset_t p = setupIn(kBusinessCards, kInches);
        ASSERT_TRUE(applyPreset(p, kBusinessCards, entry));
        EXPECT_EQ(matchPreset(p, kBusinessCards), entry);
    }
}

TEST(SwapOrientation, TurnsTheCurrentSetOnly)
{
    pageset_t p = setupIn(kBusinessCards, kMm);
    // A reference into the current set, read again after each swap.
    miry_t& m = p.current();
    m.extraX = "e";
    m.rowGap = "g";
    m.rowFold = 1;
    const miry_t inches = p.dimsFor(kInches);

    // Turning to the orientation already set, or to 3, which is no orientation, changes nothing.
    swapOrientation(p, kPortrait); // already Portrait
    EXPECT_EQ(m.paperWidth, "210");
    swapOrientation(p, 3); // no orientation
    EXPECT_EQ(p.orientation, kPortrait);

    // A Landscape turn swaps paper and card sizes, left and top margins (31 and 18 become 18 and
    // 31), rows with columns, row gap with column gap, extraX with extraY and the two folds.
    swapOrientation(p, kLandscape);
    EXPECT_EQ(p.orientation, kLandscape);
    EXPECT_EQ(paperOf(p), "297 x 210");
    EXPECT_EQ(m.cardWidth + " x " + m.cardHeight, "52 x 74");
    EXPECT_EQ(m.leftMargin + "/" + m.topMargin + "/" + m.rightMargin + "/" + m.bottomMargin, "18/31/0/0");
    EXPECT_EQ(m.rows + " x " + m.columns, "2 x 5");
    EXPECT_EQ(m.columnGap, "g");
    EXPECT_EQ(m.extraY, "e");
    EXPECT_EQ(m.columnFold, 1);
    EXPECT_EQ(m.rowFold, 0);
    // The inch set copied before the turns must be untouched.
    EXPECT_EQ(p.dimsFor(kInches), inches);
}

} // namespace
