/*
 * Checks the tool pages' panels through their widgets and the shared preferences. It covers which
 * entries each property list offers, which rows and buttons show for each tool, and how a choice
 * in one widget carries over to the others and to the stored preferences. Each test sets
 * preferences first, then calls show with a page so the panel is built from them, then reads the
 * lists by name or through the panel's accessors. Several tests switch to the Select page and back
 * to check what survives a rebuilt panel.
 */
#include "ToolPagesFixture.h"

#include "panels/LinePanel.h"
#include "panels/PropertyLists.h"
#include "panels/ShapePanel.h"
#include "panels/TextPanel.h"

#include <QSlider>
#include <QStandardItemModel>
#include <QToolButton>

namespace {

bool entryEnabled(const PropertyList* list, int index)
{
    // Reads the enabled flag of the entry at index, taking the list's model as a
    // QStandardItemModel.
    return qobject_cast<QStandardItemModel*>(list->model())->item(index)->isEnabled();
}

} // namespace

// Every list with user entries: its built-in entries, "Customize...", then
// the user's stored entries in slot order (unstored slots and shadows not
// shown in menus left out).
TEST_F(ToolPagesFixture, ListsShowTheUsersEntriesAfterCustomize)
{
    Preferences& p = preferences();
    p.lineWeight = 2.0; // wide enough for the outline row
    p.lineFillColor = -1;
    // Slots 1 and 4 are filled and appear in slot order; slot 2 gets only a name, so it is an
    // unstored slot and is left out.
    p.customWeights[1] = { 0.75, 3, 2, "Hairline", "0.75", 1, 0 };
    p.customWeights[4] = { 4.0, 15, 2, "Broad B", "4", 1, 0 };
    p.customWeights[2].name = "Unstored";
    p.customPatterns[0].name = "Morse";
    p.customPatterns[0].stored = 1;
    p.customPatterns[0].count = 2;
    p.customLineAngles[3] = { 45.0, 1, "Diagonal", "45", 1, 0 };
    p.customTextAngles[0] = { 30.0, 1, "Slant", "30", 1, 0 };
    p.customFontSizes[2] = { 13.5, 1, "Between", "13.5", 1, 0 };
    // Of the two named shadows, only the one with showInMenus set is listed; "Hidden" stays out.
    p.customShadows[0].name = "Shown";
    p.customShadows[0].showInMenus = 1;
    p.customShadows[1].name = "Hidden";
    // The recent colour 0x123456 is expected as "#563412", that is, with the bytes of the stored
    // number shown in reverse order.
    p.recentColors[0] = 0x123456;
    // The dialog colour is expected in upper case, and listed before the recent one.
    p.dialogColors[3] = "#00ff80";

    struct Case {
        Page page;
        const char* list;
        int customizeAt;
        QStringList userEntries;
    };
    // customizeAt is the number of built-in entries. For weight, six built-ins fill indices 0 to
    // 5, Customize is at 6, and the user entries start at 7.
    const Case cases[] = {
        { Page::LineTool, "weight", 6, { "Hairline", "Broad B" } },
        { Page::LineTool, "outlineWeight", 6, { "Hairline", "Broad B" } },
        { Page::LineTool, "pattern", 5, { "Morse" } },
        { Page::LineTool, "direction", 5, { "Diagonal" } },
        { Page::LineTool, "shadow", 4, { "Shown" } },
        { Page::LineTool, "color", 16, { "#00FF80", "#563412" } },
        { Page::LineTool, "fillColor", 18, { "#00FF80", "#563412" } },
        { Page::SquareTool, "outlineWeight", 6, { "Hairline", "Broad B" } },
        { Page::TextTool, "size", 16, { "Between" } },
        { Page::TextTool, "angle", 5, { "Slant" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " on " + std::to_string(int(c.page)));
        show(c.page);
        PropertyList* l = list(c.list);
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->customizeIndex(), c.customizeAt);
        EXPECT_EQ(l->itemText(c.customizeAt), "Customize...");
        EXPECT_TRUE(entryEnabled(l, c.customizeAt));
        EXPECT_TRUE(entryEnabled(l, 0));
        // mid takes every caption after Customize, so any unexpected extra entry fails the
        // comparison.
        EXPECT_EQ(captions(l).mid(c.customizeAt + 1), c.userEntries);
    }
}

