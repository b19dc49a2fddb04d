// The picture dialog driven through its buttons, its picture and the keys.
#include "PictureDialogFixture.h"

#include "fixtures/RenderFixtures.h"
#include "model/DrawingFile.h"
#include "panels/HelpPage.h"
#include "panels/ToolPalette.h"
#include "panels/ToolPaletteEntry.h"
#include "shell/CommandBar.h"
#include "shell/CommandButton.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// These read a clip's two stored points; for the rectangular clips in these tests they are the
// top-left and bottom-right corners on the canvas.
QPoint first(const ItemRecord* r)
{
    return { r->body.x1, r->body.y1 };
}
QPoint second(const ItemRecord* r)
{
    return { r->body.x2, r->body.y2 };
}

} // namespace

TEST_F(PictureDialogFixture, InsertPictureAsksForAFileFromEveryPlaceItIsOffered)
{
    // Each place where the command is offered is paired with a name, so a failure's trace shows
    // which place broke.
    const std::pair<const char*, std::function<void()>> places[] = {
        { "Insert menu", [this] { window->action("insertPicture")->trigger(); } },
        { "upper menu",
            [this] { QTest::mouseClick(window->commandBar()->button(UpperButton::InsertPicture), Qt::LeftButton); } },
        { "palette",
            [this] {
                QTest::mouseClick(window->sidePanel()->toolPalette()->entry(Tool::Picture), Qt::LeftButton);
            } },
        { "next step", [this] { window->pages().performNextStep(47); } },
    };
    for (const auto& [name, run] : places) {
        SCOPED_TRACE(name);
        // The call list is cleared and one answer is queued per place, so the count of one below
        // belongs to this place alone.
        dialogs.calls.clear();
        dialogs.queueAnswer(pictureFile());
        run();
        QTRY_VERIFY(dialog() && dialog()->picture().isOpen());
        ASSERT_EQ(dialogs.calls.size(), 1);
        EXPECT_EQ(dialogs.calls[0].request.title, "Insert Picture");
        EXPECT_TRUE(host()->isVisible());
        EXPECT_EQ(host()->windowTitle(), "dialog");
        EXPECT_EQ(host()->applyButton()->text(), "&Insert");
        // Rejecting closes the dialog, and waiting until it is gone lets the next place open a
        // fresh one.
        host()->reject();
        QTRY_VERIFY(!dialog());
    }
    // The folder and type chosen are offered again.
    EXPECT_EQ(preferences().pictureFolder, QFileInfo(pictureFile()).absolutePath());
    EXPECT_EQ(preferences().pictureFileType, 4) << "Bitmaps";
}

TEST_F(PictureDialogFixture, TheEntirePictureGoesToTheTopLeftOfTheCanvas)
{
    ASSERT_NE(open(pictureFile()), nullptr);
    insert();
    EXPECT_FALSE(host()->isVisible());
    ASSERT_EQ(liveClips().size(), 1u);
    // The 120 by 80 test picture lands with its corner at (20, 20), so the opposite corner is
    // (140, 100).
    EXPECT_EQ(first(liveClips()[0]), QPoint(20, 20));
    EXPECT_EQ(second(liveClips()[0]), QPoint(140, 100));
    EXPECT_TRUE(window->action("undo")->isEnabled());
    EXPECT_TRUE(drawing()->isModified());
}

TEST_F(PictureDialogFixture, AnUnreadableFileIsReportedAndTheDialogStays)
{
    // The file begins with a GIF signature but holds no picture, so opening fails only once its
    // contents are read.
    const QString path = testpaths::scratchDir() + "/broken.gif";
    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("GIF89a and then nothing that makes a picture");
    junk.close();
    ASSERT_TRUE(window->pictures().openPictureDialog(path));
    QTRY_COMPARE(prompt.asked.size(), 1);
    EXPECT_EQ(prompt.asked[0].text, "This is not a valid file.");
    EXPECT_EQ(prompt.asked[0].kind, UserPrompt::Kind::Warning);
    EXPECT_TRUE(host()->isVisible());
    // Insert with no picture shown adds nothing and leaves the host open.
    insert();
    EXPECT_TRUE(liveClips().empty());
    EXPECT_TRUE(host()->isVisible());
}

