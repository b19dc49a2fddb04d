/*
 * Tests the Customize dialogs for line weights, patterns, angles, font sizes, text angles,
 * shadows, light direction and colours. Each test opens a dialog from a list's "Customize..."
 * entry or from a window action, then drives it through fixture helpers: it picks a row, types
 * into named fields, picks units, and saves with click(page, true) or cancels with click(page,
 * false). Most checks read both the preferences in memory and those read back from the settings
 * file, then the lists on the tool pages. A cancel must leave both of them, and the file's bytes,
 * unchanged.
 */
#include "CustomizeFixture.h"

#include "panels/AnglesAndSizesPage.h"
#include "panels/LinePatternsPage.h"
#include "panels/LineWeightsPage.h"
#include "panels/ShadowsPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>

#include <numbers>

// "Customize..." in each list opens the dialog of its list, and the list
// goes on showing the value it had: nothing changes until a dialog saves.
TEST_F(CustomizeFixture, CustomizeInAListOpensItsDialogAndKeepsTheValue)
{
    preferences().lineWeight = 2.0; // wide enough for the outline row
    preferences().lineFillColor = -1;
    // One list on one tool page and the title its Customize dialog must have.
    struct Case {
        Page page;
        const char* list;
        const char* caption;
    };
    const Case cases[] = {
        { Page::LineTool, "weight", "Customize Line Weights" },
        { Page::LineTool, "outlineWeight", "Customize Line Weights" },
        { Page::LineTool, "pattern", "Customize Line Patterns" },
        { Page::LineTool, "direction", "Customize Line Angles" },
        { Page::LineTool, "shadow", "Customize Shadows" },
        { Page::SquareTool, "outlineWeight", "Customize Line Weights" },
        { Page::TextTool, "size", "Customize Font Sizes" },
        { Page::TextTool, "angle", "Customize Text Angles" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " on " + std::to_string(int(c.page)));
        show(c.page);
        // A QPointer becomes null if the list is destroyed, which is how the check after the
        // dialog opens tells whether the list was built anew.
        const QPointer<PropertyList> l = list(c.list);
        ASSERT_NE(l, nullptr);
        const int shown = l->currentIndex();
        const Preferences before = preferences();
        choose(l, "Customize...");
        CustomListPage* page = nullptr;
        // The dialog opens after the choice returns, so the test waits up to two seconds for its
        // page.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (page = shownPage<CustomListPage>()) != nullptr; }, 2000));
        EXPECT_EQ(page->window()->windowTitle(), c.caption);
        ASSERT_TRUE(l) << "the list was made anew: it proves nothing";
        // While the dialog is open, the list still shows the entry it had before "Customize...".
        EXPECT_EQ(l->currentIndex(), shown);
        EXPECT_TRUE(preferences() == before);
        // Each dialog is cancelled, so nothing is saved between cases.
        click(page, false);
        // The drawing, active again, shows its tool's page anew a moment later.
        QTest::qWait(300);
    }
}

// Keys and the wheel step through a closed list past "Customize..." rather
// than opening a dialog at every step.
TEST(PropertyListKeys, StepOverCustomize)
{
    // Plain entries sit at 0 and 1, "Customize..." at 2, and the user entry "Mine" at 3 in slot 0.
    PropertyList l;
    l.addEntry("A", 1);
    l.addEntry("B", 2);
    l.addCustomizeEntry(CustomList::Weights);
    l.addUserEntry(0, "Mine", 3);
    l.setCurrentIndex(1);
    QSignalSpy requests(&l, &PropertyList::customizeRequested);
    QSignalSpy chosen(&l, &PropertyList::chosen);
    QTest::keyClick(&l, Qt::Key_Down);
    // Down from index 1 skips "Customize..." at 2 and lands on "Mine" at 3.
    EXPECT_EQ(l.currentIndex(), 3);
    QTest::keyClick(&l, Qt::Key_Up);
    EXPECT_EQ(l.currentIndex(), 1);
    // Neither key asked for the dialog, but each reported a choice; the first choice carries the
    // data 3 of "Mine".
    EXPECT_EQ(requests.count(), 0);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen[0][0].toInt(), 3);
    EXPECT_EQ(l.indexOfSlot(0), 3);
    // Slot 1 holds no user entry, so it has no index.
    EXPECT_EQ(l.indexOfSlot(1), -1);
}

