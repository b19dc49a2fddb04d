// The page of selected picture clips: its sliders, lists and buttons change
// the selected clips, one undo step at a time.
#include "PictureDialogFixture.h"

#include "panels/ClipPanel.h"

#include <QSlider>

#include <numbers>

namespace {

// Builds the clip page: it opens the test picture, outlines two rectangles, inserts them as two
// clips, selects the first and shows its property page. Any failed step returns null, so each test
// asserts on the result.
class ClipPage : public PictureDialogFixture {
protected:
    // Two clips of the test picture, the first selected, its page on show.
    ClipPanel* page()
    {
        // Without the picture there is nothing to clip.
        if (!open(pictureFile()))
            return nullptr;
        outlineRectangle({ 1, 1 }, { 41, 31 });
        outlineRectangle({ 50, 0 }, { 90, 30 });
        insert();
        QTest::qWait(250); // the palette follows an insertion a moment later
        // The tests need exactly two clips; anything else returns null.
        if (liveClips().size() != 2)
            return nullptr;
        selectOnly(drawing()->items(), liveClips()[0]);
        show(Page::ClipProperties);
        // This is the panel of the page just shown, not one kept from before.
        return frameAs<ClipPanel>();
    }
    // Changed clips are copies at the end of the list: they are found by place.
    ItemRecord* clipAt(int corner) const
    {
        // Gives the first live clip whose x1 equals corner, or null when none does.
        for (ItemRecord* r : liveClips())
            if (r->body.x1 == corner)
                return r;
        return nullptr;
    }
    // After an edit the changed clip is a new record, so the tests look up the two clips by their
    // x1 of 20 and 30 each time.
    ItemRecord* clip() const { return clipAt(20); }
    ItemRecord* other() const { return clipAt(30); }
};

TEST_F(ClipPage, SlidersSendAllThreeAdjustmentsWithBrighteningHalved)
{
    ClipPanel* panel = page();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title()->text(), "Fine-tune");
    struct Case {
        QSlider* slider;
        int value, saturation, contrast, lightness;
    };
    // Each slider change sends all three values, so earlier ones remain. A brightening of 100 is
    // stored as 50, while a darkening of -100 is stored unchanged. Saturation 64 and contrast 512
    // are stored as set.
    const Case cases[] = {
        { panel->lightnessSlider(), 100, 0, 0, 50 },
        { panel->saturationSlider(), 64, 64, 0, 50 }, // lightness sent again, still 50
        { panel->lightnessSlider(), -100, 64, 0, -100 },
        { panel->contrastSlider(), 512, 64, 512, -100 },
    };
    for (const Case& c : cases) {
        c.slider->setValue(c.value);
        const ItemBody& b = clip()->body;
        EXPECT_EQ(b.saturation, c.saturation) << c.value;
        EXPECT_EQ(b.contrast, c.contrast) << c.value;
        EXPECT_EQ(b.lightness, c.lightness) << c.value;
        // A change must leave the clip selected.
        EXPECT_TRUE(b.selected);
        EXPECT_EQ(other()->body.lightness, 0) << "the other clip is not selected";
    }
    // One undo takes back only the contrast change; the lightness of -100 stays.
    window->action("undo")->trigger();
    EXPECT_EQ(clip()->body.contrast, 0) << "one step per change";
    EXPECT_EQ(clip()->body.lightness, -100);

    // A new page shows the stored brightening doubled again.
    selectOnly(drawing()->items(), clip());
    // The clip is selected again first so the next undo acts on it; this undo takes back the -100
    // and leaves the stored 50.
    window->action("undo")->trigger();
    selectOnly(drawing()->items(), clip());
    // Going through another page builds the clip page anew from the stored values, so the slider
    // shows 50 doubled to 100.
    show(Page::Select);
    show(Page::ClipProperties);
    EXPECT_EQ(frameAs<ClipPanel>()->lightnessSlider()->value(), 100);
    EXPECT_EQ(frameAs<ClipPanel>()->saturationSlider()->value(), 64);
}