TEST_F(PictureDialogFixture, LargeJpegInA500By400PanelStaysAtOneEighth)
{
    const QString path = picturefiles::write("dialog_large.jpg", 4000, 3000);
    ASSERT_TRUE(window->pictures().openPictureDialog(path));
    PictureView* view = dialog()->view();
    // Letting the view lay out first means the size difference measured next is the real width of
    // the frame and scroll bars.
    QApplication::processEvents();
    const QSize around = view->size() - view->viewport()->size(); // frame and scroll bars
    // Adding that difference back leaves exactly 500 by 400 for the picture.
    view->setFixedSize(QSize(500, 400) + around);
    QTRY_VERIFY(dialog()->picture().isOpen());
    EXPECT_EQ(view->space(), QSize(500, 400));
    EXPECT_EQ(dialog()->picture().jpegDecodeScale(), 3);
    // Fitting 4000 by 3000 into 500 wide takes one eighth: 3000 / 8 = 375 high, which fits under
    // 400, and one eighth is the 12.5% shown.
    EXPECT_EQ(view->picture().size(), QSize(500, 375));
    EXPECT_EQ(dialog()->zoomLabel()->text(), "12.5%");
}

TEST_F(PictureDialogFixture, ZoomFollowsTheTrackBarAndItsButtons)
{
    ASSERT_NE(open(pictureFile()), nullptr);
    QSlider* slider = dialog()->zoomSlider();
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_PageUp); // a step of the track bar zooms at once
    EXPECT_EQ(dialog()->picture().zoomPercent(), slider->value());
    // The shown width is the 120-pixel picture width scaled by the percent in integer arithmetic.
    EXPECT_EQ(dialog()->view()->picture().width(), 120 * slider->value() / 100);
    // ZoomOut steps down through fixed levels, here from the PageUp value to 100 and then to 75,
    // and the label and slider follow it.
    press(PictureButton::ZoomOut);
    EXPECT_EQ(dialog()->picture().zoomPercent(), 100);
    press(PictureButton::ZoomOut);
    EXPECT_EQ(dialog()->picture().zoomPercent(), 75);
    EXPECT_EQ(dialog()->zoomLabel()->text(), "75%");
    EXPECT_EQ(slider->value(), 75);
    slider->setValue(0); // read as 1 %
    EXPECT_EQ(dialog()->picture().zoomPercent(), 1);
}

TEST_F(PictureDialogFixture, MirrorAfterAQuarterTurnNegatesTheVerticalSign)
{
    ASSERT_NE(open(pictureFile()), nullptr);
    // A quarter turn swaps the shown size from 120 by 80 to 80 by 120.
    press(PictureButton::RotateRight);
    EXPECT_EQ(dialog()->picture().rotation(), 90);
    EXPECT_EQ(dialog()->view()->picture().size(), QSize(80, 120));
    // Mirror on the turned picture reverses the vertical sign and leaves the horizontal one.
    press(PictureButton::Mirror);
    EXPECT_EQ(dialog()->picture().mirrorX(), 1);
    EXPECT_EQ(dialog()->picture().mirrorY(), -1);
    // One right turn and two left turns give 90 − 90 − 90, held in range as 270.
    press(PictureButton::RotateLeft);
    press(PictureButton::RotateLeft);
    EXPECT_EQ(dialog()->picture().rotation(), 270);
    press(PictureButton::Flip);
    EXPECT_EQ(dialog()->picture().mirrorX(), -1);
    insert();
    ASSERT_EQ(liveClips().size(), 1u);
    const ItemBody& b = liveClips()[0]->body;
    EXPECT_EQ(b.pictureRotation, 270);
    EXPECT_EQ(b.mirrorX, -1);
    EXPECT_EQ(b.mirrorY, -1);
    // At 270 degrees the clip is 80 wide and 120 high, so from (20, 20) its far corner is (100,
    // 140).
    EXPECT_EQ(second(liveClips()[0]), QPoint(100, 140));
}

