// Selecting and dragging items with the pointer, through real mouse events on
// the canvas of a document window.
#include "CanvasEditingFixture.h"

#include "canvas/widgets/SelectionOverlay.h"
#include "model/History.h"

#include <cmath>
#include <numbers>

namespace {

// Every test builds items in document coordinates through the fixture and then selects them with
// real clicks and drags on the canvas.
class Selection : public CanvasEditing {};

TEST_F(Selection, TheNearerOfTwoLinesIsPickedAndOfEqualOnesTheUpper)
{
    ItemRecord* near = line({ 100, 97 }, { 300, 97 });
    ItemRecord* far = line({ 100, 105 }, { 300, 105 });
    // The click is 3 pixels from the first line and 5 from the second, so the nearer one is
    // picked.
    click({ 200, 100 });
    EXPECT_TRUE(selected(near));
    EXPECT_FALSE(selected(far));

    ItemRecord* lower = line({ 100, 296 }, { 300, 296 });
    ItemRecord* upper = line({ 100, 304 }, { 300, 304 });
    // Both lines are 4 pixels from this click; the one made later, the upper one, wins, and the
    // earlier selection is dropped.
    click({ 200, 300 });
    EXPECT_TRUE(selected(upper));
    EXPECT_FALSE(selected(lower));
    EXPECT_FALSE(selected(near));
}

TEST_F(Selection, TheClickLimitIsTenPixelsWidenedByHalfAThickLine)
{
    struct Case {
        double weightMm;
        int offset;
        bool picked;
    };
    // 4 mm at 96 dpi is 15.1 pixels: half of it comes off the distance.
    const Case cases[] = { { 0.0, 10, true }, { 0.0, 11, false }, { 4.0, 17, true }, { 4.0, 18, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weightMm << " mm at " << c.offset);
        ItemRecord* r = line({ 100, 200 }, { 400, 200 }, c.weightMm);
        click({ 250, 200 + c.offset });
        EXPECT_EQ(selected(r), c.picked);
        // Each case erases its line so that it cannot be picked by the next case.
        eraseItem(w->items(), *r, context.screen());
    }
}

TEST_F(Selection, ShiftTogglesAndAFarClickDeselects)
{
    ItemRecord* a = line({ 100, 100 }, { 300, 100 });
    ItemRecord* b = line({ 100, 200 }, { 300, 200 });
    click({ 200, 100 });
    // Shift adds the clicked item to the selection; a second Shift click on an item that is
    // already selected removes it.
    click({ 200, 200 }, Qt::ShiftModifier);
    EXPECT_TRUE(selected(a));
    EXPECT_TRUE(selected(b));
    click({ 200, 100 }, Qt::ShiftModifier);
    EXPECT_FALSE(selected(a));
    EXPECT_TRUE(selected(b));
    // A click far from every item clears the selection.
    click({ 600, 500 });
    EXPECT_FALSE(selected(b));
}

TEST_F(Selection, GroupMembersAreSelectedTogether)
{
    ItemRecord* a = line({ 100, 100 }, { 300, 100 });
    ItemRecord* b = line({ 100, 200 }, { 300, 200 });
    // Giving both lines the same group number makes a click on one select both.
    a->body.groupId = b->body.groupId = 4;
    click({ 200, 200 });
    EXPECT_TRUE(selected(a));
    EXPECT_TRUE(selected(b));
}

TEST_F(Selection, CtrlDragSelectsWhatLiesWhollyInsideOrWithShiftPartly)
{
    ItemRecord* inside = line({ 120, 120 }, { 180, 120 });
    ItemRecord* across = line({ 150, 150 }, { 400, 150 });
    // With Ctrl alone only the line that lies wholly inside the dragged box is selected.
    drag({ 100, 100 }, { 200, 200 }, Qt::ControlModifier);
    EXPECT_TRUE(selected(inside));
    EXPECT_FALSE(selected(across));
    // With Shift as well, the line that only crosses the box is selected too.
    drag({ 100, 100 }, { 200, 200 }, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(selected(inside));
    EXPECT_TRUE(selected(across));
}

TEST_F(Selection, ALineAndACircleMoveTogetherByOneHandleAndUndoTogether)
{
    ItemRecord* l = line({ 100, 100 }, { 200, 100 });
    ItemRecord* c = make(kinds::kCircle, { { 400, 300 }, { 450, 300 } });
    click({ 150, 100 });
    click({ 450, 300 }, Qt::ShiftModifier);
    // Dragging the line's first end by (30, 40) moves every selected item by the same amount, so
    // the line and circle both shift and keep their shapes.
    drag({ 100, 100 }, { 130, 140 }); // the line's first end
    EXPECT_EQ(QPoint(live(l)->body.x1, live(l)->body.y1), QPoint(130, 140));
    EXPECT_EQ(QPoint(live(l)->body.x2, live(l)->body.y2), QPoint(230, 140));
    EXPECT_EQ(anchor(c, 0), QPoint(430, 340));
    EXPECT_EQ(anchor(c, 1), QPoint(480, 340));
    // One undo restores both items, so the drag was recorded as a single step.
    w->undo();
    EXPECT_EQ(QPoint(live(l)->body.x1, live(l)->body.y1), QPoint(100, 100));
    EXPECT_EQ(anchor(c, 0), QPoint(400, 300));
}

TEST_F(Selection, AClickOnAHandleWithoutMovingRecordsNothing)
{
    line({ 100, 100 }, { 200, 100 });
    click({ 150, 100 });
    // A click on a handle with no movement in between must not add any record to the item list.
    const int records = countRecords(w->items());
    click({ 100, 100 });
    EXPECT_EQ(countRecords(w->items()), records);
}

TEST_F(Selection, TheRotationDotTurnsATextLineByWholeDegreesOnly)
{
    struct Case {
        int dx; // the mouse 382 pixels above the centre, this far to the left
        std::int32_t tenths;
    };
    // 5 / 382 is 0.75 degrees: below one degree the text stays level.
    const Case cases[] = { { 5, 0 }, { 10, 15 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        ItemRecord* t = make(kinds::kText, { { 300, 450 }, { 400, 450 } });
        setText(t, u"Level");
        t->body.textAngle = 0;
        t->body.presetTextAngle = -1;
        // Lays out the text box so that it has a position that can be clicked.
        textBox(*t, context.screen());
        click({ 350, 445 });
        ASSERT_TRUE(selected(t));
        // The drag starts on the rotation dot above the text and ends 382 pixels above y 450, dx
        // pixels left of x 350.
        drag({ 350, 410 }, { 350 - c.dx, 450 - 382 });
        EXPECT_EQ(live(t)->body.textAngle, c.tenths);
        eraseItem(w->items(), *live(t), context.screen());
    }
}

TEST_F(Selection, EachDragModeReshapesFromItsHandle)
{
    struct Case {
        const char* name;
        std::int32_t kind;
        std::vector<QPoint> points;
        QPoint pick; // a click on the outline
        QPoint from; // the handle
        QPoint to;
        std::vector<QPoint> expected; // the anchors (or a line's ends) afterwards
    };
    // In each case a click on the outline selects the item, then a drag from one handle must leave
    // the listed anchors; for a line the two entries are its ends.
    const std::vector<Case> cases = {
        { "line end", kinds::kLine, { { 100, 100 }, { 200, 100 } }, { 150, 100 }, { 200, 100 }, { 220, 150 },
            { { 100, 100 }, { 220, 150 } } },
        { "line middle moves", kinds::kLine, { { 100, 100 }, { 200, 100 } }, { 120, 100 }, { 150, 100 },
            { 160, 110 }, { { 110, 110 }, { 210, 110 } } },
        { "circle radius", kinds::kCircle, { { 300, 300 }, { 350, 300 } }, { 350, 300 }, { 300, 250 },
            { 300, 220 }, { { 300, 300 }, { 380, 300 } } },
        { "ellipse length", kinds::kEllipse, { { 300, 300 }, { 400, 300 }, { 300, 250 } }, { 400, 300 },
            { 400, 300 }, { 420, 300 }, { { 300, 300 }, { 420, 300 }, { 300, 250 } } },
        { "triangle point", kinds::kTriangle, { { 100, 300 }, { 200, 300 }, { 150, 200 } }, { 150, 300 },
            { 150, 200 }, { 160, 180 }, { { 100, 300 }, { 200, 300 }, { 160, 180 } } },
        { "triangle centre moves", kinds::kTriangle, { { 100, 300 }, { 200, 300 }, { 150, 210 } },
            { 150, 300 }, { 150, 270 }, { 170, 280 }, { { 120, 310 }, { 220, 310 }, { 170, 220 } } },
        { "rectangle side", kinds::kRectangle, { { 100, 300 }, { 200, 300 }, { 200, 250 } }, { 150, 300 },
            { 200, 275 }, { 230, 290 }, { { 100, 300 }, { 230, 300 }, { 230, 250 }, { 100, 250 } } },
        { "rectangle corner", kinds::kRectangle, { { 100, 300 }, { 200, 300 }, { 200, 250 } }, { 150, 300 },
            { 200, 250 }, { 240, 230 }, { { 100, 300 }, { 240, 300 }, { 240, 230 }, { 100, 230 } } },
        { "square corner keeps a square", kinds::kSquare, { { 100, 300 }, { 200, 300 } }, { 150, 300 },
            { 200, 200 }, { 220, 180 }, { { 100, 300 }, { 220, 300 }, { 220, 180 }, { 100, 180 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemRecord* r = make(c.kind, c.points);
        // Direction -1 leaves a line free to point any way, so its dragged end goes exactly where
        // the mouse goes.
        if (c.kind == kinds::kLine)
            r->body.direction = -1;
        click(c.pick);
        ASSERT_TRUE(selected(r));
        drag(c.from, c.to);
        ItemRecord* now = live(r);
        // The drag replaces the item with a new record, so its result is read through live(r).
        ASSERT_NE(now, r) << "the drag lifted the item";
        if (c.kind == kinds::kLine) {
            EXPECT_EQ(QPoint(now->body.x1, now->body.y1), c.expected[0]);
            EXPECT_EQ(QPoint(now->body.x2, now->body.y2), c.expected[1]);
        } else {
            ASSERT_EQ(now->pointList.size(), c.expected.size());
            for (std::size_t i = 0; i < c.expected.size(); ++i)
                EXPECT_EQ(anchor(now, int(i)), c.expected[i]) << "point " << i;
        }
        // Erasing the edited record keeps it from being picked in the next case.
        eraseItem(w->items(), *now, context.screen());
    }
}

TEST_F(Selection, ALineWithAPresetDirectionKeepsIt)
{
    ItemRecord* r = line({ 100, 100 }, { 200, 100 });
    // Direction 0 keeps the line horizontal: its dragged end follows only the horizontal part of
    // the mouse move, landing at (260, 100).
    r->body.direction = 0;
    click({ 150, 100 });
    drag({ 200, 100 }, { 260, 130 });
    EXPECT_EQ(QPoint(live(r)->body.x2, live(r)->body.y2), QPoint(260, 100));
    // Past the other end the line would point the other way: the end stays.
    drag({ 260, 100 }, { 50, 100 });
    EXPECT_EQ(QPoint(live(r)->body.x2, live(r)->body.y2), QPoint(260, 100));
}

} // namespace

namespace {

// Adds clip items and reads the canvas cursor under a hover position.
class SelectionHandles : public CanvasEditing {
protected:
    // A picture clip placed from a to b (a round one centred on a), with no
    // picture: it is drawn as its outline.
    ItemRecord* clip(QPoint a, QPoint b, int shape = 0, double rotation = 0.0)
    {
        ItemRecord* c = addNewItem(w->items(), kinds::kClip);
        c->body.clipShape = shape;
        c->body.clipRotation = rotation;
        c->body.x1 = a.x();
        c->body.y1 = a.y();
        c->body.x2 = b.x();
        c->body.y2 = b.y();
        // Both calls bring the clip's other fields into line with the points just set, so it can
        // be drawn and hit like an item made by the user.
        syncRealCoordinates(c, context.screen());
        syncExtentFields(c);
        return c;
    }
    // Moves the mouse to a document point and returns the cursor the canvas shows there.
    Qt::CursorShape cursorAt(QPoint doc)
    {
        moveMouse(doc);
        return canvas()->cursor().shape();
    }
};

TEST_F(SelectionHandles, HoverCursorsFollowTheHandleUnderTheMouse)
{
    ItemRecord* upright = clip({ 100, 100 }, { 300, 200 });
    click({ 200, 100 });
    ASSERT_TRUE(selected(upright));
    struct Case {
        QPoint at;
        Qt::CursorShape shape;
    };
    // The corners resize diagonally, the middles of the top and bottom edges vertically, the
    // middles of the sides horizontally and the centre moves; away from the clip the arrow is
    // shown.
    const Case uprightCases[] = { { { 100, 100 }, Qt::SizeFDiagCursor }, { { 300, 200 }, Qt::SizeFDiagCursor },
        { { 300, 100 }, Qt::SizeBDiagCursor }, { { 100, 200 }, Qt::SizeBDiagCursor },
        { { 200, 100 }, Qt::SizeVerCursor }, { { 200, 200 }, Qt::SizeVerCursor },
        { { 300, 150 }, Qt::SizeHorCursor }, { { 100, 150 }, Qt::SizeHorCursor },
        { { 200, 150 }, Qt::SizeAllCursor }, { { 500, 400 }, Qt::ArrowCursor } };
    for (const Case& c : uprightCases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << ", " << c.at.y());
        EXPECT_EQ(cursorAt(c.at), c.shape);
    }
    // A round clip's bottom and top points stretch it upright, its sides across.
    ItemRecord* round = clip({ 500, 300 }, { 550, 300 }, 2);
    click({ 550, 300 });
    ASSERT_TRUE(selected(round));
    // Shape 2 is centred on (500, 300) with radius 50, so (500, 350) is its bottom point and (450,
    // 300) a side point.
    EXPECT_EQ(cursorAt({ 500, 350 }), Qt::SizeVerCursor);
    EXPECT_EQ(cursorAt({ 450, 300 }), Qt::SizeHorCursor);
    // With a second item selected, or turned, a clip's handles move it.
    click({ 200, 100 }, Qt::ShiftModifier);
    EXPECT_EQ(cursorAt({ 500, 350 }), Qt::SizeAllCursor);
    ItemRecord* turned = clip({ 100, 400 }, { 300, 500 }, 0, 0.5);
    // Its top left corner, turned half a radian anticlockwise about the centre.
    const QPoint corner = QPoint(200, 450) + QPoint(qRound(-100 * std::cos(0.5) - 50 * std::sin(0.5)),
                                                 qRound(100 * std::sin(0.5) - 50 * std::cos(0.5)));
    // The corner is (-100, -50) from the centre (200, 450), turned by 0.5 radians; on a turned
    // clip it moves the clip instead of resizing it.
    click(corner);
    ASSERT_TRUE(selected(turned));
    EXPECT_EQ(cursorAt(corner), Qt::SizeAllCursor);
}

// A rectangular clip turns about its centre by its clip angle; its upright
// rectangle must keep its size, or the picture would be stretched.
TEST_F(SelectionHandles, TurningAClipKeepsItsRectangle)
{
    ItemRecord* c = clip({ 100, 100 }, { 300, 200 });
    click({ 200, 100 });
    ASSERT_TRUE(selected(c));
    // The dot stands 40 pixels above the centre; the mouse swings a quarter
    // turn clockwise.
    drag({ 200, 110 }, { 240, 150 });
    ItemRecord* turned = live(c);
    ASSERT_NE(turned, c);
    EXPECT_EQ(first(turned), QPoint(100, 100));
    EXPECT_EQ(second(turned), QPoint(300, 200));
    // A clockwise quarter turn is -pi/2, stored as 1.5 pi.
    EXPECT_NEAR(turned->body.clipRotation, 1.5 * std::numbers::pi, 1e-9);
}

TEST_F(SelectionHandles, ADraggedEndShowsTheGuideOfItsPresetDirection)
{
    ItemRecord* r = line({ 100, 300 }, { 200, 300 });
    r->body.direction = 45;
    click({ 150, 300 });
    QTest::mousePress(canvas(), Qt::LeftButton, {}, screen({ 200, 300 }));
    QTest::mouseMove(canvas(), screen({ 230, 260 }));
    // While the end is held down, the overlay shows the guide of the line's preset direction.
    const QLine guide = w->selectionOverlay()->marks().guide;
    ASSERT_FALSE(guide.isNull());
    // Through the line's first end, rising to the right at 45 degrees.
    const QPoint start = screen({ 100, 300 });
    const QPoint a = guide.p1() - start, b = guide.p2() - start;
    // Screen y grows downwards, so x equal to -y puts both guide ends on a line rising to the
    // right at 45 degrees.
    EXPECT_EQ(a.x(), -a.y());
    EXPECT_EQ(b.x(), -b.y());
    EXPECT_LT(a.x() * b.x(), 0) << "the guide runs on both sides of the end";
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, screen({ 230, 260 }));
    // Releasing the mouse removes the guide.
    EXPECT_TRUE(w->selectionOverlay()->marks().guide.isNull());

    // A line free to turn shows none.
    ItemRecord* free = line({ 100, 500 }, { 200, 500 });
    click({ 150, 500 });
    QTest::mousePress(canvas(), Qt::LeftButton, {}, screen({ 200, 500 }));
    QTest::mouseMove(canvas(), screen({ 230, 460 }));
    // With no preset direction, no guide is shown during the drag.
    EXPECT_TRUE(w->selectionOverlay()->marks().guide.isNull());
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, screen({ 230, 460 }));
    EXPECT_TRUE(selected(free));
}

} // namespace
