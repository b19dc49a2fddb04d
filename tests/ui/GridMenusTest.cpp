// The grid commands of the main window: the Tools menu's Grid, Reset,
// Anchors and Snap entries, the upper menu's Gridlines and Snap toggles, and
// the "Grid and Snap" page for new files and for the current drawing.
#include "MainWindowFixture.h"

#include "canvas/GridlineSetup.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "panels/GridSnapPage.h"
#include "panels/WizardWindow.h"
#include "platform/SettingsStore.h"
#include "shell/CommandBar.h"
#include "shell/CommandButton.h"
#include "shell/SidePanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Tests reach the window through action object names, the upper command bar buttons and the side
// panel. defaultDesignType is set to 0 before any drawing opens, so every drawing opened in a test
// starts from it.
class GridMenus : public MainWindowFixture {
protected:
    GridMenus()
    {
        context.preferences().defaultDesignType = 0;
    }

    DocumentWindow* openDrawing() { return window->openDocument({}); }
    // Action names end in a digit. This file's comments read 1 as Horizontal, 2 as Vertical only
    // and 3 as Both, and grid0 is the entry checked once both directions are off.
    void trigger(const char* name) { window->action(QString::fromLatin1(name))->trigger(); }
    bool enabled(const char* name) const { return window->action(QString::fromLatin1(name))->isEnabled(); }
    bool pressedIn(UpperButton b) const { return window->commandBar()->button(b)->isPressedIn(); }
    Page sidePage() const { return window->sidePanel()->currentPage(); }

    // Returns ruler positions of the gridlines in gridListX that are not marked deleted, in list
    // order. It dereferences findLiveOfKind directly, so the drawing must hold a live grid item.
    std::vector<int> verticalGridlines(const DocumentWindow* doc) const
    {
        std::vector<int> at;
        for (const Gridline& g : findLiveOfKind(doc->items(), kinds::kGrid)->gridListX)
            if (!g.deleted)
                at.push_back(positionOf(g, true));
        return at;
    }

