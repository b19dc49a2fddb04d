// Which items a moving gridline takes along, by the defining coordinates of
// each kind, worked out by hand.
#include "canvas/GridModel.h"
#include "canvas/GridlineSetup.h"
#include "model/DrawingHeader.h"
#include "model/ItemKinds.h"
#include "model/ItemList.h"
#include "model/ItemRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds an item of the given kind in list, with its two defining corners and one point entry per
// extra point; the returned reference lives as long as list does.
ItemRecord& item(ItemList& list, std::int32_t kind, QPoint p1, QPoint p2, const std::vector<QPoint>& points = {})
{
    ItemRecord& r = *createItem(list, kind);
    r.body.x1 = p1.x();
    r.body.y1 = p1.y();
    r.body.x2 = p2.x();
    r.body.y2 = p2.y();
    for (QPoint p : points) {
        PointEntry e;
        e.set(0, p.x(), p.y());
        r.pointList.push_back(e);
    }
    return r;
}

TEST(GridlineCarry, TakesItemsByTheDefiningCoordinatesOfTheirKind)
{
    // A vertical gridline at item x 100.
    struct Case {
        const char* name;
        std::int32_t kind;
        QPoint p1, p2;
        std::vector<QPoint> points;
        int clipShape;
        bool carried;
    };
    // Ends within 2 of the line are carried and ends 3 away are not (102 and 98 yes, 97 no).
    // Circles are tested by their sides: centre (60, 50) through (60, 10) has radius 40, so its
    // right side is at 100, while through (100, 80) the radius is 50 and the side falls at 110.
    // Ellipses count only their centre, a round clip (shape 2) counts its side the same way, and a
    // group frame is not carried even at 100.
    const Case cases[] = {
        { "line end 2 right", kinds::kLine, { 10, 0 }, { 102, 50 }, {}, 0, true },
        { "line end 3 left", kinds::kLine, { 10, 0 }, { 97, 50 }, {}, 0, false },
        { "text start 2 left", kinds::kText, { 98, 0 }, { 150, 0 }, {}, 0, true },
        { "triangle's third corner", kinds::kTriangle, {}, {}, { { 0, 0 }, { 50, 0 }, { 101, 80 } }, 0, true },
        { "circle's right side", kinds::kCircle, {}, {}, { { 60, 50 }, { 60, 10 } }, 0, true },
        { "circle's rim point only", kinds::kCircle, {}, {}, { { 60, 50 }, { 100, 80 } }, 0, false },
        { "ellipse centre", kinds::kEllipse, {}, {}, { { 99, 50 }, { 160, 50 }, { 120, 20 } }, 0, true },
        { "ellipse axis end", kinds::kEllipse, {}, {}, { { 40, 50 }, { 100, 50 }, { 60, 20 } }, 0, false },
        { "rectangular clip's right edge", kinds::kClip, { 20, 20 }, { 101, 80 }, {}, 0, true },
        { "round clip's left side", kinds::kClip, { 140, 50 }, { 140, 90 }, {}, 2, true },
        { "round clip's rim point only", kinds::kClip, { 140, 50 }, { 100, 80 }, {}, 2, false },
        { "group frame", kinds::kGroupFrame, { 100, 0 }, { 150, 50 }, {}, 0, false },
    };
    for (const Case& c : cases) {
        ItemList list;
        ItemRecord& r = item(list, c.kind, c.p1, c.p2, c.points);
        r.body.clipShape = c.clipShape;
        // The true flag selects the vertical direction, matched against item x coordinates.
        EXPECT_EQ(itemsOnGridline(list, true, 100).size(), c.carried ? 1u : 0u) << c.name;
        // Across the other direction nothing lies at 100.
        EXPECT_TRUE(itemsOnGridline(list, false, 1000).empty()) << c.name;
    }
}

TEST(GridlineCarry, LeavesHiddenItemsBehind)
{
    ItemList list;
    ItemRecord& r = item(list, kinds::kLine, { 100, 0 }, { 100, 50 });
    // Both ends sit exactly on 100, so only the hidden value keeps the line off the carried list.
    r.body.hidden = 255;
    EXPECT_TRUE(itemsOnGridline(list, true, 100).empty());
}

// Snap needs a live gridline in a direction: deleted ones do not count.
TEST(GridSnap, LeavesADirectionWithoutLiveGridlinesAlone)
{
    ItemList list;
    HeaderBody& h = createHeader(list)->header;
    h.zoom = 1.0;
    h.snapX = h.snapY = 1;
    ItemRecord& grid = *createItem(list, kinds::kGrid);
    grid.gridListX.push_back(gridlineAt(true, 100));
    grid.gridListX.back().deleted = 1;
    grid.gridListY.push_back(gridlineAt(false, 60));
    grid.gridListY.push_back(gridlineAt(false, 90));
    grid.gridListY.front().deleted = 1;
    // The only x gridline is deleted, so x stays 37; in y the nearer 60 is deleted, so 61 snaps to
    // the live 90 even though it is 29 away.
    EXPECT_EQ(snapPoint(list, { 37, 61 }), QPoint(37, 90));
}

} // namespace