// A quote means inches whatever the units say; a weight of zero leaves the
// lists and the settings file; the weight just made becomes the line tool's.
TEST_F(CustomizeFixture, LineWeightsTakeQuotesAsInchesAndZeroRemoves)
{
    // Puts a weight named Old in slot 1 and writes the settings file, so the line page lists it as
    // its one user entry.
    preferences().customWeights[1] = { 2.0, 8, 2, "Old", "2", 1, 0 };
    ASSERT_TRUE(context.saveSettings());
    show(Page::LineTool);
    ASSERT_EQ(userEntries("weight"), QStringList { "Old" });
    choose(list("weight"), "Customize...");
    LineWeightsPage* page = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (page = shownPage<LineWeightsPage>()) != nullptr; }, 2000));

    // A value of 0 removes Old. Row 0 becomes Fine, at a thirty-second of an inch even though the
    // units say pixels.
    clickRow(page, 1);
    type(page, "value", "0");
    clickRow(page, 0);
    type(page, "name", "Fine");
    type(page, "value", "1/32\"");
    pick(page, "units", "Pixels");
    click(page, true);

    // The saved result must be the same in memory and in the file read back.
    for (const Preferences& p : { preferences(), storedPreferences() }) {
        const custThicknessRec_t& fine = p.customWeights[0];
        EXPECT_EQ(fine.stored, 1);
        EXPECT_EQ(fine.units, 3);
        // The quote is dropped from the stored text, and 25.4 / 32 = 0.79375 millimetres is the
        // weight kept.
        EXPECT_EQ(fine.text, "1/32");
        EXPECT_NEAR(fine.weight, 0.79375, 1e-9);
        EXPECT_EQ(fine.pixels, 3);
        EXPECT_EQ(p.customWeights[1].stored, 0);
    }
    // After saving, Fine is the list's only user entry, is current, and becomes the line tool's
    // weight.
    EXPECT_EQ(userEntries("weight"), QStringList { "Fine" });
    EXPECT_EQ(list("weight")->currentText(), "Fine");
    EXPECT_NEAR(preferences().lineWeight, 0.79375, 1e-9);
    EXPECT_NEAR(storedPreferences().lineWeight, 0.79375, 1e-9) << "the tool default is written too";
    EXPECT_EQ(preferences().customWeights[0].lastEdited, 0) << "taken by the list";
}

TEST_F(CustomizeFixture, LinePatternsNeedAFirstDashAndSpace)
{
    auto* page = open<LinePatternsPage>("customizePatterns");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(wizardHost()->windowTitle(), "Customize Line Patterns");
    const struct {
        const char* name;
        QStringList lengths;
    } rows[] = { { "Gap", { "4", "0", "2" } }, { "Inch", { "1/8\"", "1/16" } }, { "Morse", { "4", "2", "0", "3" } } };
    // For each row: select it, set millimetres, name it, then type its lengths into length1,
    // length2 and so on.
    for (int row = 0; row < 3; ++row) {
        clickRow(page, row);
        pick(page, "units", "Millimeters");
        type(page, "name", rows[row].name);
        for (int i = 0; i < rows[row].lengths.size(); ++i)
            type(page, qPrintable(QStringLiteral("length%1").arg(i + 1)), rows[row].lengths[i]);
    }
    click(page, true);

    for (const Preferences& p : { preferences(), storedPreferences() }) {
        EXPECT_EQ(p.customPatterns[0].stored, 0);
        EXPECT_EQ(p.customPatterns[1].units, 3);
        // 1.5875 millimetres is a sixteenth of an inch.
        EXPECT_NEAR(p.customPatterns[1].lengths[1], 1.5875, 1e-9);
        EXPECT_EQ(p.customPatterns[2].stored, 1);
        EXPECT_EQ(p.customPatterns[2].count, 2);
    }
    show(Page::LineTool);
    // Only the stored patterns, Inch and Morse, show in the line page's list.
    EXPECT_EQ(userEntries("pattern"), (QStringList { "Inch", "Morse" }));
}