TEST_F(PictureDialogFixture, OutlinesAreDrawnByClicksOrByDraggingAndSummarised)
{
    ASSERT_NE(open(pictureFile()), nullptr);
    PicturePanel* panel = dialog()->panel();
    EXPECT_FALSE(panel->summary()->isVisibleTo(panel));
    // Drawing any outline switches the insert choice from the entire picture to clips.
    outlineRectangle({ 10, 10 }, { 50, 30 });
    EXPECT_EQ(dialog()->insertMode(), InsertMode::Clips);
    EXPECT_EQ(panel->insertList()->currentText(), "Clips");
    dragFrom({ 60, 10 }, { 100, 70 });
    outlineRound({ 40, 50 }, { 40, 70 });
    EXPECT_EQ(panel->insertList()->currentText(), "Round clips");
    ASSERT_EQ(dialog()->outlines().live().size(), 3u);
    // Outlines are kept in the order they were drawn, so index 1 is the dragged one.
    const ItemRecord* dragged = dialog()->outlines().live()[1];
    EXPECT_EQ(QRect(QPoint(dragged->body.minX, dragged->body.minY), QPoint(dragged->body.maxX, dragged->body.maxY)),
        QRect(QPoint(60, 10), QPoint(100, 70)));
    // The radius is the distance from centre to rim: (40, 50) to (40, 70) is 20.
    EXPECT_EQ(PictureOutlines::radiusOf(*dialog()->outlines().live()[2]), 20);
    EXPECT_TRUE(panel->summary()->isVisibleTo(panel));
    // Once outlines exist, the summary takes the place of the insert choice row.
    EXPECT_FALSE(panel->rowOf(panel->insertList())->isVisibleTo(panel));
    EXPECT_EQ(panel->rectangleLine()->text(), "2   Rectangular clip(s)");
    EXPECT_EQ(panel->roundLine()->text(), "1   Round clip(s)");
    EXPECT_EQ(dialog()->mode(), PictureDialog::Mode::OutlineRound) << "the outline mode stays";
}

TEST_F(PictureDialogFixture, EscEndsAnOutlineAndOnlyThenClosesTheDialog)
{
    ASSERT_NE(open(pictureFile()), nullptr);
    press(PictureButton::Outline);
    clickAt({ 10, 10 });
    EXPECT_EQ(dialog()->pointCount(), 1);
    // The first Esc only drops the pending point and returns to Select, and the dialog stays open.
    QTest::keyClick(host(), Qt::Key_Escape);
    EXPECT_EQ(dialog()->pointCount(), 0);
    EXPECT_EQ(dialog()->mode(), PictureDialog::Mode::Select);
    EXPECT_TRUE(host()->isVisible());
    clickAt({ 60, 60 });
    EXPECT_TRUE(dialog()->outlines().live().empty()) << "no outline went on after Esc";

    // A round outline ends the same way, even with the drawing's window active.
    press(PictureButton::OutlineRound);
    clickAt({ 40, 40 });
    QTest::keyClick(drawing()->canvasImage(), Qt::Key_Escape);
    EXPECT_EQ(dialog()->pointCount(), 0);

    // With no outline in progress, Esc closes the host.
    QTest::keyClick(host(), Qt::Key_Escape);
    EXPECT_FALSE(host()->isVisible());
}

TEST_F(PictureDialogFixture, SelectedOutlinesAreMovedByTheirMarksAndErased)
{
    ASSERT_NE(open(pictureFile()), nullptr);
    outlineRectangle({ 10, 10 }, { 50, 30 });
    press(PictureButton::Select);
    // Erase is shown only while an outline is selected.
    EXPECT_FALSE(dialog()->button(PictureButton::Erase)->isVisibleTo(dialog()));
    clickAt({ 30, 11 }); // on the top edge
    ASSERT_NE(dialog()->outlines().selected(), nullptr);
    EXPECT_TRUE(dialog()->button(PictureButton::Erase)->isVisibleTo(dialog()));
    // The drag grabs the mark at the bottom-right corner and moves that corner to (70, 60).
    dragFrom({ 50, 30 }, { 70, 60 }); // the bottom-right corner
    const ItemRecord* moved = dialog()->outlines().selected();
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(QPoint(moved->body.maxX, moved->body.maxY), QPoint(70, 60));

    // Delete, wherever it is pressed, erases the outline and not the drawing's items.
    QTest::keyClick(drawing()->canvasImage(), Qt::Key_Delete);
    EXPECT_TRUE(dialog()->outlines().live().empty());
    EXPECT_FALSE(dialog()->button(PictureButton::Erase)->isVisibleTo(dialog()));
    // Three steps were recorded (draw, move, erase), and the Undos take them back in reverse order
    // until Undo is disabled.
    press(PictureButton::Undo);
    EXPECT_EQ(dialog()->outlines().live().size(), 1u);
    press(PictureButton::Undo);
    ASSERT_EQ(dialog()->outlines().live().size(), 1u);
    EXPECT_EQ(dialog()->outlines().live()[0]->body.maxX, 50) << "the move undone";
    press(PictureButton::Undo);
    EXPECT_TRUE(dialog()->outlines().live().empty());
    EXPECT_FALSE(dialog()->button(PictureButton::Undo)->isEnabled());
    // Redo brings back the first step, the drawn outline.
    press(PictureButton::Redo);
    EXPECT_EQ(dialog()->outlines().live().size(), 1u);
}

