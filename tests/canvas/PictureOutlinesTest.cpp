// The clips outlined in the picture dialog, with their own undo history.
#include "canvas/PictureOutlines.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"

#include <gtest/gtest.h>

namespace {

// Every outline is held to this source size.
const QSize kPicture(400, 300);

// The outline's bounding box from its min and max fields, edges inclusive.
QRect boxOf(const ItemRecord* r)
{
    return QRect(QPoint(r->body.minX, r->body.minY), QPoint(r->body.maxX, r->body.maxY));
}

TEST(PictureOutlines, RectanglesAreOrderedAndHeldToThePicture)
{
    PictureOutlines outlines;
    // Corners given in either order are sorted, and the x of −20 is clamped to the picture's left
    // edge, giving (0, 40)-(300, 250) with the first point at its top-left; a new outline becomes
    // the selected one.
    const ItemRecord* r = outlines.addRectangle({ 300, 250 }, { -20, 40 }, kPicture);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->body.kind, kinds::kClipBitmap);
    EXPECT_EQ(boxOf(r), QRect(QPoint(0, 40), QPoint(300, 250)));
    EXPECT_EQ(QPoint(r->body.x1, r->body.y1), QPoint(0, 40));
    EXPECT_EQ(outlines.selected(), r);

    EXPECT_EQ(outlines.addRectangle({ 10, 10 }, { 10, 90 }, kPicture), nullptr) << "no width";
    EXPECT_EQ(outlines.addRectangle({ 450, 10 }, { 500, 90 }, kPicture), nullptr) << "wholly outside";
    // The rim at 450 lies outside the 400 wide picture, yet the circle is kept with radius 60.
    const ItemRecord* round = outlines.addRound({ 390, 10 }, { 450, 10 }, kPicture);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(PictureOutlines::radiusOf(*round), 60) << "a circle may reach beyond the picture";
    // A zero radius is refused, so only one rectangle and one round outline count as live.
    EXPECT_EQ(outlines.addRound({ 50, 50 }, { 50, 50 }, kPicture), nullptr);
    EXPECT_EQ(outlines.liveRectangles(), 1);
    EXPECT_EQ(outlines.liveRounds(), 1);
}

TEST(PictureOutlines, AClickOnAnEdgeSelectsTheNearestOutline)
{
    PictureOutlines outlines;
    ItemRecord* a = outlines.addRectangle({ 10, 10 }, { 110, 110 }, kPicture);
    ItemRecord* b = outlines.addRound({ 200, 100 }, { 250, 100 }, kPicture);
    // Clearing the selection first makes each answer depend on position alone.
    outlines.select(nullptr);
    struct Case {
        QPointF at;
        ItemRecord* expected;
    };
    // The square's sides are at 10 and 110, and the circle has centre (200, 100) and radius 50; a
    // point counts when it is within the tolerance of 4 of a side or of the rim, so x 114 hits the
    // right side and x 115 misses it.
    const Case cases[] = {
        { { 60, 12 }, a }, // 2 from the top side
        { { 60, 60 }, nullptr }, // inside, far from every side
        { { 200, 147 }, b }, // 3 inside the rim
        { { 200, 100 }, nullptr }, // the circle's centre
        { { 114, 60 }, a },
        { { 115, 60 }, nullptr }, // 5 away: beyond the tolerance
    };
    for (const Case& c : cases)
        EXPECT_EQ(outlines.outlineAt(c.at, 4.0), c.expected) << c.at.x() << "," << c.at.y();
}