// Angles are kept in degrees within one turn, also after a restart.
TEST_F(CustomizeFixture, LineAnglesAreSavedInDegreesWithinATurn)
{
    auto* page = open<AnglesAndSizesPage>("customizeAlignments");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(wizardHost()->windowTitle(), "Customize Line Angles");
    const struct {
        const char* value;
        const char* units;
        double degrees;
    } rows[] = { { "450", "Degrees", 90 }, { "-30", "Degrees", 330 }, { "360", "Degrees", 360 },
        { "7", "Radians", 7 * 180 / std::numbers::pi - 360 } };
    for (int row = 0; row < 4; ++row) {
        clickRow(page, row);
        type(page, "value", rows[row].value);
        pick(page, "units", rows[row].units);
    }
    click(page, true);
    for (const Preferences& p : { preferences(), storedPreferences() }) {
        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE(rows[row].value);
            EXPECT_EQ(p.customLineAngles[std::size_t(row)].stored, 1);
            EXPECT_NEAR(p.customLineAngles[std::size_t(row)].value, rows[row].degrees, 1e-9);
        }
    }
    // 7 radians is about 401.07 degrees, less one turn of 360.
    EXPECT_NEAR(preferences().customLineAngles[3].value, 41.07, 0.005);
}

// Font sizes are whole points; a typed sign is dropped, also after a restart.
TEST_F(CustomizeFixture, FontSizesAreWholePoints)
{
    auto* page = open<AnglesAndSizesPage>("customizeSizes");
    ASSERT_NE(page, nullptr);
    auto* units = page->findChild<QComboBox*>("units");
    // Font sizes have no units to choose, so the units box stays hidden.
    EXPECT_FALSE(units->isVisibleTo(page));
    clickRow(page, 0);
    type(page, "value", "12.5");
    clickRow(page, 1);
    type(page, "value", "-14");
    clickRow(page, 2);
    type(page, "value", "400");
    click(page, true);
    for (const Preferences& p : { preferences(), storedPreferences() }) {
        // 12.5 is not whole, so row 0 is not stored; -14 loses its sign and becomes 14, and 400 is
        // kept.
        EXPECT_EQ(p.customFontSizes[0].stored, 0);
        EXPECT_EQ(p.customFontSizes[1].stored, 1);
        EXPECT_DOUBLE_EQ(p.customFontSizes[1].value, 14.0);
        EXPECT_DOUBLE_EQ(p.customFontSizes[2].value, 400.0);
    }
    show(Page::TextTool);
    // The unnamed rows 1 and 2 show under the names "Size B" and "Size C".
    EXPECT_EQ(userEntries("size"), (QStringList { "Size B", "Size C" }));
}

TEST_F(CustomizeFixture, ANewTextAngleBecomesTheTextToolsAngle)
{
    show(Page::TextTool);
    choose(list("angle"), "Customize...");
    AnglesAndSizesPage* page = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (page = shownPage<AnglesAndSizesPage>()) != nullptr; }, 2000));
    // Opened from the text page's angle list, the page edits the text angles.
    EXPECT_EQ(page->list(), CustomList::TextAngles);
    clickRow(page, 0);
    type(page, "name", "Slant");
    type(page, "value", "30");
    click(page, true);
    EXPECT_EQ(list("angle")->currentText(), "Slant");
    // The new angle is set both in degrees and in tenths of a degree: 30 and 300.
    EXPECT_EQ(preferences().textDirection, 30);
    EXPECT_EQ(preferences().textAngleTenths, 300);
}

