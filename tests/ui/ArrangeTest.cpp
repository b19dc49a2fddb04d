// Moving the selection with the arrow keys, and the Align and Distribute
// commands, on a document window: what moves where, and how many steps undo it.
#include "CanvasEditingFixture.h"

#include "model/History.h"
#include "platform/Bitmap24.h"

namespace {

// Adds a step counter for undo to the canvas fixture; every test sets a_ to the first item it
// makes, since undoAll measures its progress by that item.
class Arrange : public CanvasEditing {
protected:
    // How far an item's first point has moved from where it was made.
    QPoint movedBy(ItemRecord* r, QPoint madeAt) const { return first(live(r)) - madeAt; }
    // Undoes one step at a time until a_ is its own live copy again or nothing is left to undo,
    // and returns how many steps that took. Steps recorded before a_'s first edit are left alone,
    // so the count is the number of steps the tested edit made.
    int undoAll()
    {
        int steps = 0;
        // a_ must be set first; if a_ was never edited, the loop does not run and the result is 0.
        while (w->canUndo() && live(a_) != a_) {
            w->undo();
            ++steps;
        }
        return steps;
    }
    ItemRecord* a_ = nullptr;
};

TEST_F(Arrange, ArrowKeysNudgeTheSelectionOneStepPerRunOfOneArrow)
{
    // One key sequence: the keys pressed in order, whether a click comes after the first key, the
    // offset both selected lines should end up with, and the undo steps that offset should cost.
    struct Case {
        const char* name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        bool clickBetween; // a mouse click after the first key
        QPoint moved;
        int steps;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier;
    // Plain arrows move 1 and Shift arrows move 10. Three rights give (3, 0) in one step, and two
    // Shift downs give (0, 20) in one step. In Left, Up, Left each key differs from the one
    // before, so each starts a run: (-1 - 1, -1) = (-2, -1) in three steps.
    const Case cases[] = {
        { "three rights", { { Qt::Key_Right, none }, { Qt::Key_Right, none }, { Qt::Key_Right, none } }, false,
            { 3, 0 }, 1 },
        { "shift moves ten", { { Qt::Key_Down, shift }, { Qt::Key_Down, shift } }, false, { 0, 20 }, 1 },
        { "another arrow starts a run", { { Qt::Key_Left, none }, { Qt::Key_Up, none }, { Qt::Key_Left, none } },
            false, { -2, -1 }, 3 },
        { "a click ends a run", { { Qt::Key_Right, none }, { Qt::Key_Right, none } }, true, { 2, 0 }, 2 },
    };
    // Each case makes its own two lines and erases them at the end, so the clicks of the next case
    // hit only that case's items.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a_ = line({ 100, 100 }, { 200, 100 });
        ItemRecord* b = line({ 100, 200 }, { 200, 200 });
        // Clicks at the lines' midpoints: the first selects a_ alone and the Shift-click adds b.
        click({ 150, 100 });
        click({ 150, 200 }, Qt::ShiftModifier);
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            key(c.keys[i].first, c.keys[i].second);
            // Ctrl and Shift: an area selection that keeps what is selected.
            if (c.clickBetween && i == 0)
                click({ 600, 500 }, Qt::ShiftModifier | Qt::ControlModifier);
        }
        // Both selected lines must move by the same offset.
        EXPECT_EQ(movedBy(a_, { 100, 100 }), c.moved);
        EXPECT_EQ(movedBy(b, { 100, 200 }), c.moved);
        EXPECT_EQ(undoAll(), c.steps);
        // Undoing until a_ is back also brings b back, so each step moved both lines together.
        EXPECT_EQ(live(b), b);
        eraseItem(w->items(), *a_, context.screen());
        eraseItem(w->items(), *b, context.screen());
    }
}

TEST_F(Arrange, ANudgeRepaintsWhereTheItemWasAndIs)
{
    // A weight of 1.0 gives the line ink that the pixel checks below can see.
    ItemRecord* r = line({ 100, 100 }, { 300, 100 }, 1.0);
    w->repaintCanvas();
    click({ 200, 100 });
    // Both pixels are sampled before any nudge: 40 below the line is background, and on the line
    // is ink.
    const std::uint32_t background = w->canvasBitmap().pixel(200, 140);
    const std::uint32_t ink = w->canvasBitmap().pixel(200, 100);
    // Unless ink differs from background, the two checks at the end could pass without any
    // repaint.
    ASSERT_NE(ink, background);
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    // Four Shift downs of 10 each take the line from y 100 to y 140.
    EXPECT_EQ(first(live(r)), QPoint(100, 140));
    EXPECT_EQ(w->canvasBitmap().pixel(200, 100), background);
    EXPECT_EQ(w->canvasBitmap().pixel(200, 140), ink);
}