TEST(PictureOutlines, MovedMarksReshapeTheOutlineAsOneStep)
{
    struct Case {
        const char* name;
        PictureOutlines::Mark mark;
        QPoint to;
        QRect expected;
    };
    // Each case starts from the square (50, 50)-(100, 100). Dragging its top-left past the
    // opposite corner reorders the box; the right side takes only the new x; the bottom is held at
    // the picture's 300. Moving the centre to (390, 20) would give (365, −5)-(415, 45), so the
    // whole box is pushed back inside to (350, 0)-(400, 50).
    const Case cases[] = {
        { "corner past its opposite", PictureOutlines::TopLeft, { 200, 150 }, QRect(QPoint(100, 100), QPoint(200, 150)) },
        { "side", PictureOutlines::Right, { 180, 5 }, QRect(QPoint(50, 50), QPoint(180, 100)) },
        { "side beyond the picture", PictureOutlines::Bottom, { 0, 900 }, QRect(QPoint(50, 50), QPoint(100, 300)) },
        { "centre moves it whole", PictureOutlines::Centre, { 390, 20 }, QRect(QPoint(350, 0), QPoint(400, 50)) },
    };
    for (const Case& c : cases) {
        PictureOutlines outlines;
        outlines.addRectangle({ 50, 50 }, { 100, 100 }, kPicture);
        ASSERT_TRUE(outlines.moveMark(c.mark, c.to, kPicture)) << c.name;
        ASSERT_EQ(outlines.live().size(), 1u) << c.name;
        EXPECT_EQ(boxOf(outlines.live().front()), c.expected) << c.name;
        EXPECT_EQ(outlines.selected(), outlines.live().front()) << c.name;
        // A single undo restores the box, so each move is one step.
        ASSERT_TRUE(outlines.undo()) << c.name;
        EXPECT_EQ(boxOf(outlines.live().front()), QRect(QPoint(50, 50), QPoint(100, 100))) << c.name;
    }
}

TEST(PictureOutlines, RoundMarksMoveTheCentreOrTheRim)
{
    PictureOutlines outlines;
    outlines.addRound({ 100, 100 }, { 130, 100 }, kPicture);
    // The top mark moved to (100, 50) sets the radius to its distance from the centre (100, 100),
    // which is 50.
    ASSERT_TRUE(outlines.moveMark(PictureOutlines::Top, { 100, 50 }, kPicture));
    EXPECT_EQ(PictureOutlines::radiusOf(*outlines.selected()), 50);
    ASSERT_TRUE(outlines.moveMark(PictureOutlines::Centre, { 120, 110 }, kPicture));
    const ItemRecord* r = outlines.selected();
    EXPECT_EQ(QPoint(r->body.x1, r->body.y1), QPoint(120, 110));
    EXPECT_EQ(PictureOutlines::radiusOf(*r), 50);
    // Moving the left mark onto the centre would leave radius 0, so the move is refused.
    EXPECT_FALSE(outlines.moveMark(PictureOutlines::Left, { 120, 110 }, kPicture)) << "no radius left";
}

TEST(PictureOutlines, UndoAndRedoTakeOutlinesAndErasesOneAtATime)
{
    PictureOutlines outlines;
    outlines.addRectangle({ 0, 0 }, { 10, 10 }, kPicture);
    outlines.addRectangle({ 20, 20 }, { 30, 30 }, kPicture);
    ItemRecord* third = outlines.addRound({ 50, 50 }, { 60, 50 }, kPicture);
    outlines.select(third);
    // Three additions and an erase make four steps.
    ASSERT_TRUE(outlines.eraseSelected());
    EXPECT_EQ(outlines.live().size(), 2u);
    EXPECT_FALSE(outlines.eraseSelected()) << "nothing is selected after an erase";

    ASSERT_TRUE(outlines.undo());
    EXPECT_EQ(outlines.live().size(), 3u);
    EXPECT_EQ(outlines.liveRounds(), 1);
    // These two undos remove the round outline and then the second rectangle, leaving the first.
    ASSERT_TRUE(outlines.undo());
    ASSERT_TRUE(outlines.undo());
    EXPECT_EQ(outlines.live().size(), 1u);
    EXPECT_TRUE(outlines.canRedo());
    ASSERT_TRUE(outlines.redo());
    EXPECT_EQ(outlines.live().size(), 2u);
    // A new outline drops what could be redone.
    outlines.addRectangle({ 70, 70 }, { 90, 90 }, kPicture);
    EXPECT_FALSE(outlines.canRedo());
    EXPECT_EQ(outlines.live().size(), 3u);
    EXPECT_EQ(outlines.lastLive()->body.minX, 70);
}

} // namespace