// A shadow touched for the first time is offered in the menus; the user's
// own answer in the check box stands.
TEST_F(CustomizeFixture, ShadowsRenamedAreShownInTheMenus)
{
    auto* page = open<ShadowsPage>("customizeShadows");
    ASSERT_NE(page, nullptr);
    auto* shown = page->findChild<QCheckBox*>("showInMenus");
    clickRow(page, 0);
    // Row 0 starts unchecked, and typing its first name checks it.
    EXPECT_FALSE(shown->isChecked());
    type(page, "name", "Soft");
    EXPECT_TRUE(shown->isChecked());
    EXPECT_EQ(shown->text(), "Show 'Soft' in the shadows selection menu");

    clickRow(page, 1);
    type(page, "name", "Hidden");
    // A click 6 pixels from the left, at mid-height, unchecks the box as a user would; renaming
    // the row later does not check it again.
    QTest::mouseClick(shown, Qt::LeftButton, {}, QPoint(6, shown->height() / 2));
    EXPECT_FALSE(shown->isChecked());
    type(page, "name", "Hidden B");
    EXPECT_FALSE(shown->isChecked());

    clickRow(page, 2);
    auto* elevation = page->findChild<QSlider*>("elevation");
    auto* caption = page->findChild<QLabel*>("elevationValue");
    // End takes the elevation to "100%" and Home takes it to "None".
    for (const auto& [key, text] : { std::pair { Qt::Key_End, "100%" }, std::pair { Qt::Key_Home, "None" } }) {
        QTest::keyClick(elevation, key);
        EXPECT_EQ(caption->text(), text);
    }
    // Moving the slider counts as touching row 2, so its box is checked too.
    EXPECT_TRUE(shown->isChecked()) << "moving a slider touches the shadow too";
    EXPECT_EQ(ShadowsPage::sliderCaption(128), "50%");
    click(page, true);

    for (const Preferences& p : { preferences(), storedPreferences() }) {
        EXPECT_EQ(p.customShadows[0].name, "Soft");
        EXPECT_EQ(p.customShadows[0].showInMenus, 1);
        EXPECT_EQ(p.customShadows[1].showInMenus, 0);
        // Row 2 was left at Home, so its elevation is 0.
        EXPECT_EQ(p.customShadows[2].elevation, 0);
    }
    show(Page::LineTool);
    // Only the shadows with a checked box show in the line page's list.
    EXPECT_EQ(userEntries("shadow"), (QStringList { "Soft", "Shadow C" }));
}

// Every open drawing takes the new light 200 ms after Save, and so do new
// ones; a drawing the user has not touched is not made one to save.
TEST_F(CustomizeFixture, TheLightDirectionReachesEveryDrawing)
{
    // One drawing comes from a file and one is untitled; repaints of the untitled one are counted.
    DocumentWindow* loaded = window->openDocument(writeEmptyDrawing("lit.tvle"));
    DocumentWindow* untitled = window->openDocument({});
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(untitled, loaded);
    QSignalSpy repaints(untitled, &DocumentWindow::canvasRepainted);

    auto* page = open<ShadowsPage>("customizeShadows");
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page->findChild<QRadioButton*>("light3"), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(page->lightDirection(), 3);
    click(page, true);
    EXPECT_EQ(preferences().lightDirection, 3);
    // Right after Save, an open drawing's header still has the old light.
    EXPECT_EQ(untitled->header()->lightDirection, 0) << "not before 200 ms";

    for (DocumentWindow* docWindow : { untitled, loaded })
        EXPECT_TRUE(QTest::qWaitFor([docWindow] { return docWindow->header()->lightDirection == 3; }, 2000));
    EXPECT_GE(repaints.count(), 1);
    // The untitled drawing is not marked modified, while the loaded one is.
    EXPECT_FALSE(untitled->isModified());
    EXPECT_TRUE(loaded->isModified());
    EXPECT_EQ(storedPreferences().lightDirection, 3);
    // A drawing opened afterwards starts with the new light.
    EXPECT_EQ(window->openDocument({})->header()->lightDirection, 3);
}