TEST_F(ToolPagesFixture, AUserWeightIsChosenByItsOwnValue)
{
    // With slot 0 the only stored slot, Hairline is the first user entry, at index 7 right after
    // Customize at 6. lineWeightChoice records that index, and lineWeight takes the entry's own
    // 0.75.
    preferences().customWeights[0] = { 0.75, 3, 2, "Hairline", "0.75", 1, 0 };
    show(Page::LineTool);
    choose(list("weight"), "Hairline");
    EXPECT_DOUBLE_EQ(preferences().lineWeight, 0.75);
    EXPECT_EQ(preferences().lineWeightChoice, 7);
}

// A line thinner than 3 pixels has no inside: no fill rows, the steps instead.
TEST_F(ToolPagesFixture, LineFillRowsFollowTheWeightAndFill)
{
    show(Page::LineTool);
    auto* panel = frameAs<LinePanel>();
    ASSERT_NE(panel, nullptr);
    // isVisibleTo asks whether the row would show within the panel, whether or not the panel
    // itself is on screen.
    const auto shown = [panel](PropertyList* l) { return panel->rowOf(l)->isVisibleTo(panel); };
    EXPECT_FALSE(shown(panel->fillList()));
    EXPECT_FALSE(shown(panel->outlineList()));
    EXPECT_TRUE(panel->hints()->isVisibleTo(panel));

    choose(panel->weightList(), "Wide"); // 3 mm: 11 pixels
    EXPECT_TRUE(shown(panel->fillList()));
    EXPECT_FALSE(shown(panel->outlineList())) << "filled with its own colour: no outline";
    EXPECT_FALSE(panel->hints()->isVisibleTo(panel));
    choose(panel->fillList(), "Clear");
    EXPECT_TRUE(shown(panel->outlineList()));

    // Medium is 0.5 mm: 2 pixels at 96 dpi, still without an inside.
    choose(panel->weightList(), "Medium");
    EXPECT_FALSE(shown(panel->fillList()));
}