    // qobject_cast gives null while the wizard shows any other kind of page, which the tests
    // assert against before using the page.
    GridSnapPage* page() const { return qobject_cast<GridSnapPage*>(window->wizardWindow()->page()); }
    void type(QLineEdit* field, const QString& text)
    {
        // Selecting all first makes the typed keys replace the field's text instead of adding to
        // it.
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Clicks the wizard's apply button, which the new-files page labels "&Save".
    void save() { QTest::mouseClick(window->wizardWindow()->applyButton(), Qt::LeftButton); }
};

TEST_F(GridMenus, EntriesSetTheSwitchesAndFollowThem)
{
    DocumentWindow* doc = openDrawing();
    const HeaderBody& h = *doc->header();

    // grid1 sets showGridX to 1 and showGridY to 0. The Gridlines button then reads as pressed and
    // the side panel turns to the grid help page.
    trigger("grid1"); // Horizontal
    EXPECT_EQ(std::pair(int(h.showGridX), int(h.showGridY)), std::pair(1, 0));
    EXPECT_TRUE(pressedIn(UpperButton::Gridlines));
    EXPECT_EQ(sidePage(), Page::GridHelp);
    // Reset offers only the directions shown; Anchors needs a grid.
    EXPECT_TRUE(enabled("gridReset0"));
    // With only X shown, only gridReset0 is enabled, so each reset entry needs its direction's
    // grid to be shown.
    EXPECT_FALSE(enabled("gridReset1"));
    EXPECT_FALSE(enabled("gridReset2"));
    EXPECT_TRUE(window->findChild<QMenu*>("anchorsMenu")->menuAction()->isEnabled());

    trigger("anchors2"); // Vertical only
    EXPECT_EQ(std::pair(int(h.showAnchorsX), int(h.showAnchorsY)), std::pair(0, 1));
    EXPECT_EQ(sidePage(), Page::AnchorsHelp);
    // anchors2 leaves showAnchorsX at 0, so the strip for that direction, anchorStrip(true), is
    // hidden.
    EXPECT_FALSE(doc->anchorStrip(true)->isVisible());

    trigger("snap3"); // Both
    EXPECT_EQ(std::pair(int(h.snapX), int(h.snapY)), std::pair(1, 1));
    EXPECT_TRUE(pressedIn(UpperButton::Snap));
    EXPECT_EQ(sidePage(), Page::SnapHelp);

    // The toggles turn a direction or two off at once, and Both on again.
    QTest::mouseClick(window->commandBar()->button(UpperButton::Gridlines), Qt::LeftButton);
    // Clicking the pressed Gridlines button switches both directions off. With no grid shown, the
    // Reset and Anchors submenus are disabled.
    EXPECT_EQ(std::pair(int(h.showGridX), int(h.showGridY)), std::pair(0, 0));
    EXPECT_TRUE(window->action("grid0")->isChecked());
    EXPECT_FALSE(window->findChild<QMenu*>("gridResetMenu")->menuAction()->isEnabled());
    EXPECT_FALSE(window->findChild<QMenu*>("anchorsMenu")->menuAction()->isEnabled());
    // A second click turns both directions on, which checks grid3.
    QTest::mouseClick(window->commandBar()->button(UpperButton::Gridlines), Qt::LeftButton);
    EXPECT_TRUE(window->action("grid3")->isChecked());
    QTest::mouseClick(window->commandBar()->button(UpperButton::Snap), Qt::LeftButton);
    EXPECT_EQ(std::pair(int(h.snapX), int(h.snapY)), std::pair(0, 0));
    EXPECT_FALSE(pressedIn(UpperButton::Snap));
}

TEST_F(GridMenus, HelpPagesStayAwayOnceSwitchedOff)
{
    openDrawing();
    // The helpPages entry at helpSwitchOf(GridHelp) is the switch that keeps grid3 from bringing
    // up the grid help page.
    context.preferences().helpPages[static_cast<std::size_t>(helpSwitchOf(Page::GridHelp))] = false;
    trigger("grid3");
    EXPECT_NE(sidePage(), Page::GridHelp);
}

// A drawing 10 inches wide with a grid every inch.
TEST_F(GridMenus, ResetMakesEqualDistancesWithNoneOnTheEdge)
{
    // Later tests label units 3 as Inches. With the canvas 0.5 in from the ruler start and 96
    // pixels per inch, the first gridline is at 48. A line every inch across 10 inches gives
    // eleven lines, from 48 to 1008.
    context.preferences().setDefaultUnits(3);
    defaults_t& d = context.preferences().defaults;
    d.inches.canvasLeft = 0.5;
    d.inches.canvasWidth = 10;
    d.inches.gridDensityX = 1;
    d.showGridX = 1;
    DocumentWindow* doc = openDrawing();
    // The canvas starts at 48 on the ruler; a gridline every 96 pixels.
    std::vector<int> atStart;
    for (int k = 0; k <= 10; ++k)
        atStart.push_back(48 + 96 * k);
    ASSERT_EQ(verticalGridlines(doc), atStart);

    // The answer is queued before the trigger because the reset asks first. Answering No leaves
    // the gridlines as they were and records exactly one Yes/No question.
    prompt.queueAnswer(UserPrompt::Answer::No);
    trigger("gridReset0");
    EXPECT_EQ(verticalGridlines(doc), atStart);
    ASSERT_EQ(prompt.asked.size(), 1);
    EXPECT_EQ(prompt.asked[0].text,
        "Make the distances between the gridlines equal?\n(Use 'Tools|Grid|Customize...' to set the default distance).");
    EXPECT_EQ(prompt.asked[0].buttons, UserPrompt::Buttons::YesNo);

    prompt.queueAnswer(UserPrompt::Answer::Yes);
    trigger("gridReset0");
    // After Yes, the list equals atStart without its first entry, running 144 to 1008. A single
    // undo restores all eleven lines.
    EXPECT_EQ(verticalGridlines(doc), std::vector<int>(atStart.begin() + 1, atStart.end()));
    doc->undo();
    EXPECT_EQ(verticalGridlines(doc), atStart);
}

TEST_F(GridMenus, NewFilesPageReadsAQuarterInchAndStoresItAtOnce)
{
    // Removing the file first makes loadSettings start from an empty store, so whatever is read
    // back later was written by this save.
    const QString settingsPath = folder() + "/Tavelle.conf";
    QFile::remove(settingsPath);
    ASSERT_TRUE(context.loadSettings(std::make_unique<SettingsStore>(settingsPath)));
    context.preferences().setDefaultUnits(3);
    defaults_t& d = context.preferences().defaults;
    d.inches.gridDensityY = 0.5;
    d.inches.gridDensityYText = "0.5";

    trigger("gridSnapNew");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(window->wizardWindow()->windowTitle(), "Grid and Snap - New Files");
    EXPECT_EQ(window->wizardWindow()->applyButton()->text(), "&Save");
    EXPECT_EQ(page()->densityLabel(true)->text(), "Grid Density (Inches)");
    // "1/4" is read as 0.25. "abc" is rejected, so Y keeps 0.5 and its stored text "0.5". The
    // click on snapToGrid(true) sets snapX to 1.
    type(page()->density(true), "1/4");
    type(page()->density(false), "abc");
    QTest::mouseClick(page()->snapToGrid(true), Qt::LeftButton);
    save();

    EXPECT_FALSE(window->wizardWindow()->isVisible());
    EXPECT_DOUBLE_EQ(d.inches.gridDensityX, 0.25);
    EXPECT_DOUBLE_EQ(d.inches.gridDensityY, 0.5); // letters keep the value
    EXPECT_EQ(d.snapX, 1);
    // A fresh SettingsStore on the same path reads back what the save wrote. The key holds the
    // text as typed, "1/4", not the number.
    SettingsStore stored(settingsPath);
    ASSERT_TRUE(stored.load());
    EXPECT_EQ(stored.readString(settingsgroups::kCustomSettings, "gridx3"), "1/4");
    EXPECT_EQ(stored.readString(settingsgroups::kCustomSettings, "gridy3"), "0.5");
    // With no drawing open, the menus show the settings for new files.
    EXPECT_TRUE(window->action("snap1")->isChecked());
}

TEST_F(GridMenus, CurrentFilePageChangesOnlyThatDrawing)
{
    // Units 2 show as Millimeters. A width of 100 with a line every 10 gives eleven gridlines, at
    // 0 through 100.
    context.preferences().setDefaultUnits(2);
    defaults_t& d = context.preferences().defaults;
    d.millimetres.canvasWidth = 100;
    d.millimetres.gridDensityX = 10;
    DocumentWindow* doc = openDrawing();
    ASSERT_EQ(verticalGridlines(doc).size(), 11u);

    // gridCustomize opens the page for the active drawing: its title ends with that drawing's
    // title and its fields start from that drawing's header.
    trigger("gridCustomize");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(window->wizardWindow()->windowTitle(), "Grid and Snap - " + doc->title());
    EXPECT_EQ(page()->densityLabel(true)->text(), "Grid Density (Millimeters)");
    EXPECT_EQ(page()->density(true)->text(), "10");
    EXPECT_FALSE(page()->horizontalGridHelp()->isVisibleTo(page()));
    type(page()->density(true), "25");
    // The default showGridY is 0, so this click turns it on in the drawing only. The defaults keep
    // 10 and 0, and a drawing opened next still gets eleven lines.
    QTest::mouseClick(page()->showGridlines(false), Qt::LeftButton);
    save();

    EXPECT_DOUBLE_EQ(doc->header()->gridDensityX, 25);
    EXPECT_EQ(doc->header()->showGridY, 1);
    EXPECT_EQ(verticalGridlines(doc).size(), 5u); // 0, 25, 50, 75, 100 mm
    EXPECT_TRUE(doc->isModified());
    EXPECT_DOUBLE_EQ(d.millimetres.gridDensityX, 10);
    EXPECT_EQ(d.showGridY, 0);
    DocumentWindow* next = openDrawing();
    EXPECT_DOUBLE_EQ(next->header()->gridDensityX, 10);
    EXPECT_EQ(verticalGridlines(next).size(), 11u);
}

// Saving the page without a new density keeps gridlines the user moved.
TEST_F(GridMenus, SavingSwitchesOnlyLeavesTheGridlinesAlone)
{
    DocumentWindow* doc = openDrawing();
    ItemRecord* grid = findLiveOfKind(doc->items(), kinds::kGrid);
    // The line at 123 goes straight into gridListX, a position no density would produce. Finding
    // it unchanged after saving shows the page left the existing list untouched.
    grid->gridListX.push_back(gridlineAt(true, 123));
    const std::vector<int> before = verticalGridlines(doc);
    trigger("gridSnapCurrent");
    ASSERT_NE(page(), nullptr);
    QTest::mouseClick(page()->snapToGrid(false), Qt::LeftButton);
    save();
    EXPECT_EQ(doc->header()->snapY, 1);
    EXPECT_EQ(verticalGridlines(doc), before);
}

} // namespace
