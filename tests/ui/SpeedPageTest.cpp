/*
 * Drives the Speed page in the customize host against real document windows. It checks the host's
 * title and Apply button, and that Apply repaints only the active window and only when a switch
 * changed. It also checks that the page shows every switch off when no drawing is open, and that
 * the host reopens each kind of page where it was left. The two helpers draw a box with a shadow
 * and read the one canvas pixel where that shadow lands, so a test can tell from that pixel
 * whether shadows are painted.
 */
#include "CustomizeFixture.h"

#include "fixtures/RenderFixtures.h"
#include "model/ItemList.h"
#include "platform/Bitmap24.h"
#include "panels/SpeedPage.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>

namespace {

// A box whose shadow falls to its lower right.
void addShadowedBox(DocumentWindow* docWindow)
{
    // The box is given the document points 20,20 and 80,60; besideBox reads 82,62, just past the
    // second of them, on the lower right side where the shadow falls.
    ItemRecord* box = renderfixture::addBox(docWindow->items(), { 20, 20 }, { 80, 60 }, 0x000000);
    box->body.shadowElevation = 30;
    box->body.shadowLightness = 100;
    setModified(docWindow->items(), false); // as if just saved
    docWindow->repaintCanvas();
}

// The canvas pixel beside the box, where its shadow falls.
std::uint32_t besideBox(DocumentWindow* docWindow)
{
    // The document point is turned into a screen pixel through the window's tile offsets, so the
    // same point is read whatever part of the drawing is scrolled into view.
    return docWindow->canvasBitmap().pixel(
        docWindow->docToScreen(82, docWindow->tileX()), docWindow->docToScreen(62, docWindow->tileY()));
}

} // namespace

class SpeedPageUi : public CustomizeFixture {
protected:
    SpeedPage* openSpeed() { return open<SpeedPage>("speed"); }
};

TEST_F(SpeedPageUi, ApplyWithoutChangesDoesNotRepaint)
{
    DocumentWindow* docWindow = window->activeDocument();
    // The spy is attached before the page opens, so any repaint that Apply causes is counted; a
    // count of zero shows that an Apply with nothing changed skips the repaint.
    QSignalSpy repaints(docWindow, &DocumentWindow::canvasRepainted);
    SpeedPage* page = openSpeed();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(customizeHost()->windowTitle(), "Speed - " + docWindow->title());
    EXPECT_EQ(customizeHost()->applyButton()->text(), "Apply");
    EXPECT_EQ(page->switches(), SpeedSwitches {});
    click(page, true);
    EXPECT_EQ(repaints.count(), 0);
}

// Only the active window loses its shadows; the drawing stays unchanged.
TEST_F(SpeedPageUi, ShadowsOffRepaintsOnlyTheActiveWindow)
{
    DocumentWindow* other = window->activeDocument();
    DocumentWindow* active = window->openDocument({});
    ASSERT_NE(active, other);
    for (DocumentWindow* docWindow : { other, active }) {
        addShadowedBox(docWindow);
        ASSERT_NE(besideBox(docWindow), 0xFFFFFFu) << "the shadow is drawn";
    }
    // The spies start only after both boxes are drawn, so the repaints from addShadowedBox are not
    // counted against either window.
    QSignalSpy activeRepaints(active, &DocumentWindow::canvasRepainted);
    QSignalSpy otherRepaints(other, &DocumentWindow::canvasRepainted);

    SpeedPage* page = openSpeed();
    ASSERT_NE(page, nullptr);
    auto* shadows = page->findChild<QCheckBox*>("showShadows");
    QTest::mouseMove(shadows);
    // The help label fills in after the hover rather than at once, so qWaitFor polls for up to
    // 1000 ms for the explanation of the shadows switch.
    EXPECT_TRUE(QTest::qWaitFor([page] { return page->help()->text().contains("does not paint the shadows"); }, 1000));
    shadows->click();
    click(page, true);

    EXPECT_EQ(activeRepaints.count(), 1);
    EXPECT_EQ(besideBox(active), 0xFFFFFFu);
    EXPECT_EQ(active->speedSwitches(), (SpeedSwitches { true, false, true }));
    // addShadowedBox cleared the modified flag, so this shows that changing a speed switch is not
    // counted as an edit to the drawing.
    EXPECT_FALSE(active->isModified());
    EXPECT_EQ(otherRepaints.count(), 0);
    EXPECT_NE(besideBox(other), 0xFFFFFFu);
    EXPECT_EQ(other->speedSwitches(), SpeedSwitches {});
}

// Without a drawing the page shows every switch off and Apply does nothing.
TEST_F(SpeedPageUi, WithoutADrawingApplyDoesNothing)
{
    window->activeDocument()->closeWithoutQuestions();
    // The window closes later rather than during the call, so the test waits up to 2 s for the
    // window list to empty before it opens the page.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->documents().empty(); }, 2000));
    SpeedPage* page = openSpeed();
    ASSERT_NE(page, nullptr);
    // With no drawing open, the title is the page name alone, with no document title after it.
    EXPECT_EQ(customizeHost()->windowTitle(), "Speed");
    EXPECT_EQ(page->switches(), (SpeedSwitches { false, false, false }));
    click(page, true);
}

// Each kind of page comes back where the user left it; a kind shown for the
// first time is centred.
TEST_F(SpeedPageUi, TheHostRemembersEachKindsPlace)
{
    // Centred means half the spare screen width in from the left and never less than 0; on a
    // 1920-wide screen, a 520-wide frame sits at x 700.
    const auto centred = [this] {
        const QRect screen = customizeHost()->screen()->geometry();
        const QRect at = customizeHost()->frameGeometry();
        return at.x() == std::max(0, (screen.width() - at.width()) / 2)
            && at.y() == std::max(0, (screen.height() - at.height()) / 2);
    };
    ASSERT_NE(openSpeed(), nullptr);
    EXPECT_TRUE(centred());
    const QRect moved(40, 30, 520, 360);
    // The geometry is set before the page is left, so this rectangle becomes the place stored for
    // the Speed kind.
    customizeHost()->setGeometry(moved);
    click(customizeHost()->page(), false);

    // A different kind has no stored place yet, so it opens centred even though the Speed page was
    // moved.
    ASSERT_NE(open<CustomListPage>("customizeWeights"), nullptr);
    EXPECT_TRUE(centred());
    click(customizeHost()->page(), false);

    ASSERT_NE(openSpeed(), nullptr);
    EXPECT_EQ(customizeHost()->geometry(), moved);
    click(customizeHost()->page(), false);
}
