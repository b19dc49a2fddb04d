// Gridlines, their anchors and snap in a document window, through real mouse
// and key events on the anchor strips and the canvas.
#include "DocumentWindowFixture.h"

#include "canvas/GridlineSetup.h"
#include "canvas/ToolItems.h"
#include "canvas/widgets/AnchorStrip.h"
#include "canvas/widgets/CanvasImage.h"
#include "model/History.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "platform/Bitmap24.h"
#include "shell/KeyWatcher.h"

#include <QScrollBar>
#include <QTest>

namespace {

// A pixel-unit canvas 400 x 300 whose near edges lie at 50 and 40 on the
// rulers, at zoom 1 and unscrolled: a gridline at ruler x p lies at item x
// p - 50 and at x p along the top strip. Both grids and their anchors are
// shown; the keys go through the application's key watcher.
class GridAnchors : public DocumentWindowFixture {
protected:
    static constexpr int kLeft = 50, kTop = 40;

    GridAnchors()
    {
        canvasForNewDrawings(1, kLeft, kTop, 400, 300);
        preferences.defaults.pixels.gridDensityX = 100;
        preferences.defaults.pixels.gridDensityY = 100;
        preferences.defaults.showGridX = preferences.defaults.showGridY = 1;
        w = newWindow(800, 500);
        keys = std::make_unique<KeyWatcher>(w.get(), [this] { return w.get(); });
    }

    ItemRecord* grid() const { return findLiveOfKind(w->items(), kinds::kGrid); }
    // Ruler positions of the live vertical gridlines, in list order.
    std::vector<int> verticalGridlines() const
    {
        std::vector<int> at;
        for (const Gridline& g : grid()->gridListX)
            if (!g.deleted)
                at.push_back(positionOf(g, true));
        return at;
    }
    void setVerticalGridlines(std::initializer_list<int> itemXs)
    {
        grid()->gridListX.clear();
        for (int x : itemXs)
            grid()->gridListX.push_back(gridlineAt(true, x + kLeft));
        w->repaintCanvas();
    }

    QPoint screen(QPoint doc) const
    {
        return { w->docToScreen(doc.x(), w->tileX()), w->docToScreen(doc.y(), w->tileY()) };
    }
    void click(QPoint doc, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(w->canvasImage(), Qt::LeftButton, modifiers, screen(doc));
    }
    ItemRecord* make(std::int32_t kind, std::vector<QPoint> points)
    {
        return makeToolItem(w->items(), { kind, std::move(points), 0 }, preferences, context.screen());
    }
    // The live version of an item that edits may have superseded.
    ItemRecord* live(ItemRecord* r) const { return liveVersion(w->items(), r); }
    // Whether the canvas shows a gridline's colour, RGB (170, 204, 255), in
    // column x (canvas pixels).
    bool gridlineDrawnAt(int x) const { return w->canvasBitmap().pixel(x, 250) == 0xFFCCAAu; }

    AnchorStrip* topStrip() const { return w->anchorStrip(true); }

