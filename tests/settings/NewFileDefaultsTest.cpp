/*
 * Checks that applyNewFileDefaults copies a page-setup array into the preferences and makes the
 * given design type the default. It also checks that the type's units and paper become the canvas
 * defaults for those units. Readable paper text is kept as typed, a fraction is stored as its
 * number, and unreadable text leaves the canvas alone. Design type 0 changes nothing at all.
 */
#include "settings/NewFileDefaults.h"
#include "model/DrawingHeader.h"
#include "settings/Preferences.h"
#include "settings/SettingsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace designtypes;

TEST(NewFileDefaults, TheTypeOnShowBecomesTheConfirmedDefaultWithItsUnitsAndPaper)
{
    Preferences p(testScreen());
    // A negative starting value, so the test shows the default really being replaced.
    p.defaultDesignType = -9;
    pagesetArr_t setups = p.pageSetups;
    pageset_t& cards = pageSetupOf(setups, kBusinessCards);
    cards.units = units::kMillimetres;
    cards.current().paperWidth = "216";
    // Surrounding spaces and a decimal comma are still read as 279.5, while the text itself is
    // stored exactly as typed.
    cards.current().paperHeight = " 279,5 ";
    pageSetupOf(setups, kLabels).units = units::kPixels;

    applyNewFileDefaults(p, setups, kBusinessCards);
    EXPECT_EQ(p.pageSetups, setups);
    EXPECT_EQ(p.defaultDesignType, kBusinessCards);
    EXPECT_EQ(p.defaults.units, units::kMillimetres);
    // 96 pixels per inch divided by 25.4 millimetres per inch gives about 3.78 pixels per
    // millimetre.
    EXPECT_DOUBLE_EQ(p.defaults.pixelsPerUnitX, 96 / 25.4);
    const defaultsRec_t& mm = p.defaults.millimetres;
    EXPECT_EQ(mm.canvasText.width, "216");
    EXPECT_EQ(mm.canvasText.height, " 279,5 ");
    EXPECT_DOUBLE_EQ(mm.canvasWidth, 216);
    EXPECT_DOUBLE_EQ(mm.canvasHeight, 279.5);
    // Only the units of new drawings changed, not those of the other types.
    EXPECT_EQ(pageSetupOf(p.pageSetups, kLabels).units, units::kPixels);
}

TEST(NewFileDefaults, PaperTheSettingsCannotReadBackIsKeptAsItsNumber)
{
    Preferences p(testScreen());
    pagesetArr_t setups = p.pageSetups;
    pageset_t& sheet = pageSetupOf(setups, kIllustrations);
    sheet.units = units::kInches;
    // "8 1/2" is stored as the text "8.5" with the number 8.5, but "11\"" keeps its text.
    sheet.current().paperWidth = "8 1/2";
    sheet.current().paperHeight = "11\"";
    applyNewFileDefaults(p, setups, kIllustrations);
    EXPECT_EQ(p.defaults.inches.canvasText.width, "8.5");
    EXPECT_EQ(p.defaults.inches.canvasText.height, "11\"");
    EXPECT_DOUBLE_EQ(p.defaults.inches.canvasWidth, 8.5);
}

TEST(NewFileDefaults, UnreadablePaperLeavesTheCanvasAndAnUnknownTypeLeavesEverything)
{
    Preferences p(testScreen());
    // A full copy, so one comparison can prove that the unknown type changed nothing, page setups
    // included.
    const Preferences before = p;
    pagesetArr_t setups = p.pageSetups;
    pageSetupOf(setups, kPostcards).units = units::kInches;
    pageSetupOf(setups, kPostcards).current().paperWidth = "wide";

    applyNewFileDefaults(p, setups, 0);
    EXPECT_EQ(p, before);

    // "wide" cannot be read, so the inch canvas stays as before, yet the default type still
    // changes.
    applyNewFileDefaults(p, setups, kPostcards);
    EXPECT_EQ(p.defaultDesignType, kPostcards);
    EXPECT_EQ(p.defaults.inches, before.defaults.inches);
}

} // namespace
