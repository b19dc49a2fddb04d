/*
 * Drives the page setup wizard as a user does, from the File menu's page setup entries or the tool
 * palette's link: choosing a design type in its menu, picking a preset, retyping dimension boxes,
 * then applying, cancelling or closing. The fixture's helpers reach the wizard through the main
 * window's single wizard host, so each call returns whatever page that host shows at that moment.
 * Results are checked on the drawing's header and grid, on the stored preferences and settings
 * file, and on the pixels of the sample view.
 */
#include "MainWindowFixture.h"

#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "output/PageSetup.h"
#include "panels/DesignTypeMenu.h"
#include "panels/DesignTypeSketch.h"
#include "panels/DesignTypeTexts.h"
#include "panels/PageDimensions.h"
#include "panels/PageSampleView.h"
#include "panels/PageSetupWizard.h"
#include "panels/ToolPalette.h"
#include "panels/WizardWindow.h"
#include "platform/Bitmap24.h"
#include "platform/SettingsStore.h"
#include "shell/SidePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstring>
#include <utility>

namespace {

using namespace designtypes;

// wizard() gives null whenever the host shows some other page, since qobject_cast fails; tests
// assert on it before relying on it.
class PageSetupWizardUi : public MainWindowFixture {
protected:
    PageSetupWizard* wizard() const { return qobject_cast<PageSetupWizard*>(window->wizardWindow()->page()); }
    PageDimensions* dimensions() const { return wizard()->dimensions(); }
    WizardWindow* host() const { return window->wizardWindow(); }

    // File > Page Setup > the drawing's entry.
    PageSetupWizard* openForCurrentFile()
    {
        QAction* entry = window->action("pageSetupCurrent");
        EXPECT_TRUE(entry->isVisible() && entry->isEnabled());
        entry->trigger();
        return wizard();
    }

    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Chooses a type in the menu and waits for its dimensions.
    void chooseType(int type)
    {
        // The dimensions step follows the click only after a while, so the helper waits up to two
        // seconds for it instead of assuming it is there at once.
        click(wizard()->menu()->entry(type));
        EXPECT_TRUE(QTest::qWaitFor([this] { return wizard()->onDimensionsStep(); }, 2000));
    }