    std::unique_ptr<DocumentWindow> w;
    std::unique_ptr<KeyWatcher> keys;
};

TEST_F(GridAnchors, ANewDrawingsAnchorsSitOnItsGridlines)
{
    EXPECT_EQ(verticalGridlines(), (std::vector<int> { 50, 150, 250, 350, 450 }));
    ASSERT_TRUE(topStrip()->isVisible());
    std::vector<int> marks;
    for (const AnchorStrip::Mark& m : topStrip()->marks())
        marks.push_back(m.at);
    EXPECT_EQ(marks, verticalGridlines());
    // The mark is drawn blue with its stem below it; the gridline runs down the canvas.
    const QImage strip = topStrip()->grab().toImage();
    EXPECT_EQ(strip.pixelColor(150, 10), QColor(69, 122, 255));
    EXPECT_NE(strip.pixelColor(150, 4), strip.pixelColor(100, 4));
    EXPECT_TRUE(gridlineDrawnAt(screen({ 100, 0 }).x()));
}

// With snap on in x, each point the line tool enters goes to the nearest
// vertical gridline however far it is; y stays where the mouse put it.
TEST_F(GridAnchors, EnteredPointsSnapToTheNearestGridline)
{
    struct Case {
        int x;
        int snapped;
    };
    // Gridlines at item x 200 and 100, in that order: 150 lies as near to
    // both and goes to the first in the list.
    const Case cases[] = { { 149, 100 }, { 151, 200 }, { 150, 200 }, { 20, 100 }, { 390, 200 } };
    setVerticalGridlines({ 200, 100 });
    w->setSnap(GridChoice::Horizontal);
    w->setEditMode(EditMode::Line);
    for (const Case& c : cases) {
        click({ c.x, 117 });
        click({ 300, 63 });
        const ItemRecord* line = findLiveOfKind(w->items(), kinds::kLine);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->body.x1, c.snapped) << c.x;
        EXPECT_EQ(line->body.y1, 117) << c.x;
        EXPECT_EQ(line->body.x2, 200) << c.x;
        w->undo();
    }
}

TEST_F(GridAnchors, ADraggedHandleSnapsToo)
{
    setVerticalGridlines({ 200, 100, 300 });
    w->setSnap(GridChoice::Both);
    ItemRecord* line = make(kinds::kLine, { { 200, 100 }, { 300, 100 } });
    click({ 250, 100 }); // selects it
    QTest::mousePress(w->canvasImage(), Qt::LeftButton, Qt::NoModifier, screen({ 300, 100 }));
    QTest::mouseMove(w->canvasImage(), screen({ 200, 120 }));
    QTest::mouseMove(w->canvasImage(), screen({ 143, 133 }));
    QTest::mouseRelease(w->canvasImage(), Qt::LeftButton, Qt::NoModifier, screen({ 143, 133 }));
    // Horizontal gridlines lie every 100 from item y 0.
    EXPECT_EQ(QPoint(live(line)->body.x2, live(line)->body.y2), QPoint(100, 100));
}

TEST_F(GridAnchors, DeleteOverAnAnchorDeletesItsGridlineAndUndoBringsItBack)
{
    ItemRecord* line = make(kinds::kLine, { { 10, 10 }, { 60, 60 } });
    selectOnly(w->items(), line);
    const int canvasX = screen({ 200, 0 }).x();
    ASSERT_TRUE(gridlineDrawnAt(canvasX));

    QTest::mouseMove(topStrip(), QPoint(250, 5));
    QTest::keyClick(w->canvasImage(), Qt::Key_Delete);
    EXPECT_EQ(verticalGridlines(), (std::vector<int> { 50, 150, 350, 450 }));
    EXPECT_FALSE(gridlineDrawnAt(canvasX));
    EXPECT_EQ(topStrip()->marks().size(), 4u);
    // The key was the gridline's: the selected line stays.
    EXPECT_EQ(line->body.hidden, 0);

    w->undo();
    EXPECT_EQ(verticalGridlines(), (std::vector<int> { 50, 150, 250, 350, 450 }));
    EXPECT_TRUE(gridlineDrawnAt(canvasX));
    EXPECT_EQ(topStrip()->marks().size(), 5u);

    // Away from the anchors Delete erases the selection again.
    QTest::mouseMove(topStrip(), QPoint(300, 5));
    selectOnly(w->items(), line);
    QTest::keyClick(w->canvasImage(), Qt::Key_Delete);
    EXPECT_NE(line->body.hidden, 0);
    EXPECT_EQ(verticalGridlines().size(), 5u);
}