// Cancel, in every dialog, leaves the lists, the light and the settings file
// as they were.
TEST_F(CustomizeFixture, CancelKeepsEverything)
{
    preferences().customWeights[0] = { 1.0, 4, 2, "Kept", "1", 1, 0 };
    ASSERT_TRUE(context.saveSettings());
    // The settings file's bytes are kept so that each cancel can be compared with them.
    const QByteArray file = config.read();
    const Preferences before = preferences();
    // In each dialog: rename row 0, type 5 when there is a value field, pick light 2 when there is
    // one, then cancel.
    for (const char* action : { "customizeWeights", "customizePatterns", "customizeAlignments",
             "customizeAngles", "customizeSizes", "customizeShadows" }) {
        SCOPED_TRACE(action);
        auto* page = open<CustomListPage>(action);
        ASSERT_NE(page, nullptr);
        clickRow(page, 0);
        type(page, "name", "Changed");
        if (page->findChild<QLineEdit*>("value"))
            type(page, "value", "5");
        if (auto* light = page->findChild<QRadioButton*>("light2"))
            light->click();
        click(page, false);
        EXPECT_TRUE(preferences() == before);
        EXPECT_EQ(config.read(), file);
    }
    // The wait runs 50 ms past the light delay, so a light applied by mistake would have reached
    // the drawing.
    QTest::qWait(CustomizeCommands::kLightDelayMs + 50);
    EXPECT_EQ(window->activeDocument()->header()->lightDirection, 0);
}

// The colour dialog's colour becomes the list's value and joins the colour
// lists; its custom colours are kept; Cancel changes nothing.
TEST_F(CustomizeFixture, ColorDialogColorsJoinTheLists)
{
    preferences().lineColor = 255; // "Red"
    show(Page::LineTool);
    // The first answer is a cancel: the dialog opens at the list's colour, and the list and the
    // preference keep Red.
    colorDialog.queueAnswer(std::nullopt);
    choose(list("color"), "Customize...");
    ASSERT_TRUE(QTest::qWaitFor([this] { return colorDialog.openedAt.size() == 1; }, 2000));
    EXPECT_EQ(colorDialog.openedAt[0], 255);
    EXPECT_EQ(list("color")->currentText(), "Red");
    EXPECT_EQ(preferences().lineColor, 255);

    // The second answer is the colour 0x123456, along with custom colour 3 of the dialog.
    colorDialog.queueAnswer(0x123456, 3, "#00ff80");
    choose(list("color"), "Customize...");
    ASSERT_TRUE(QTest::qWaitFor([this] { return preferences().lineColor == 0x123456; }, 2000));
    // The list names the colour with its bytes in reverse order, so 0x123456 shows as "#563412";
    // it also goes first in the recent colours.
    EXPECT_EQ(list("color")->currentText(), "#563412");
    EXPECT_EQ(preferences().recentColors[0], 0x123456);
    for (const Preferences& p : { preferences(), storedPreferences() }) {
        EXPECT_EQ(p.dialogColors[3], "#00ff80");
        EXPECT_EQ(p.lineColor, 0x123456);
    }

    // From the menu: a named colour is not added again, another one is.
    colorDialog.queueAnswer(0xFF0000); // "Blue"
    colorDialog.queueAnswer(0x010203);
    // Each trigger uses the next queued answer. Blue already has a name, so it is not added again;
    // 0x010203 goes first among the recent colours and pushes 0x123456 to second.
    window->action("customizeColors")->trigger();
    window->action("customizeColors")->trigger();
    EXPECT_EQ(preferences().recentColors[0], 0x010203);
    EXPECT_EQ(preferences().recentColors[1], 0x123456);
    EXPECT_TRUE(userEntries("color").contains("#030201"));
}