TEST_F(PictureDialogFixture, UndoCancelsAnOutlineInProgress)
{
    ASSERT_NE(open(pictureFile()), nullptr);
    outlineRectangle({ 10, 10 }, { 50, 30 });
    clickAt({ 60, 60 });
    ASSERT_EQ(dialog()->pointCount(), 1);
    // One Undo both drops the second outline's pending point and takes back the finished first
    // outline.
    press(PictureButton::Undo);
    EXPECT_EQ(dialog()->pointCount(), 0);
    EXPECT_EQ(dialog()->mode(), PictureDialog::Mode::Select);
    EXPECT_TRUE(dialog()->outlines().live().empty());
}

TEST_F(PictureDialogFixture, ThreeClipsCascadeAndUndoTakesTheLastOnly)
{
    ASSERT_NE(open(pictureFile()), nullptr);
    // Three outlines of 40 by 20, 10 by 20 and 40 by 30 pixels.
    outlineRectangle({ 1, 1 }, { 41, 21 });
    outlineRectangle({ 50, 10 }, { 60, 30 });
    outlineRectangle({ 70, 40 }, { 110, 70 });
    insert();
    const std::vector<ItemRecord*> clips = liveClips();
    ASSERT_EQ(clips.size(), 3u);
    // Each clip goes 10 further right and down than the one before it, starting from (20, 20).
    const QPoint corners[] = { { 20, 20 }, { 30, 30 }, { 40, 40 } };
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(first(clips[i]), corners[i]);
    // The third outline is 40 by 30, so its clip ends at (40 + 40, 40 + 30).
    EXPECT_EQ(second(clips[2]), QPoint(80, 70));
    // The clips are separate undo steps, so Undo removes only the third.
    window->action("undo")->trigger();
    ASSERT_EQ(liveClips().size(), 2u);
    EXPECT_EQ(first(liveClips()[1]), QPoint(30, 30));
}

TEST_F(PictureDialogFixture, ClipsWithEveryClipErasedInsertTheEntirePicture)
{
    ASSERT_NE(open(pictureFile()), nullptr);
    outlineRectangle({ 1, 1 }, { 41, 21 });
    press(PictureButton::Select);
    // (20, 1) lies on the outline's top edge, which selects it for Erase.
    clickAt({ 20, 1 });
    press(PictureButton::Erase);
    EXPECT_EQ(dialog()->insertMode(), InsertMode::Clips);
    // Clips mode with no outline left inserts the whole picture as one rectangular clip.
    insert();
    ASSERT_EQ(liveClips().size(), 1u);
    EXPECT_EQ(liveClips()[0]->body.clipShape, 0);
    EXPECT_EQ(second(liveClips()[0]), QPoint(140, 100));
}

TEST_F(PictureDialogFixture, HelpAfterAnOutlineLeadsBackToTheLastClip)
{
    // The fixture switches this help off, and this test needs it on.
    preferences().helpPages[std::size_t(helpSwitchOf(kOutlineHelp))] = true;
    ASSERT_NE(open(pictureFile()), nullptr);
    outlineRectangle({ 10, 10 }, { 50, 30 });
    HelpPage* help = dialog()->helpPage();
    ASSERT_NE(help, nullptr);
    // The help takes the panel's place while it shows.
    EXPECT_FALSE(dialog()->panel()->isVisible());
    EXPECT_EQ(help->lines()->texts(),
        QStringList({ "Click where you want to start another clip.",
            "Click on the pointer button and then select a clip, if you want to adjust its size or position.",
            "Click here to move the last clip or adjust the size of that clip." }));
    // The next click starts another clip while the help shows.
    outlineRectangle({ 60, 10 }, { 90, 40 });
    EXPECT_EQ(dialog()->outlines().live().size(), 2u);
    // The third line's link returns to the panel in Select mode, with the last outline selected.
    emit help->lines()->linkActivated(help->lines()->lines()[2].link);
    QTRY_VERIFY(dialog()->panel()->isVisible());
    EXPECT_EQ(dialog()->mode(), PictureDialog::Mode::Select);
    EXPECT_EQ(dialog()->outlines().selected(), dialog()->outlines().lastLive());

    // Ticking the box turns the help off and brings the panel back.
    outlineRectangle({ 10, 40 }, { 30, 60 });
    ASSERT_NE(dialog()->helpPage(), nullptr);
    // The help shows again after the third outline, and ticking its box ends it with nothing
    // selected.
    QTest::mouseClick(dialog()->helpPage()->dontShowAgain(), Qt::LeftButton);
    QTRY_VERIFY(dialog()->panel()->isVisible());
    EXPECT_FALSE(preferences().helpPageOn(helpSwitchOf(kOutlineHelp)));
    EXPECT_EQ(dialog()->outlines().selected(), nullptr);
}