TEST_F(ClipPage, ListsChangeTheFrameAndTheShadow)
{
    ClipPanel* panel = page();
    ASSERT_NE(panel, nullptr);
    // The frame and shadow lists are on the second tab.
    panel->tabs()->setCurrentIndex(1);
    EXPECT_EQ(panel->frameList()->currentText(), "None");
    // Heavy turns the frame on with a weight of 2.0.
    choose(panel->frameList(), "Heavy");
    EXPECT_EQ(clip()->body.frameOn, 1);
    EXPECT_DOUBLE_EQ(clip()->body.lineWeight, 2.0);
    choose(panel->frameColorList(), "Blue");
    EXPECT_EQ(clip()->body.lineColor, 16711680);
    choose(panel->surfaceList(), "Round");
    // Round is stored as a surface of 127, and Broad as elevation 70 with shadow lightness 120.
    EXPECT_EQ(clip()->body.surface, 127);
    choose(panel->shadowList(), "Broad");
    EXPECT_EQ(clip()->body.shadowElevation, 70);
    EXPECT_EQ(clip()->body.shadowLightness, 120);
    choose(panel->frameList(), "None");
    EXPECT_EQ(clip()->body.frameOn, 0);
    // Heavy, Blue, Round, Broad and None were five choices, so five undos take back all of them.
    const std::size_t steps = 5;
    for (std::size_t i = 0; i < steps; ++i)
        window->action("undo")->trigger();
    EXPECT_EQ(clip()->body.shadowElevation, 0);
    EXPECT_EQ(clip()->body.lineColor, 0);
}

TEST_F(ClipPage, MixedValuesShowNoEntry)
{
    ASSERT_NE(page(), nullptr);
    // The first clip now differs from the second in frame weight and frame state; both are then
    // marked selected directly.
    clip()->body.lineWeight = 1.0;
    clip()->body.frameOn = 1;
    for (ItemRecord* r : liveClips())
        r->body.selected = 255;
    // The page is built again so it reads both selected clips.
    show(Page::Select);
    show(Page::ClipProperties);
    ClipPanel* panel = frameAs<ClipPanel>();
    ASSERT_NE(panel, nullptr);
    // The clips' frames differ, so the frame list shows no entry (index -1).
    EXPECT_EQ(panel->frameList()->currentIndex(), -1);
    EXPECT_EQ(panel->shadowList()->currentText(), "None") << "both have none";
    // Choosing Thin writes 0.1 to every selected clip.
    choose(panel->frameList(), "Thin");
    for (const ItemRecord* r : liveClips())
        EXPECT_DOUBLE_EQ(r->body.lineWeight, 0.1);
}

TEST_F(ClipPage, ButtonsMirrorFlipAndTurnTheClip)
{
    ClipPanel* panel = page();
    ASSERT_NE(panel, nullptr);
    // Mirror makes the X scale negative and flip makes the Y scale negative.
    QTest::mouseClick(panel->mirrorButton(), Qt::LeftButton);
    EXPECT_LT(clip()->body.clipScaleX, 0);
    QTest::mouseClick(panel->flipButton(), Qt::LeftButton);
    EXPECT_LT(clip()->body.clipScaleY, 0);
    QTest::mouseClick(panel->rotateRightButton(), Qt::LeftButton);
    // One turn right is stored as 3π/2 radians; one turn left afterwards comes back to exactly 0.
    EXPECT_NEAR(clip()->body.clipRotation, 3 * std::numbers::pi / 2, 1e-9);
    QTest::mouseClick(panel->rotateLeftButton(), Qt::LeftButton);
    EXPECT_EQ(clip()->body.clipRotation, 0.0);
}

TEST_F(ClipPage, TheLinksOpenThePictureDialog)
{
    ClipPanel* panel = page();
    ASSERT_NE(panel, nullptr);
    // Emitting the link signal acts as a click on the hint's link.
    emit panel->hints()->linkActivated(ClipPanel::kEditClipLink);
    QTRY_VERIFY(dialog() != nullptr);
    EXPECT_EQ(dialog()->action(), 503);
    // The dialog opens on the selected clip alone: one live outline.
    EXPECT_EQ(dialog()->outlines().live().size(), 1u);
    host()->reject();
    // The dialog must be gone before the page is shown again for the second link.
    QTRY_VERIFY(!dialog());
    show(Page::ClipProperties);
    emit frameAs<ClipPanel>()->hints()->linkActivated(ClipPanel::kNewClipLink);
    QTRY_VERIFY(dialog() != nullptr);
    // The new-clip link opens the dialog with a different action code from the edit link.
    EXPECT_EQ(dialog()->action(), 510);
}

} // namespace