TEST_F(GridAnchors, AMovedGridlineCarriesTheItemsWithinTwoPixels)
{
    // Item x 100 is the gridline at ruler 150. The near rectangle's left edge
    // lies 2 pixels right of it, the far one's 3 pixels left.
    ItemRecord* near = make(kinds::kRectangle, { { 102, 120 }, { 140, 120 }, { 140, 160 } });
    ItemRecord* far = make(kinds::kRectangle, { { 97, 220 }, { 130, 220 }, { 130, 260 } });
    selectOnly(w->items(), far);

    QTest::mouseMove(topStrip(), QPoint(150, 5));
    QTest::mousePress(topStrip(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 5));
    QTest::mouseMove(topStrip(), QPoint(165, 5));
    QTest::mouseMove(topStrip(), QPoint(180, 6));
    QTest::mouseRelease(topStrip(), Qt::LeftButton, Qt::NoModifier, QPoint(180, 6));

    EXPECT_EQ(verticalGridlines(), (std::vector<int> { 50, 180, 250, 350, 450 }));
    ItemRecord* moved = live(near);
    ASSERT_NE(moved, near);
    EXPECT_EQ(moved->pointList[0].x(0), 132);
    EXPECT_EQ(moved->pointList[1].x(0), 170);
    EXPECT_EQ(moved->pointList[0].y(0), 120);
    EXPECT_EQ(live(far), far);
    EXPECT_EQ(far->pointList[0].x(0), 97);
    // The selection is what it was.
    EXPECT_TRUE(far->body.selected);
    EXPECT_FALSE(moved->body.selected);

    // One undo takes back the gridline and the rectangle together.
    w->undo();
    EXPECT_EQ(verticalGridlines(), (std::vector<int> { 50, 150, 250, 350, 450 }));
    EXPECT_EQ(live(near), near);
    EXPECT_EQ(near->pointList[0].x(0), 102);
}

// Shift-click between anchors inserts a gridline where it was clicked, only
// while that direction's grid and anchors are shown.
TEST_F(GridAnchors, ShiftClickInsertsAGridlineOnlyWhileTheGridIsShown)
{
    struct Case {
        const char* name;
        GridChoice grid;
        GridChoice anchors;
        bool inserted;
    };
    const Case cases[] = {
        { "shown", GridChoice::Both, GridChoice::Both, true },
        { "horizontal grid off", GridChoice::Vertical, GridChoice::Both, false },
        { "its anchors off", GridChoice::Both, GridChoice::Vertical, false },
    };
    for (const Case& c : cases) {
        w->setGrid(c.grid);
        w->setAnchors(c.anchors);
        // Through the window, which hands the click to what lies there.
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::ShiftModifier,
            w->viewPanel()->mapTo(w.get(), QPoint(200, 6)));
        const std::vector<int> expected = c.inserted ? std::vector<int> { 50, 150, 250, 350, 450, 200 }
                                                     : std::vector<int> { 50, 150, 250, 350, 450 };
        EXPECT_EQ(verticalGridlines(), expected) << c.name;
        EXPECT_EQ(w->canUndo(), c.inserted) << c.name;
        if (c.inserted)
            w->undo();
    }
}

TEST_F(GridAnchors, AnchorsFollowTheZoomAndTheScrollBars)
{
    w->applyZoom(2.0);
    // At zoom 2 the canvas starts at 100 along the strip and a gridline at
    // ruler 150 lies 200 from the ruler's start.
    std::vector<int> marks;
    for (const AnchorStrip::Mark& m : topStrip()->marks())
        marks.push_back(m.at);
    ASSERT_GE(marks.size(), 2u);
    EXPECT_EQ(marks[0], 100);
    EXPECT_EQ(marks[1], 300);
    // Dragging there puts the gridline at the ruler position under the mouse.
    w->scrollBarX()->setValue(40);
    EXPECT_EQ(topStrip()->marks()[1].at, 260);
    QTest::mouseMove(topStrip(), QPoint(260, 5));
    QTest::mousePress(topStrip(), Qt::LeftButton, Qt::NoModifier, QPoint(260, 5));
    QTest::mouseMove(topStrip(), QPoint(300, 5));
    QTest::mouseRelease(topStrip(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 5));
    EXPECT_EQ(verticalGridlines()[1], 170); // (300 + 40) / 2
}

} // namespace