TEST_F(PictureDialogFixture, ThePanelsModesAndLinksDriveTheDialog)
{
    ASSERT_NE(open(pictureFile()), nullptr);
    PicturePanel* panel = dialog()->panel();
    EXPECT_EQ(panel->title()->text(), "Preview");
    EXPECT_EQ(panel->hints()->texts().value(2), "Then, click on the Insert button to add the image into your design.");
    // Choosing a shape in the list also picks the matching drawing mode and hint.
    choose(panel->insertList(), "Round clips");
    EXPECT_EQ(dialog()->mode(), PictureDialog::Mode::OutlineRound);
    EXPECT_EQ(panel->hints()->texts().value(1), "Click at the center of a round clip, move the mouse, and click again.");
    choose(panel->insertList(), "Entire image");
    EXPECT_EQ(dialog()->mode(), PictureDialog::Mode::Select);
    // The hint links act like the list: "clips" starts rectangular outlines and sets the list to
    // match.
    emit panel->hints()->linkActivated("clips");
    EXPECT_EQ(dialog()->mode(), PictureDialog::Mode::Outline);
    EXPECT_EQ(panel->insertList()->currentText(), "Clips");
    choose(panel->insertList(), "Entire image");
    // With the entire image chosen, the "insert" link inserts and closes the host the same way the
    // button does.
    emit panel->hints()->linkActivated("insert");
    EXPECT_EQ(liveClips().size(), 1u);
    EXPECT_FALSE(host()->isVisible());
}

TEST_F(PictureDialogFixture, TheEffectsTabSetsTheLookOfNewClips)
{
    ASSERT_NE(open(pictureFile()), nullptr);
    PicturePanel* panel = dialog()->panel();
    // The dialog remembers this tab for its next opening.
    panel->tabs()->setCurrentIndex(1);
    EXPECT_EQ(panel->hints()->texts().value(0), "The frame will appear after you insert the clips.");
    EXPECT_EQ(panel->frameList()->currentText(), "None");
    // The frame colour list stays disabled, with no entry, while the frame is None.
    EXPECT_FALSE(panel->frameColorList()->isEnabled());
    EXPECT_EQ(panel->frameColorList()->currentIndex(), -1);
    choose(panel->frameList(), "Thick");
    // The choices go straight into the preferences, which the next clips and the next opening take
    // up.
    EXPECT_EQ(preferences().clipFrame, 1);
    EXPECT_DOUBLE_EQ(preferences().clipFrameWidth, 1.0);
    ASSERT_TRUE(panel->frameColorList()->isEnabled());
    choose(panel->frameColorList(), "Red");
    choose(panel->surfaceList(), "Round");
    choose(panel->shadowList(), "Medium");
    EXPECT_EQ(panel->frameList()->currentText(), "Thick") << "reselected after the colour refilled it";
    insert();
    ASSERT_EQ(liveClips().size(), 1u);
    const ItemBody& b = liveClips()[0]->body;
    // The inserted clip copies the frame, colour, surface and shadow values from the choices made
    // above.
    EXPECT_EQ(b.frameOn, 1);
    EXPECT_DOUBLE_EQ(b.lineWeight, 1.0);
    EXPECT_EQ(b.lineColor, 255);
    EXPECT_EQ(b.surface, 127);
    EXPECT_EQ(b.shadowElevation, 50);

    // A second opening starts from the remembered tab and frame.
    ASSERT_NE(open(pictureFile()), nullptr);
    panel = dialog()->panel();
    EXPECT_EQ(panel->tabs()->currentIndex(), 1) << "the tab it showed last";
    EXPECT_EQ(panel->frameList()->currentText(), "Thick");
    choose(panel->frameList(), "None");
    EXPECT_EQ(preferences().clipFrame, 0);
    EXPECT_DOUBLE_EQ(preferences().clipFrameWidth, 0.0);
    // With no frame, the surface list is also disabled and cleared.
    EXPECT_FALSE(panel->surfaceList()->isEnabled());
    EXPECT_EQ(panel->surfaceList()->currentIndex(), -1);
}

