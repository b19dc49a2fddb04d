// Clips in the drawing taken back to the picture dialog: "Edit this clip",
// "Insert new clip", a double-click, and picture files opened as drawings.
#include "PictureDialogFixture.h"

#include "shell/NextStepBox.h"

namespace {

// Adds a helper that leaves the drawing with exactly one clip of the whole test picture, selected,
// which is what the clip pages act on.
class PictureClipEdit : public PictureDialogFixture {
protected:
    // Inserts the whole test picture and selects its clip.
    ItemRecord* insertedClip()
    {
        // Each failed step returns nullptr, so a test's ASSERT_NE stops before it uses a clip that
        // is not there.
        if (!open(pictureFile()))
            return nullptr;
        insert();
        // The dialog goes, and the palette follows the insertion, a moment later.
        if (!QTest::qWaitFor([this] { return !dialog(); }, 1000))
            return nullptr;
        QTest::qWait(250);
        // With no clip or with several, the helper gives up rather than pick one.
        if (liveClips().size() != 1)
            return nullptr;
        ItemRecord* clip = liveClips().front();
        // The clip pages work from the drawing's selection, so the clip is made the only selected
        // item.
        selectOnly(drawing()->items(), clip);
        return clip;
    }
};

// For a round clip, x1 and y1 hold its centre, which the first test compares with the middle of
// the rectangle it replaced.
QPoint centreOf(const ItemRecord* r)
{
    return { r->body.x1, r->body.y1 };
}

} // namespace

TEST_F(PictureClipEdit, ARoundOutlineOnARectangularClipMakesItRoundAboutTheSameCentre)
{
    ItemRecord* clip = insertedClip();
    ASSERT_NE(clip, nullptr);
    // A shadow set on the clip itself, and not through the preferences, shows whether the edit
    // keeps the clip's own effects.
    clip->body.shadowElevation = 30;
    window->pages().showPage(Page::EditClipDialog);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->action(), 503);
    EXPECT_EQ(host()->windowTitle(), "dialog");
    EXPECT_TRUE(dialog()->outlines().live().empty()) << "the clip showed the entire picture";
    EXPECT_EQ(dialog()->panel()->insertList()->currentText(), "Entire image");
    outlineRound({ 60, 40 }, { 60, 60 });
    insert();
    // There is still one clip, so the edit replaced the rectangle instead of adding a round clip
    // beside it.
    ASSERT_EQ(liveClips().size(), 1u);
    const ItemRecord* round = liveClips().front();
    EXPECT_EQ(round->body.clipShape, 2);
    EXPECT_EQ(centreOf(round), QPoint(80, 60)) << "the middle of (20, 20)-(140, 100)";
    // The rim point is 20 below the centre (80, 60), the same offset the rim (60, 60) had from the
    // outline's centre (60, 40).
    EXPECT_EQ(QPoint(round->body.x2, round->body.y2), QPoint(80, 80));
    EXPECT_EQ(round->body.shadowElevation, 30);
    EXPECT_TRUE(round->body.selected) << "the changed clip is selected";
    // The edit is an undo step: Undo brings the rectangle back.
    window->action("undo")->trigger();
    ASSERT_EQ(liveClips().size(), 1u);
    EXPECT_EQ(liveClips().front()->body.clipShape, 0);
}

TEST_F(PictureClipEdit, EditingAClipStartsFromItsOwnOutline)
{
    ASSERT_NE(open(pictureFile()), nullptr);
    outlineRectangle({ 10, 20 }, { 50, 60 });
    // One ZoomOut from the opening zoom gives the 0.75 display scale that the reopened dialog must
    // restore.
    press(PictureButton::ZoomOut);
    insert();
    ASSERT_EQ(liveClips().size(), 1u);
    ItemRecord* clip = liveClips().front();
    // A double-click on the clip asks for its dialog.
    emit drawing()->clipEditRequested(clip);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_DOUBLE_EQ(dialog()->picture().displayScale(), 0.75);
    EXPECT_EQ(dialog()->insertMode(), InsertMode::Clips);
    ASSERT_EQ(dialog()->outlines().live().size(), 1u);
    const ItemRecord* outline = dialog()->outlines().selected();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(QRect(QPoint(outline->body.minX, outline->body.minY), QPoint(outline->body.maxX, outline->body.maxY)),
        QRect(QPoint(10, 20), QPoint(50, 60)));
    EXPECT_TRUE(dialog()->button(PictureButton::Erase)->isVisibleTo(dialog()));
    EXPECT_FALSE(dialog()->button(PictureButton::Undo)->isEnabled()) << "the clip's own outline is no step";
}

TEST_F(PictureClipEdit, InsertNewClipCutsFromThePictureAlreadyThere)
{
    ASSERT_NE(insertedClip(), nullptr);
    // With the clip from insertedClip selected, the next step opens the dialog on that clip's
    // picture with no outlines of its own.
    window->pages().performNextStep(50);
    QTRY_VERIFY(dialog() && dialog()->picture().isOpen());
    EXPECT_EQ(dialog()->action(), 510);
    EXPECT_TRUE(dialog()->outlines().live().empty());
    outlineRectangle({ 1, 1 }, { 31, 31 });
    insert();
    const std::vector<ItemRecord*> clips = liveClips();
    ASSERT_EQ(clips.size(), 2u);
    // The new clip points at the same picture as the first, and the count below finds only one
    // picture store item holding it.
    EXPECT_EQ(clips[1]->body.pictureId, clips[0]->body.pictureId);
    int stores = 0;
    for (const ItemRecord& r : drawing()->items())
        stores += r.body.kind == kinds::kPictureStore;
    EXPECT_EQ(stores, 1);
}

TEST_F(PictureClipEdit, WithoutAClipTheClipDialogsDoNotOpen)
{
    // The fixture's fresh drawing has no clip, so both pages are refused and the host window stays
    // hidden.
    window->pages().showPage(Page::EditClipDialog);
    window->pages().showPage(Page::NewClipDialog);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(host()->isVisible());
}

TEST_F(PictureClipEdit, AfterAnInsertionTheHelpPageOrThePaletteFollows)
{
    // The fixture switches this help page off, and turning it on here sends the insertion to it
    // instead of the palette.
    preferences().helpPages[std::size_t(helpSwitchOf(Page(1077)))] = true;
    ASSERT_NE(open(pictureFile()), nullptr);
    insert();
    QTRY_COMPARE(window->pages().currentPage(), Page(1077));
    EXPECT_EQ(qobject_cast<HelpPage*>(frame())->lines()->texts().value(0),
        "The picture or the clips are in the upper left corner of your canvas.");
}

TEST_F(PictureClipEdit, APictureFileOpenedAsADrawingGoesToTheDialog)
{
    dialogs.queueAnswer(pictureFile());
    window->fileOpen();
    QTRY_VERIFY(dialog() && dialog()->picture().isOpen());
    // The picture went to the dialog, so the drawing was not given the picture file's name.
    EXPECT_TRUE(drawing()->fileName().isEmpty());
    insert();
    EXPECT_EQ(liveClips().size(), 1u);
}
