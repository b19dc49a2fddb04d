// Ctrl-A, Ctrl-D and Ctrl-I on a selected spline or curve, through real keys
// with the mouse over the canvas.
#include "CanvasEditingFixture.h"

#include "model/History.h"

#include <algorithm>

namespace {

class SplinePoints : public CanvasEditing {
protected:
    // Makes the item and selects it with a click, since the shortcuts act on the selected item.
    // The click goes on the midpoint of its first side when it has two or more points, and
    // otherwise on its only point.
    ItemRecord* shape(std::int32_t kind, std::vector<QPoint> points, int variant = kinds::kOpen)
    {
        ItemRecord* r = make(kind, std::move(points), variant);
        click(r->pointList.size() > 1 ? midpoint(r) : first(r));
        EXPECT_TRUE(selected(r));
        return r;
    }
    // The middle of the first side: a click there picks the item.
    QPoint midpoint(const ItemRecord* r) const
    {
        const std::vector<QPoint> p = anchors(r);
        // For (100,100) and (200,160), the click lands on (150,130).
        return (p[0] + p[1]) / 2;
    }
    void ctrl(Qt::Key k) { key(k, Qt::ControlModifier); }
};

TEST_F(SplinePoints, CtrlAAddsPointsAtTheEndAsOneStep)
{
    struct Case {
        std::int32_t kind;
        EditMode mode;
    };
    for (const Case& c : { Case { kinds::kSpline, EditMode::AddSplinePoints },
             Case { kinds::kCurve, EditMode::AddCurvePoints } }) {
        SCOPED_TRACE(c.kind);
        const std::vector<QPoint> before { { 100, 100 }, { 200, 160 }, { 300, 100 } };
        ItemRecord* r = shape(c.kind, before);
        // The shortcuts act with the mouse over the canvas, so the mouse is moved there before the
        // key is pressed.
        moveMouse({ 350, 150 });
        ctrl(Qt::Key_A);
        ASSERT_EQ(w->editMode(), c.mode);
        // A plain click adds a point and keeps the mode. The shift-click adds the last point and
        // ends the mode, which the next line checks by finding Select.
        click({ 400, 200 });
        click({ 450, 150 }, Qt::ShiftModifier);
        EXPECT_EQ(w->editMode(), EditMode::Select);
        const std::vector<QPoint> after { { 100, 100 }, { 200, 160 }, { 300, 100 }, { 400, 200 }, { 450, 150 } };
        EXPECT_EQ(anchors(live(r)), after);
        EXPECT_TRUE(selected(r));
        // One undo restores the three points on the same record, so the whole addition was a
        // single history step.
        w->undo();
        EXPECT_EQ(live(r), r);
        EXPECT_EQ(anchors(r), before);
        eraseItem(w->items(), *r, context.screen());
    }
}

TEST_F(SplinePoints, CtrlAShowsTheKeysHelpPageWhileItsSwitchIsOn)
{
    std::vector<Page> requested;
    // Every page the window asks for is collected, so the check below can find the help page among
    // any other pages requested.
    QObject::connect(w.get(), &DocumentWindow::pageRequested, [&requested](Page p) { requested.push_back(p); });
    struct Case {
        std::int32_t kind;
        bool on;
        int page; // 0: none
    };
    for (const Case& c : { Case { kinds::kSpline, true, 1074 }, Case { kinds::kCurve, true, 1075 },
             Case { kinds::kSpline, false, 0 } }) {
        preferences.setAllHelpPages(c.on);
        ItemRecord* r = shape(c.kind, { { 100, 100 }, { 200, 160 }, { 300, 100 } });
        requested.clear();
        ctrl(Qt::Key_A);
        SCOPED_TRACE(testing::Message() << c.kind << (c.on ? " on" : " off"));
        // With the switch off, no help page of any kind may appear; with it on, the case's own
        // page must be among those requested.
        if (c.page == 0)
            EXPECT_FALSE(std::any_of(requested.begin(), requested.end(), [](Page p) { return isHelpPage(p); }));
        else
            EXPECT_NE(std::find(requested.begin(), requested.end(), static_cast<Page>(c.page)), requested.end());
        // Escape leaves the add-points mode before the item is erased for the next case.
        key(Qt::Key_Escape);
        eraseItem(w->items(), *r, context.screen());
    }
}

TEST_F(SplinePoints, EscLeavesTheItemAsItWasAndAClosedOneTakesNoPoints)
{
    const std::vector<QPoint> points { { 100, 100 }, { 200, 160 }, { 300, 100 } };
    ItemRecord* r = shape(kinds::kSpline, points);
    // Counted before Ctrl-A, so that after Escape it shows that no history record was left behind.
    const int records = countRecords(w->items());
    moveMouse({ 350, 150 });
    ctrl(Qt::Key_A);
    ASSERT_EQ(w->editMode(), EditMode::AddSplinePoints);
    EXPECT_TRUE(drawn().empty()) << "the item stands aside while points are added";
    click({ 400, 200 });
    key(Qt::Key_Escape);
    EXPECT_EQ(w->editMode(), EditMode::Select);
    EXPECT_EQ(drawn(), std::vector<ItemRecord*> { r });
    EXPECT_EQ(anchors(r), points);
    EXPECT_EQ(countRecords(w->items()), records);
    EXPECT_TRUE(selected(r));

    eraseItem(w->items(), *r, context.screen());
    // A closed spline has no end to extend, so Ctrl-A on it leaves the mode at Select.
    shape(kinds::kSpline, points, kinds::kClosed);
    ctrl(Qt::Key_A);
    EXPECT_EQ(w->editMode(), EditMode::Select);
}

TEST_F(SplinePoints, CtrlDDeletesThePointUnderTheMouse)
{
    ItemRecord* r = shape(kinds::kSpline, { { 100, 100 }, { 200, 160 }, { 300, 100 } });
    // (250,300) is far from every point, so Ctrl-D there must leave the item alone.
    moveMouse({ 250, 300 });
    ctrl(Qt::Key_D);
    EXPECT_EQ(live(r), r) << "away from the points nothing happens";
    // (202,158) is two pixels from the middle point (200,160), close enough to pick that point.
    moveMouse({ 202, 158 });
    ctrl(Qt::Key_D);
    EXPECT_EQ(anchors(live(r)), (std::vector<QPoint> { { 100, 100 }, { 300, 100 } }));
    w->undo();
    EXPECT_EQ(anchors(live(r)).size(), 3u);
}

// Two points are the least a spline or curve has: the item goes, and the
// erase can be undone like any other.
TEST_F(SplinePoints, CtrlDOnATwoPointItemErasesItUndoably)
{
    for (const std::int32_t kind : { kinds::kSpline, kinds::kCurve }) {
        SCOPED_TRACE(kind);
        ItemRecord* r = shape(kind, { { 100, 100 }, { 300, 100 } });
        // The mouse is on the second point, so that point is deleted and the item would drop below
        // two points.
        moveMouse({ 300, 100 });
        ctrl(Qt::Key_D);
        EXPECT_TRUE(drawn().empty());
        ASSERT_TRUE(w->canUndo());
        w->undo();
        EXPECT_EQ(drawn(), std::vector<ItemRecord*> { r });
        eraseItem(w->items(), *r, context.screen());
    }
}

TEST_F(SplinePoints, CtrlIInsertsAPointOnTheNearestSide)
{
    struct Case {
        const char* name;
        std::int32_t kind;
        int variant;
        QPoint mouse;
        std::vector<QPoint> expected;
    };
    // The corner has a horizontal first side and a vertical second side; while open, there is no
    // side from the last point back to the first.
    const std::vector<QPoint> corner { { 100, 100 }, { 200, 100 }, { 200, 200 } };
    // The spline inserts the foot of the perpendicular from the mouse, and the curve inserts the
    // mouse point itself. For the closed spline, (140,160) is about 14 pixels from the closing
    // side (200,200)-(100,100) against 60 from the others. Its foot there, (150,150), is appended
    // after the last point.
    const Case cases[] = {
        { "spline: at the foot", kinds::kSpline, kinds::kOpen, { 150, 106 },
            { { 100, 100 }, { 150, 100 }, { 200, 100 }, { 200, 200 } } },
        { "curve: at the mouse", kinds::kCurve, kinds::kOpen, { 150, 106 },
            { { 100, 100 }, { 150, 106 }, { 200, 100 }, { 200, 200 } } },
        { "closed: on the closing side", kinds::kSpline, kinds::kClosed, { 140, 160 },
            { { 100, 100 }, { 200, 100 }, { 200, 200 }, { 150, 150 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemRecord* r = shape(c.kind, corner, c.variant);
        moveMouse(c.mouse);
        ctrl(Qt::Key_I);
        EXPECT_EQ(anchors(live(r)), c.expected);
        w->undo();
        EXPECT_EQ(anchors(live(r)), corner);
        // The item is erased through live(r), so the next case starts without it.
        eraseItem(w->items(), *live(r), context.screen());
    }
}

} // namespace