    void choosePreset(int row)
    {
        // Clicks the centre of the row's rectangle on the viewport, so the list's own mouse
        // handling selects the preset as it would for a user.
        QListWidget* list = dimensions()->quickSelect();
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    void retype(const QString& label, const QString& text)
    {
        QLineEdit* box = dimensions()->boxLabelled(label);
        ASSERT_NE(box, nullptr) << label.toStdString();
        // Selecting all first makes the typed text replace the box's contents rather than being
        // inserted into them.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

// What a new user does first: the new drawing is a digital image; they
// choose Business Cards instead, take a sheet from the list and apply it.
TEST_F(PageSetupWizardUi, BusinessCardsFromTheMenuMakeTheCanvasOneCard)
{
    // A fresh untitled drawing is a digital image, so the wizard opens straight on that type's
    // dimensions step.
    DocumentWindow* doc = window->openDocument({});
    ASSERT_EQ(doc->header()->designType, kDigitalImages);
    ASSERT_NE(openForCurrentFile(), nullptr);
    EXPECT_EQ(host()->windowTitle(), "Page Setup - " + doc->title());
    EXPECT_TRUE(wizard()->onDimensionsStep());
    EXPECT_EQ(wizard()->designType(), kDigitalImages);

    click(wizard()->changeTypeButton());
    // Apply is disabled while the type menu is showing and enabled again once a type is chosen.
    EXPECT_FALSE(host()->applyButton()->isEnabled());
    chooseType(kBusinessCards);
    EXPECT_TRUE(host()->applyButton()->isEnabled());
    EXPECT_EQ(dimensions()->unitsList()->currentText(), "Inches");
    choosePreset(2); // Business Cards, 12 per page: Landscape
    EXPECT_TRUE(dimensions()->landscapeBox()->isChecked());
    EXPECT_FALSE(dimensions()->portraitBox()->isChecked());
    EXPECT_EQ(dimensions()->boxLabelled("Columns")->text(), "3");
    click(host()->applyButton());

    EXPECT_TRUE(host()->isHidden());
    const HeaderBody& h = *doc->header();
    EXPECT_EQ(h.designType, kBusinessCards);
    EXPECT_EQ(h.units, units::kInches);
    EXPECT_EQ(h.orientation, orientations::kLandscape);
    // At the fixture's 96 dpi, the 3.5-inch card width gives 3.5 × 96 = 336 screen pixels, which
    // is also the canvas bitmap's width.
    EXPECT_DOUBLE_EQ(h.canvasWidth, 3.5);
    EXPECT_DOUBLE_EQ(h.canvasHeight, 2.0);
    // Four rows of three columns make the preset's twelve cards per page.
    EXPECT_EQ(h.rows, 4);
    EXPECT_EQ(h.columns, 3);
    EXPECT_EQ(h.screenWidth, 336);
    EXPECT_EQ(doc->canvasBitmap().width(), 336);
    EXPECT_TRUE(doc->isModified());
    // The grid is laid out afresh over the card: every quarter inch.
    EXPECT_EQ(findLiveOfKind(doc->items(), kinds::kGrid)->gridListX.size(), 15u);
    // Reopened, the wizard shows the drawing's type and the entry chosen.
    openForCurrentFile();
    EXPECT_EQ(wizard()->designType(), kBusinessCards);
    EXPECT_EQ(dimensions()->quickSelect()->currentRow(), 2);
}

// Each way of leaving first changes the type, preset and rows so there is something to throw away,
// then checks that the header, its text, the modified flag and the preferences are as before.
TEST_F(PageSetupWizardUi, CancelAndEscapeChangeNothing)
{
    struct Case {
        const char* how;
        void (*leave)(WizardWindow&);
    };
    const Case cases[] = {
        { "Cancel", [](WizardWindow& w) { QTest::mouseClick(w.cancelButton(), Qt::LeftButton); } },
        { "Escape in a box",
            [](WizardWindow& w) {
                // Escape goes to the focused widget, the Rows box focused just before, falling
                // back to the host if nothing has focus.
                QTest::keyClick(
                    QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Escape);
            } },
        { "the close box", [](WizardWindow& w) { w.close(); } },
    };
    DocumentWindow* doc = window->openDocument({});
    const HeaderBody before = *doc->header();
    const std::u16string text = getText(findHeader(doc->items()));
    const Preferences preferences = context.preferences();
    // std::exchange yields true on the first pass only, so only the first case opens the wizard
    // through the palette's link.
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The palette's link opens the same wizard as the menu (once: the
        // hint hides after its link was used).
        if (std::exchange(first, false))
            emit window->sidePanel()->toolPalette()->hint()->linkActivated("pagesetup");
        else
            openForCurrentFile();
        ASSERT_NE(wizard(), nullptr);
        click(wizard()->changeTypeButton());
        chooseType(kLabels);
        choosePreset(3);
        retype("Rows", "7");
        dimensions()->boxLabelled("Rows")->setFocus();
        c.leave(*host());
        EXPECT_TRUE(QTest::qWaitFor([this] { return host()->isHidden(); }, 1000));
        // The header is compared byte for byte with the copy taken before the wizard opened.
        EXPECT_EQ(std::memcmp(doc->header(), &before, sizeof before), 0);
        EXPECT_EQ(getText(findHeader(doc->items())), text);
        EXPECT_FALSE(doc->isModified());
        EXPECT_TRUE(context.preferences() == preferences);
    }
}

// A brochure's margins all have boxes; what is typed is what comes back.
TEST_F(PageSetupWizardUi, BrochureBottomMarginComesBackWhenReopened)
{
    DocumentWindow* doc = window->openDocument({});
    openForCurrentFile();
    click(wizard()->changeTypeButton());
    chooseType(kBrochures);
    // setCurrentIndex alone does not emit activated, which Qt only emits on user interaction, so
    // the signal is emitted by hand to make the page switch units.
    dimensions()->unitsList()->setCurrentIndex(1);
    emit dimensions()->unitsList()->activated(1);
    // The margin is typed with a comma; the setup keeps the text as typed, while the header
    // receives the number 12.5.
    retype("Right margin", "12,5");
    retype("Bottom margin", "20");
    // Before Apply, the brochure setup already holds the typed bottom margin as text.
    EXPECT_EQ(pageSetupOf(wizard()->setups(), kBrochures).current().bottomMargin, "20");
    click(host()->applyButton());
    EXPECT_DOUBLE_EQ(doc->header()->bottomMargin, 20);
    EXPECT_DOUBLE_EQ(doc->header()->rightMargin, 12.5);

    openForCurrentFile();
    EXPECT_EQ(wizard()->designType(), kBrochures);
    EXPECT_EQ(dimensions()->boxLabelled("Bottom margin")->text(), "20");
    EXPECT_EQ(dimensions()->boxLabelled("Right margin")->text(), "12,5");
    EXPECT_EQ(dimensions()->boxLabelled("Columns")->text(), "1");
}

// Each unit keeps its own values: switching converts nothing and loses nothing.
TEST_F(PageSetupWizardUi, SwitchingUnitsShowsEachUnitsOwnValues)
{
    // Each unit keeps its own values: after "5 1/2" is typed no preset matches, so the
    // quick-select row becomes -1; the 210 shown in millimetres is that unit's own value, not a
    // conversion.
    window->openDocument({});
    openForCurrentFile();
    click(wizard()->changeTypeButton());
    chooseType(kPostcards);
    QComboBox* unitsList = dimensions()->unitsList();
    unitsList->setFocus();
    EXPECT_EQ(dimensions()->boxLabelled("Card width")->text(), "6");
    retype("Card width", "5 1/2");
    EXPECT_EQ(dimensions()->quickSelect()->currentRow(), -1);
    QTest::keyClick(unitsList, Qt::Key_Up); // Millimeters
    EXPECT_EQ(unitsList->currentText(), "Millimeters");
    EXPECT_EQ(dimensions()->boxLabelled("Card width")->text(), "210");
    EXPECT_EQ(dimensions()->quickSelect()->count(), 3);
    EXPECT_EQ(dimensions()->quickSelect()->currentRow(), 0);
    // In pixels only the image size has boxes: no card width box, and the row fold box is hidden.
    QTest::keyClick(unitsList, Qt::Key_Up); // Pixels: the image only
    EXPECT_EQ(dimensions()->boxLabelled("Image width")->text(), "350");
    EXPECT_EQ(dimensions()->boxLabelled("Card width"), nullptr);
    EXPECT_TRUE(dimensions()->rowFoldBox()->isHidden());
    // Two steps down pass back through millimetres to inches, where the typed "5 1/2" is still
    // there.
    QTest::keyClick(unitsList, Qt::Key_Down);
    QTest::keyClick(unitsList, Qt::Key_Down);
    EXPECT_EQ(dimensions()->boxLabelled("Card width")->text(), "5 1/2");
}

// New files: the defaults of the type on show, written to the settings file
// at once, and the next new drawing follows them.
TEST_F(PageSetupWizardUi, NewFilesStoresTheDefaultsAndTheNextDrawingFollows)
{
    // The settings file is removed first, so whatever is read back can only have come from this
    // Apply.
    const QString file = folder() + "/Tavelle.conf";
    QFile::remove(file);
    context.loadSettings(std::make_unique<SettingsStore>(file));
    window->action("pageSetupNew")->trigger();
    ASSERT_NE(wizard(), nullptr);
    EXPECT_EQ(host()->windowTitle(), "Page Setup - New Files");
    EXPECT_EQ(wizard()->designType(), kDigitalImages);
    retype("Image width", "600");
    click(host()->applyButton());

    EXPECT_EQ(context.preferences().defaultDesignType, kDigitalImages);
    SettingsStore stored(file);
    ASSERT_TRUE(stored.load());
    // The typed width is stored as text and the design type as an integer, both in the custom
    // settings group.
    EXPECT_EQ(stored.readString(settingsgroups::kCustomSettings, "1pgsetf9"), "600");
    EXPECT_EQ(stored.readInt(settingsgroups::kCustomSettings, "pspage"), kDigitalImages);

    DocumentWindow* doc = window->openDocument({});
    EXPECT_DOUBLE_EQ(doc->header()->canvasWidth, 600);
    // The new drawing takes the stored 600 width, yet defaults given at creation do not mark it
    // modified.
    EXPECT_FALSE(doc->isModified());
}

// With no drawing open, the current-file entry is hidden and the palette's link opens the wizard
// for new files instead.
TEST_F(PageSetupWizardUi, WithoutADrawingThePaletteLinkEditsNewFiles)
{
    ASSERT_EQ(documentCount(), 0);
    EXPECT_FALSE(window->action("pageSetupCurrent")->isVisible());
    emit window->sidePanel()->toolPalette()->hint()->linkActivated("pagesetup");
    ASSERT_NE(wizard(), nullptr);
    EXPECT_EQ(host()->windowTitle(), "Page Setup - New Files");
    click(wizard()->changeTypeButton());
    chooseType(kTentCards);
    click(host()->applyButton());
    EXPECT_EQ(context.preferences().defaultDesignType, kTentCards);
}

TEST_F(PageSetupWizardUi, TheMenuDescribesAndSketchesTheTypeUnderTheMouse)
{
    DocumentWindow* doc = window->openDocument({});
    doc->header()->designType = -kDigitalImages; // never confirmed: the menu comes first
    openForCurrentFile();
    // An unconfirmed type opens on the menu step, where Apply is disabled.
    EXPECT_FALSE(wizard()->onDimensionsStep());
    EXPECT_FALSE(host()->applyButton()->isEnabled());
    QTest::mouseMove(wizard()->menu()->entry(kLabels));
    // The entry under the mouse is raised only after a short while, hence the wait before the
    // description and sketch are read.
    EXPECT_TRUE(QTest::qWaitFor([this] { return wizard()->menu()->raisedType() == kLabels; }, 1000));
    EXPECT_EQ(wizard()->description()->text(), designtypetexts::description(kLabels));
    EXPECT_TRUE(wizard()->sketch()->isVisible());
    EXPECT_EQ(wizard()->sketch()->designType(), kLabels);
    // Applying on the menu would apply no type: it does nothing.
    emit host()->applyRequested();
    EXPECT_TRUE(host()->isVisible());
    EXPECT_EQ(doc->header()->designType, -kDigitalImages);
}

// The sample shows the first folded card in red with a dotted fold between its halves.
TEST_F(PageSetupWizardUi, SampleDrawsTheFirstFoldedCardInRed)
{
    window->openDocument({});
    openForCurrentFile();
    click(wizard()->changeTypeButton());
    chooseType(kBusinessCards);
    // One step up from inches is millimetres, as in the units test above.
    QTest::keyClick(dimensions()->unitsList(), Qt::Key_Up); // Millimeters
    choosePreset(8); // 85 x 54 fold business cards, 5 per page
    const PageSampleLayout& l = wizard()->sample()->sampleLayout();
    ASSERT_TRUE(l.visible);
    const QImage picture = wizard()->sample()->sheet()->grab().toImage();
    const QPoint origin(PageSampleView::kPaperLeft, PageSampleView::kPaperTop);
    const QRect first = l.firstCard.translated(origin);
    // Pixels three in from the corner, along the top edge and along the left edge, both lie on the
    // first card's red outline.
    EXPECT_EQ(picture.pixelColor(first.topLeft() + QPoint(3, 0)), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(first.topLeft() + QPoint(0, 3)), QColor(Qt::red));
    ASSERT_EQ(l.firstCardFolds, 1);
    const QLine fold = l.cardFolds[0].translated(origin);
    int red = 0, white = 0;
    // The fold column is scanned leaving two pixels off each end; more than three red and more
    // than three white pixels shows the line is dotted, neither solid nor missing.
    for (int y = fold.y1() + 2; y < fold.y2() - 2; ++y) {
        const QColor c = picture.pixelColor(fold.x1(), y);
        red += c == QColor(Qt::red);
        white += c == QColor(Qt::white);
    }
    EXPECT_GT(red, 3);
    EXPECT_GT(white, 3);
    // The fold lies within one pixel of the card's horizontal centre, so it splits the card into
    // halves.
    EXPECT_NEAR(fold.x1(), first.center().x(), 1);
}

TEST_F(PageSetupWizardUi, ClosingTheDrawingClosesItsWizard)
{
    DocumentWindow* doc = window->openDocument({});
    openForCurrentFile();
    ASSERT_TRUE(host()->isVisible());
    doc->closeWithoutQuestions();
    // The host hides only after the drawing's close has run through, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return host()->isHidden(); }, 1000));
}

} // namespace
