// Inserting the picture dialog's picture or clips into a drawing.
#include "canvas/DialogPicture.h"
#include "canvas/PictureInsertion.h"
#include "canvas/PictureOutlines.h"
#include "model/History.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "settings/Preferences.h"
#include "support/PictureFiles.h"

#include <gtest/gtest.h>

namespace {

const ScreenMetrics kScreen { 96, 96 };

// Each test starts from a 400 x 300 bitmap opened in an 800 x 600 panel, an empty item list, no
// outlines and preferences for the test screen; insertions made without setDisplayScale place the
// picture at its full 400 x 300.
class PictureInsertion : public testing::Test {
protected:
    PictureInsertion() { EXPECT_TRUE(picture.open(picturefiles::write("insert.bmp", 400, 300), { 800, 600 })); }

    // Passes the fixture's picture and outlines by pointer, so whatever a test does to them
    // beforehand is what insertPicture sees.
    InsertedPicture insert(int action, InsertMode mode)
    {
        return insertPicture(items, { action, &picture, &outlines, mode }, preferences, kScreen);
    }

    // Only unhidden clip items count, in list order, which lets a test see an undone or replaced
    // clip drop out.
    std::vector<const ItemRecord*> liveClips() const
    {
        std::vector<const ItemRecord*> out;
        for (const ItemRecord& r : items)
            if (r.body.kind == kinds::kClip && !r.body.hidden)
                out.push_back(&r);
        return out;
    }

    ItemList items;
    DialogPicture picture;
    PictureOutlines outlines;
    Preferences preferences { kScreen };
};

QPoint first(const ItemRecord* r)
{
    return { r->body.x1, r->body.y1 };
}
QPoint second(const ItemRecord* r)
{
    return { r->body.x2, r->body.y2 };
}
// The clip's cut from the source picture; QRect built from two points keeps right and bottom
// inclusive, as the stored edges are.
QRect cut(const ItemRecord* r)
{
    return QRect(QPoint(r->body.clipLeft, r->body.clipTop), QPoint(r->body.clipRight, r->body.clipBottom));
}

TEST_F(PictureInsertion, ThreeClipsCascadeAndUndoOneAtATime)
{
    // At half scale each outline is placed at half its source size, while its cut stays in source
    // pixels.
    ASSERT_TRUE(picture.setDisplayScale(0.5));
    outlines.addRectangle({ 0, 0 }, { 100, 50 }, picture.sourceSize());
    outlines.addRectangle({ 10, 10 }, { 30, 30 }, picture.sourceSize());
    outlines.addRectangle({ 100, 100 }, { 300, 200 }, picture.sourceSize());
    const InsertedPicture done = insert(insertaction::kNewPicture, InsertMode::Clips);
    ASSERT_TRUE(done.done);
    ASSERT_EQ(done.clips.size(), 3u);
    // New clips cascade from (20, 20) in steps of 10.
    const QPoint corners[] = { { 20, 20 }, { 30, 30 }, { 40, 40 } };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(first(done.clips[std::size_t(i)]), corners[i]);
    EXPECT_EQ(second(done.clips[0]), QPoint(70, 45)) << "half of 100 x 50";
    EXPECT_EQ(cut(done.clips[2]), QRect(QPoint(100, 100), QPoint(300, 200)));
    for (const ItemRecord* clip : done.clips) {
        EXPECT_EQ(clip->body.clipShape, 1);
        EXPECT_DOUBLE_EQ(clip->body.clipScaleX, 0.5);
        EXPECT_DOUBLE_EQ(clip->body.pictureScale, 0.5);
        // The picture's 400 source pixels times the 0.5 scale.
        EXPECT_EQ(clip->body.insertWidth, 200);
        EXPECT_EQ(clip->body.pictureId, done.pictureId);
        EXPECT_FALSE(clip->body.selected);
    }

    // All three clips share one picture store found by the returned id; it holds the file's bytes,
    // the scale at insertion and the file path, and its clip shape field reads 2 for a BMP.
    const ItemRecord* store = findPictureStore(items, done.pictureId);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->body.recordClass, kinds::kClassPictureStore);
    EXPECT_EQ(store->body.clipShape, 2) << "BMP";
    EXPECT_EQ(store->imageStream.size(), std::size_t(picture.bytes().size()));
    EXPECT_DOUBLE_EQ(readAt<double>(&store->body, overlay::kStoreScale), 0.5);
    EXPECT_EQ(QString::fromStdU16String(store->text), picture.path());

    // Undo takes back the clips one at a time, so one step removes only the third, leaving the one
    // at (30, 30) last.
    ASSERT_FALSE(undoStep(items).empty());
    ASSERT_EQ(liveClips().size(), 2u);
    EXPECT_EQ(first(liveClips().back()), QPoint(30, 30));
}