TEST_F(PictureDialogFixture, AClipWithLightnessZeroCastsNoShadow)
{
    // Pixels right of and below the clip (20, 20)-(140, 100) that differ
    // from the empty canvas: the shadow falls there, away from the light.
    const auto shadowPixels = [this](const Bitmap24& before) {
        // Scans a band to the right of and below the clip's place, skipping its rectangle plus a
        // 2-pixel margin so the clip's own edges do not count.
        const Bitmap24& canvas = drawing()->canvasBitmap();
        int count = 0;
        for (int cy = 25; cy < 130; ++cy)
            for (int cx = 25; cx < 170; ++cx) {
                if (cx >= 18 && cx <= 142 && cy >= 18 && cy <= 102)
                    continue;
                // Document points are mapped to canvas bitmap pixels through the drawing's tile
                // offsets.
                const int x = drawing()->docToScreen(cx, drawing()->tileX());
                const int y = drawing()->docToScreen(cy, drawing()->tileY());
                count += canvas.pixel(x, y) != before.pixel(x, y);
            }
        return count;
    };
    struct Case {
        std::uint8_t lightness;
        bool shadow;
    };
    for (const Case c : { Case { 0, false }, Case { 110, true } }) {
        SCOPED_TRACE(int(c.lightness));
        // Each case gets a new drawing, so the first case's clip does not show up in the second
        // case's count.
        window->fileNew();
        // Only the lightness differs between the cases, and at 0 no shadow pixel may appear.
        preferences().pictureShadow = { 50, 0, c.lightness };
        // The canvas before insertion is the baseline every pixel is compared with.
        const Bitmap24 before = drawing()->canvasBitmap();
        ASSERT_NE(open(pictureFile()), nullptr);
        insert();
        QTest::qWait(250); // the inserted clips are painted again with their effects
        EXPECT_EQ(shadowPixels(before) > 0, c.shadow);
    }
}

TEST_F(PictureDialogFixture, ADrawingFileChosenToInsertIsPastedAndPlacedByAClick)
{
    ItemList file;
    // A 400 by 300 drawing holding one line is written out to be chosen as the picture.
    renderfixture::addHeader(file, 400, 300);
    renderfixture::addLine(file, { 10, 10 }, { 60, 10 });
    const QString path = testpaths::scratchDir() + "/inserted.tvle";
    ASSERT_TRUE(writeDrawing(path, file));
    auto visibleLines = [this] {
        int n = 0;
        for (const ItemRecord& r : drawing()->items())
            n += r.body.kind == kinds::kLine && !r.body.hidden;
        return n;
    };
    // Counting lines beforehand keeps the test independent of what the new drawing already holds.
    const int before = visibleLines();

    dialogs.queueAnswer(path);
    window->action("insertPicture")->trigger();
    // A drawing file skips the dialog and waits in paste placement.
    QTRY_COMPARE(drawing()->editMode(), EditMode::PlacingPaste);
    EXPECT_EQ(dialog(), nullptr) << "a drawing goes in without the picture dialog";
    // Document point (200, 150), mapped to the canvas pixel where the click places the paste.
    const QPoint at(drawing()->docToScreen(200, drawing()->tileX()), drawing()->docToScreen(150, drawing()->tileY()));
    // Moving first lets the paste follow the pointer before the click drops it.
    QTest::mouseMove(drawing()->canvasImage(), at);
    QTest::mouseClick(drawing()->canvasImage(), Qt::LeftButton, {}, at);
    EXPECT_EQ(drawing()->editMode(), EditMode::Select);
    // The click ends placement in Select mode, with the pasted line added.
    EXPECT_EQ(visibleLines(), before + 1);
}