// A fill colour the colour list no longer offers follows the line colour;
// "Solid", "Clear" and listed colours stay.
TEST_F(ToolPagesFixture, ColourChangeKeepsOnlyFillColoursTheListOffers)
{
    struct Case {
        Page page;
        std::int32_t fill;
        std::int32_t expected;
    };
    // An unlisted fill 0x0A0B0C is replaced by 255, the value the fill takes from Red; -1, -2 and
    // 32768 are kept as they are.
    const Case cases[] = {
        { Page::LineTool, 0x0A0B0C, 255 },
        { Page::LineTool, -1, -1 },
        { Page::TriangleTool, 0x0A0B0C, 255 },
        { Page::TriangleTool, -2, -2 },
        { Page::TriangleTool, 32768, 32768 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        preferences().lineFillColor = c.fill;
        preferences().shapeFillColor = c.fill;
        preferences().lineWeight = 2.0;
        // Showing Select first makes the tool page be built anew from the preferences just set.
        show(Page::Select);
        show(c.page);
        choose(list("color"), "Red");
        const std::int32_t fill
            = c.page == Page::LineTool ? preferences().lineFillColor : preferences().shapeFillColor;
        EXPECT_EQ(fill, c.expected);
        // The fill list was refilled: "Solid" now shows the new line colour.
        EXPECT_EQ(
            list("fillColor")->itemIcon(0).pixmap(28, 14).toImage().pixelColor(14, 7), QColor(255, 0, 0));
    }
}

TEST_F(ToolPagesFixture, SplineAndCurveFormsSwitchBetweenTheirTools)
{
    struct Case {
        Page open, third;
        const char* thirdEntry;
        const char* openEntry;
    };
    // Each tool's shape list has a third entry that belongs to another tool. Choosing it moves to
    // that tool's page, and choosing the open entry there comes back.
    for (const Case& c : { Case { Page::SplineTool, Page::SolidTool, "Solid Shape", "Open Spline" },
             Case { Page::CurveTool, Page::OblongTool, "Oblong Shape", "Open Curve" } }) {
        SCOPED_TRACE(c.thirdEntry);
        show(c.open);
        EXPECT_FALSE(list("fillColor")->isEnabled()) << "an open form has no inside";
        choose(list("shape"), c.thirdEntry);
        // QTRY_COMPARE retries until the page matches or it times out, so a page change that
        // arrives after the choice still passes.
        QTRY_COMPARE(window->pages().currentPage(), c.third);
        EXPECT_EQ(window->activeDocument()->editMode(), editModeOf(c.third));
        EXPECT_EQ(list("shape")->currentText(), c.thirdEntry);
        EXPECT_TRUE(list("fillColor")->isEnabled());
        choose(list("shape"), c.openEntry);
        QTRY_COMPARE(window->pages().currentPage(), c.open);
    }
    // The closed choice is remembered: the spline tool comes back closed, the
    // solid tool always makes solids.
    show(Page::SplineTool);
    choose(list("shape"), "Closed Spline");
    show(Page::SolidTool);
    EXPECT_EQ(preferences().splineShape, 2);
    show(Page::SplineTool);
    EXPECT_EQ(preferences().splineShape, 1);
    EXPECT_EQ(list("shape")->currentText(), "Closed Spline");
}

TEST_F(ToolPagesFixture, ShapeRowByTool)
{
    struct Case {
        Page page;
        const char* label; // null: hidden
        bool fill;
        bool outline;
    };
    preferences().shapeFillColor = -2; // "Solid": no outline where there is an inside
    const Case cases[] = {
        { Page::StarTool, "Spikes", true, false },
        { Page::PolygonTool, "Sides", true, false },
        { Page::ArcTool, nullptr, false, true },
        { Page::SplineTool, "Shape", false, true },
        { Page::SolidTool, "Shape", true, false },
        { Page::CurveTool, "Shape", false, true },
        { Page::CircleTool, nullptr, true, false },
    };
    // In every case here, the outline row shows exactly where the fill list is disabled.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.page));
        show(c.page);
        auto* panel = frameAs<ShapePanel>();
        ASSERT_NE(panel, nullptr);
        const bool rowShown = panel->rowOf(panel->shapeList())->isVisibleTo(panel);
        EXPECT_EQ(rowShown, c.label != nullptr);
        if (c.label) {
            EXPECT_EQ(panel->labelOf(panel->shapeList())->text(), c.label);
        }
        EXPECT_EQ(panel->fillList()->isEnabled(), c.fill);
        EXPECT_EQ(panel->rowOf(panel->outlineList())->isVisibleTo(panel), c.outline);
    }
    show(Page::StarTool);
    // The star's spike counts run 3 to 12 and then 16 and 20, with 5 chosen at first.
    EXPECT_EQ(captions(list("shape")),
        QStringList({ "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "16", "20" }));
    EXPECT_EQ(list("shape")->currentText(), "5");
}

TEST_F(ToolPagesFixture, FontWeightListSliderAndBoldFollowEachOther)
{
    // The slider holds the weight in hundreds: 4 for 400 and 7 for 700.
    show(Page::TextTool);
    auto* panel = frameAs<TextPanel>();
    ASSERT_NE(panel, nullptr);
    QToolButton* bold = panel->styleButton(TextPanel::Bold);
    EXPECT_EQ(bold->toolTip(), "Normal");
    EXPECT_FALSE(bold->isChecked());
    EXPECT_EQ(panel->weightSlider()->value(), 4);

    QTest::mouseClick(bold, Qt::LeftButton);
    EXPECT_EQ(preferences().textWeight, 700);
    EXPECT_EQ(panel->weightSlider()->value(), 7);
    EXPECT_EQ(panel->weightList()->currentText(), "Bold");

    panel->weightSlider()->setFocus();
    // Four Left steps take the slider from 7 to 3, so the weight becomes 300 (Light) and Bold is
    // released.
    QTest::keyClick(panel->weightSlider(), Qt::Key_Left);
    QTest::keyClick(panel->weightSlider(), Qt::Key_Left);
    QTest::keyClick(panel->weightSlider(), Qt::Key_Left);
    QTest::keyClick(panel->weightSlider(), Qt::Key_Left);
    EXPECT_EQ(preferences().textWeight, 300);
    EXPECT_EQ(panel->weightList()->currentText(), "Light");
    EXPECT_FALSE(bold->isChecked());

    // Extrabold puts the slider at 8; clicking Bold from there gives 400, not Bold's 700.
    choose(panel->weightList(), "Extrabold");
    EXPECT_EQ(panel->weightSlider()->value(), 8);
    QTest::mouseClick(bold, Qt::LeftButton);
    EXPECT_EQ(preferences().textWeight, 400);
}

TEST_F(ToolPagesFixture, StyleAndJustificationButtons)
{
    show(Page::TextTool);
    auto* panel = frameAs<TextPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->styleButton(TextPanel::Left)->isChecked());
    QTest::mouseClick(panel->styleButton(TextPanel::Italic), Qt::LeftButton);
    QTest::mouseClick(panel->styleButton(TextPanel::StrikeOut), Qt::LeftButton);
    QTest::mouseClick(panel->styleButton(TextPanel::Right), Qt::LeftButton);
    // In these checks, TextOptions holds italic first, strike-out third and justification fourth,
    // while the second field stays 0.
    EXPECT_EQ(preferences().textStyle, (TextOptions { 1, 0, 1, 3 }));
    EXPECT_FALSE(panel->styleButton(TextPanel::Left)->isChecked());
    // A pressed justification button stays pressed when clicked again.
    QTest::mouseClick(panel->styleButton(TextPanel::Right), Qt::LeftButton);
    EXPECT_TRUE(panel->styleButton(TextPanel::Right)->isChecked());
    EXPECT_EQ(preferences().textStyle.justification, 3);
    // A second click on Italic clears only its own field.
    QTest::mouseClick(panel->styleButton(TextPanel::Italic), Qt::LeftButton);
    EXPECT_EQ(preferences().textStyle, (TextOptions { 0, 0, 1, 3 }));
    // Leaving for Select and coming back rebuilds the panel, so the pressed buttons must come from
    // the stored options.
    show(Page::Select);
    show(Page::TextTool);
    EXPECT_TRUE(frameAs<TextPanel>()->styleButton(TextPanel::StrikeOut)->isChecked());
    EXPECT_TRUE(frameAs<TextPanel>()->styleButton(TextPanel::Right)->isChecked());
}

// Each family keeps the set last chosen for it while the program runs; a
// family chosen for the first time starts at "n/a".
TEST_F(ToolPagesFixture, CharacterSetIsRememberedPerFamily)
{
    show(Page::TextTool);
    PropertyList* fonts = list("fontName");
    QStringList latin;
    // Looks for the first two families whose character sets, filled into a throwaway probe list,
    // include Western.
    for (int i = 0; i < fonts->count() && latin.size() < 2; ++i)
        if (QStringList sets =
                [&] {
                    PropertyList probe;
                    propertylists::fillCharSets(probe, fonts->itemText(i));
                    QStringList names;
                    for (int j = 0; j < probe.count(); ++j)
                        names << probe.itemText(j);
                    return names;
                }();
            sets.contains("Western"))
            latin << fonts->itemText(i);
    ASSERT_EQ(latin.size(), 2) << "two installed families with Latin letters";

    choose(fonts, latin[0]);
    EXPECT_EQ(preferences().textFont, latin[0]);
    // A family chosen for the first time shows "n/a", which is also the first entry of its set
    // list.
    EXPECT_EQ(list("charSet")->currentText(), "n/a");
    EXPECT_EQ(list("charSet")->itemText(0), "n/a");
    choose(list("charSet"), "Western");
    EXPECT_EQ(preferences().textCharSet, 1);
    choose(fonts, latin[1]);
    EXPECT_EQ(list("charSet")->currentText(), "n/a");
    // textCharSet follows the shown set: 0 for "n/a" and 1 for Western.
    EXPECT_EQ(preferences().textCharSet, 0);
    choose(fonts, latin[0]);
    EXPECT_EQ(list("charSet")->currentText(), "Western");
    EXPECT_EQ(preferences().textCharSet, 1);
}

// The line and shape panels share the tab they showed last; the text panel
// keeps its own.
TEST_F(ToolPagesFixture, PanelsOpenOnTheTabTheyShowedLast)
{
    // The Line page's tab 1 is not used by the text panel, which opens on 0, but it carries over
    // to the star tool.
    show(Page::LineTool);
    frameAs<PanelFrame>()->tabs()->setCurrentIndex(1);
    show(Page::TextTool);
    EXPECT_EQ(frameAs<PanelFrame>()->tabs()->currentIndex(), 0);
    show(Page::StarTool);
    EXPECT_EQ(frameAs<PanelFrame>()->tabs()->currentIndex(), 1);
    // Set back to 0 before leaving, the shared tab comes back as 0 on the Line page, and after 1
    // it comes back as 1, so the last choice is the one kept.
    frameAs<PanelFrame>()->tabs()->setCurrentIndex(0);
    show(Page::Select);
    QTest::qWait(10); // the replaced frame is freed
    show(Page::LineTool);
    EXPECT_EQ(frameAs<PanelFrame>()->tabs()->currentIndex(), 0);
    frameAs<PanelFrame>()->tabs()->setCurrentIndex(1);
    show(Page::Select);
    QTest::qWait(10);
    show(Page::LineTool);
    EXPECT_EQ(frameAs<PanelFrame>()->tabs()->currentIndex(), 1);
}