// Units: a line, a group of two lines, and an upright line; the group moves
// as one.
TEST_F(Arrange, AlignLinesUpTheUnitsOfTheSelection)
{
    // One alignment and how far the line, the group and the upright line should each move for it.
    struct Case {
        Alignment how;
        QPoint line, group, upright; // how far each unit moves
    };
    const Case cases[] = {
        { Alignment::Left, { 0, 0 }, { -50, 0 }, { -300, 0 } },
        { Alignment::Centre, { 100, 0 }, { 0, 0 }, { -150, 0 } },
        { Alignment::Right, { 200, 0 }, { 50, 0 }, { 0, 0 } },
        { Alignment::Top, { 0, 0 }, { 0, -100 }, { 0, -200 } },
        { Alignment::Middle, { 0, 140 }, { 0, 30 }, { 0, -100 } },
        { Alignment::Bottom, { 0, 280 }, { 0, 160 }, { 0, 0 } },
    };
    a_ = line({ 100, 100 }, { 200, 100 });
    ItemRecord* g1 = line({ 150, 200 }, { 250, 200 });
    ItemRecord* g2 = line({ 250, 220 }, { 350, 220 });
    ItemRecord* upright = line({ 400, 300 }, { 400, 380 });
    // A shared group id makes the two lines one unit, so one Shift-click on g1 brings in both.
    g1->body.groupId = g2->body.groupId = 1;
    // Clicks on the line, on g1 and on the upright line's midpoint select all three units.
    click({ 150, 100 });
    click({ 200, 200 }, Qt::ShiftModifier);
    click({ 400, 340 }, Qt::ShiftModifier);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.how));
        ASSERT_TRUE(w->alignSelection(c.how));
        EXPECT_EQ(movedBy(a_, { 100, 100 }), c.line);
        EXPECT_EQ(movedBy(g1, { 150, 200 }), c.group);
        EXPECT_EQ(movedBy(g2, { 250, 220 }), c.group);
        EXPECT_EQ(movedBy(upright, { 400, 300 }), c.upright);
        // Each alignment must be a single undo step, however many units it moves.
        EXPECT_EQ(undoAll(), 1) << "one step";
        // Every case starts from the first places and a freshly made selection.
        click({ 150, 100 });
        click({ 200, 200 }, Qt::ShiftModifier);
        click({ 400, 340 }, Qt::ShiftModifier);
    }
    // Aligned units stay where they are, with nothing recorded.
    click({ 150, 100 });
    // Only the line and the upright line are selected; the first Bottom moves the line down to y
    // 380.
    click({ 400, 340 }, Qt::ShiftModifier);
    ASSERT_TRUE(w->alignSelection(Alignment::Bottom));
    // The record count shows whether the second Bottom added anything to the item list.
    const int records = countRecords(w->items());
    EXPECT_FALSE(w->alignSelection(Alignment::Bottom));
    EXPECT_EQ(countRecords(w->items()), records);
}

// The gap is (400 - 170) / 2 = 115, so b starts at 150 + 115 = 265, which is 105 right of its 160.
// The outer items keep their places.
TEST_F(Arrange, DistributeMakesTheGapsBetweenThreeOrMoreEqual)
{
    // Widths 50, 20 and 100 from 100 to 500: gaps of (400 - 170) / 2 = 115.
    a_ = line({ 100, 100 }, { 150, 100 });
    ItemRecord* b = line({ 160, 200 }, { 180, 200 });
    ItemRecord* c = line({ 400, 300 }, { 500, 300 });
    click({ 125, 100 });
    // With one item selected, nothing is distributed.
    EXPECT_FALSE(w->distributeSelection(Qt::Horizontal));
    click({ 170, 200 }, Qt::ShiftModifier);
    EXPECT_FALSE(w->distributeSelection(Qt::Horizontal)) << "two are no row";
    click({ 450, 300 }, Qt::ShiftModifier);
    // Distribution only takes place once a third item is selected.
    ASSERT_TRUE(w->distributeSelection(Qt::Horizontal));
    EXPECT_EQ(movedBy(a_, { 100, 100 }), QPoint(0, 0));
    EXPECT_EQ(movedBy(b, { 160, 200 }), QPoint(105, 0));
    EXPECT_EQ(movedBy(c, { 400, 300 }), QPoint(0, 0));
    // Moving b is one undo step.
    EXPECT_EQ(undoAll(), 1);

    // Upright: from 100 to 300 with heights 0, the middle one goes to 200.
    for (ItemRecord* r : { a_, b, c })
        eraseItem(w->items(), *r, context.screen());
    // The x places differ too, but a vertical distribution must leave every x unchanged: (300 -
    // 100) / 2 puts the middle line at y 200.
    ItemRecord* top = line({ 100, 100 }, { 150, 100 });
    ItemRecord* middle = line({ 200, 120 }, { 250, 120 });
    ItemRecord* bottom = line({ 300, 300 }, { 350, 300 });
    click({ 125, 100 });
    click({ 225, 120 }, Qt::ShiftModifier);
    click({ 325, 300 }, Qt::ShiftModifier);
    ASSERT_TRUE(w->distributeSelection(Qt::Vertical));
    EXPECT_EQ(first(live(top)), QPoint(100, 100));
    EXPECT_EQ(first(live(middle)), QPoint(200, 200));
    EXPECT_EQ(first(live(bottom)), QPoint(300, 300));
}

} // namespace