TEST_F(PictureInsertion, ClipsModeWithEveryClipErasedInsertsTheEntirePicture)
{
    outlines.addRectangle({ 0, 0 }, { 100, 50 }, picture.sourceSize());
    // Erasing the only rectangle, plus a round outline that fails to be added, leaves no live
    // outline, so Clips mode falls back to the whole picture as an unshaped clip (shape 0) of 400
    // x 300 from the cascade corner.
    outlines.eraseSelected();
    outlines.addRound({ 60, 60 }, { 60, 60 }, picture.sourceSize()); // no radius: never kept
    const InsertedPicture done = insert(insertaction::kNewPicture, InsertMode::Clips);
    ASSERT_EQ(done.clips.size(), 1u);
    const ItemRecord* clip = done.clips.front();
    EXPECT_EQ(clip->body.clipShape, 0);
    EXPECT_EQ(first(clip), QPoint(20, 20));
    EXPECT_EQ(second(clip), QPoint(420, 320));
    // Even sides of the cut lose one.
    EXPECT_EQ(cut(clip), QRect(QPoint(0, 0), QPoint(399, 299)));
}

TEST_F(PictureInsertion, EntireImageModeIgnoresOutlinesAndTakesTheTurnedSize)
{
    outlines.addRectangle({ 0, 0 }, { 100, 50 }, picture.sourceSize());
    // A quarter turn makes the 400 x 300 picture 300 x 400; the outline drawn before is ignored in
    // this mode.
    picture.rotate(+90);
    const InsertedPicture done = insert(insertaction::kNewPicture, InsertMode::EntireImage);
    ASSERT_EQ(done.clips.size(), 1u);
    const ItemRecord* clip = done.clips.front();
    // 20 + 300 and 20 + 400: the clip takes the turned size.
    EXPECT_EQ(second(clip), QPoint(320, 420));
    EXPECT_EQ(clip->body.pictureRotation, 90);
    EXPECT_EQ(clip->body.insertWidth, 300);
    EXPECT_EQ(clip->body.insertHeight, 400);
}

TEST_F(PictureInsertion, RoundClipsArePlacedByTheirBox)
{
    outlines.addRound({ 100, 100 }, { 130, 140 }, picture.sourceSize()); // radius 50
    const InsertedPicture done = insert(insertaction::kNewPicture, InsertMode::RoundClips);
    ASSERT_EQ(done.clips.size(), 1u);
    const ItemRecord* clip = done.clips.front();
    EXPECT_EQ(clip->body.clipShape, 2);
    // A round clip keeps its centre in the first point and its rim point in the second: its box
    // starts at the cascade corner (20, 20), so the centre lands at 20 + 50 = 70, the rim offset
    // of (30, 40) lands at (100, 110), and minX is the box's left, 20.
    EXPECT_EQ(first(clip), QPoint(70, 70));
    EXPECT_EQ(second(clip), QPoint(100, 110));
    EXPECT_EQ(clip->body.minX, 20);
    EXPECT_EQ(cut(clip), QRect(QPoint(100, 100), QPoint(130, 140)));
}

TEST_F(PictureInsertion, NewClipsWearTheLookChosenForThem)
{
    // Each chosen frame and shadow setting is copied into the new clip's body, field by field.
    preferences.clipFrame = 1;
    preferences.clipFrameWidth = 2.0;
    preferences.clipFrameColor = 0x0000FF;
    preferences.clipFrameSurface = 127;
    preferences.pictureShadow = { 50, 20, 110 };
    const InsertedPicture done = insert(insertaction::kNewPicture, InsertMode::EntireImage);
    const ItemBody& b = done.clips.front()->body;
    EXPECT_EQ(b.frameOn, 1);
    EXPECT_DOUBLE_EQ(b.lineWeight, 2.0);
    EXPECT_EQ(b.lineColor, 0x0000FF);
    EXPECT_EQ(b.surface, 127);
    EXPECT_EQ(b.shadowElevation, 50);
    EXPECT_EQ(b.shadowFade, 20);
    EXPECT_EQ(b.shadowLightness, 110);
}

TEST_F(PictureInsertion, NewAndEditedClipsNeedASelectedClipWithItsPicture)
{
    // With no clip selected there is nothing to add a clip to or to edit, so both actions report
    // not done.
    for (int action : { insertaction::kNewClip, insertaction::kEditClip })
        EXPECT_FALSE(insert(action, InsertMode::EntireImage).done) << action;
    const InsertedPicture first = insert(insertaction::kNewPicture, InsertMode::EntireImage);
    ItemRecord* clip = first.clips.front();
    selectOnly(items, clip);
    outlines.addRectangle({ 0, 0 }, { 40, 40 }, picture.sourceSize());
    // A new clip on a selected clip reuses its picture id, so the list still holds one picture
    // store, now with two clips.
    const InsertedPicture again = insert(insertaction::kNewClip, InsertMode::Clips);
    ASSERT_TRUE(again.done);
    EXPECT_EQ(again.pictureId, first.pictureId);
    int stores = 0;
    for (const ItemRecord& r : items)
        stores += r.body.kind == kinds::kPictureStore;
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(liveClips().size(), 2u);
}

TEST_F(PictureInsertion, EditThisClipKeepsThePlaceAcrossShapes)
{
    struct Case {
        const char* name;
        bool roundBefore;
        bool roundOutline;
        QPoint expectedFirst;
    };
    // The clip before: a rectangle (100, 60)-(300, 260), or a circle about
    // (200, 160) of radius 100. The outline: a rectangle 60 x 40 or a circle of
    // radius 30, at display scale 1.
    const Case cases[] = {
        { "rectangle on a rectangle keeps its corner", false, false, { 100, 60 } },
        { "round on a rectangle is centred on it", false, true, { 200, 160 } },
        { "rectangle on a round clip is centred on it", true, false, { 170, 140 } },
        { "round on a round clip keeps its centre", true, true, { 200, 160 } },
    };
    // Rectangle on rectangle keeps the corner (100, 60); a round outline on the 200 x 200
    // rectangle is centred on its middle (200, 160); the 60 x 40 rectangle on the circle about
    // (200, 160) gets its corner at (200 − 30, 160 − 20) = (170, 140); round on round keeps the
    // centre.
    for (const Case& c : cases) {
        ItemList drawing;
        // Each case runs on a fresh empty list swapped into the fixture; at the end that list is
        // freed and the original swapped back, so no case sees another's items.
        std::swap(items, drawing);
        // The edit takes its outline from this local set, so insertPicture is called directly
        // below rather than through insert.
        PictureOutlines fresh;
        const InsertedPicture made = insert(insertaction::kNewPicture, InsertMode::EntireImage);
        ItemRecord* clip = made.clips.front();
        // The inserted clip is reshaped by hand into the case's before shape; a round clip stores
        // its centre in the first point and a rim point in the second, here giving radius 100.
        clip->body.clipShape = c.roundBefore ? 2 : 1;
        clip->body.x1 = c.roundBefore ? 200 : 100;
        clip->body.y1 = c.roundBefore ? 160 : 60;
        clip->body.x2 = c.roundBefore ? 300 : 300;
        clip->body.y2 = c.roundBefore ? 160 : 260;
        // A shadow, a mirroring scale and a rotation are set so the case can check that the edit
        // leaves them as they were.
        clip->body.shadowElevation = 30;
        clip->body.clipScaleX = -1.0;
        clip->body.clipRotation = 0.5;
        selectOnly(items, clip);
        if (c.roundOutline)
            fresh.addRound({ 50, 50 }, { 80, 50 }, picture.sourceSize());
        else
            fresh.addRectangle({ 10, 10 }, { 70, 50 }, picture.sourceSize());
        const InsertedPicture edited = insertPicture(items,
            { insertaction::kEditClip, &picture, &fresh, c.roundOutline ? InsertMode::RoundClips : InsertMode::Clips },
            preferences, kScreen);
        ASSERT_TRUE(edited.done) << c.name;
        ASSERT_EQ(liveClips().size(), 1u) << c.name;
        const ItemRecord* now = liveClips().front();
        EXPECT_EQ(first(now), c.expectedFirst) << c.name;
        EXPECT_EQ(now->body.clipShape, c.roundOutline ? 2 : 1) << c.name;
        EXPECT_EQ(now->body.shadowElevation, 30) << c.name;
        EXPECT_DOUBLE_EQ(now->body.clipRotation, 0.5) << c.name;
        EXPECT_DOUBLE_EQ(now->body.clipScaleX, -1.0) << c.name << ": its mirroring stays";
        // The edit is a step of its own: Undo brings the old boundary back.
        ASSERT_FALSE(undoStep(items).empty()) << c.name;
        // Undo restores the shape from before the edit.
        EXPECT_EQ(liveClips().front()->body.clipShape, c.roundBefore ? 2 : 1) << c.name;
        freeItemList(items);
        std::swap(items, drawing);
    }
}

TEST_F(PictureInsertion, EditedPlacesStayTenFromTheEdges)
{
    const InsertedPicture made = insert(insertaction::kNewPicture, InsertMode::EntireImage);
    ItemRecord* clip = made.clips.front();
    // A circle of radius 10 about (5, 5), close to the drawing's top-left corner.
    clip->body.clipShape = 2; // a circle about (5, 5)
    clip->body.x1 = 5;
    clip->body.y1 = 5;
    clip->body.x2 = 15;
    clip->body.y2 = 5;
    selectOnly(items, clip);
    outlines.addRectangle({ 0, 0 }, { 100, 100 }, picture.sourceSize());
    ASSERT_TRUE(insert(insertaction::kEditClip, InsertMode::Clips).done);
    // Centring the 100 x 100 rectangle on (5, 5) would put its corner at (−45, −45); it is held at
    // 10 from each edge instead.
    EXPECT_EQ(first(liveClips().front()), QPoint(10, 10));
}

} // namespace
