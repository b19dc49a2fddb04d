// The handles of a selected picture clip and what dragging them does.
#include "base/ScreenMetrics.h"
#include "canvas/ClipHandles.h"
#include "canvas/Handles.h"
#include "canvas/SelectionDrag.h"
#include "model/ItemKinds.h"
#include "model/ItemList.h"
#include "model/ItemRecord.h"

#include <gtest/gtest.h>

#include <map>
#include <numbers>

namespace {

const ScreenMetrics kScreen { 96, 96 };
// Handles come out at the item's own coordinates, as the expected points show.
const DeviceMapping kIdentity { 1.0, 1.0, 0, 0 };

// The placed rectangle sets the corners as left plus width, so QRect(100, 50, 200, 100) gives
// (100, 50) to (300, 150); the default cut of 200 x 100 matches a placed 200 x 100 at scale 1.
ItemRecord* rectangularClip(ItemList& list, QRect placed, QRect cut = QRect(0, 0, 200, 100))
{
    ItemRecord* clip = createItem(list, kinds::kClip);
    ItemBody& b = clip->body;
    b.clipShape = 1;
    b.x1 = placed.left();
    b.y1 = placed.top();
    b.x2 = placed.left() + placed.width();
    b.y2 = placed.top() + placed.height();
    b.clipLeft = cut.left();
    b.clipTop = cut.top();
    b.clipRight = cut.left() + cut.width();
    b.clipBottom = cut.top() + cut.height();
    b.selected = 255;
    syncExtentFields(clip);
    return clip;
}

// Shape 2 keeps the centre in x1, y1 and a rim point in x2, y2; the cut from (50, 50) to (70, 50)
// has radius 20.
ItemRecord* roundClip(ItemList& list, QPoint centre, QPoint rim)
{
    ItemRecord* clip = createItem(list, kinds::kClip);
    ItemBody& b = clip->body;
    b.clipShape = 2;
    b.x1 = centre.x();
    b.y1 = centre.y();
    b.x2 = rim.x();
    b.y2 = rim.y();
    b.clipLeft = 50;
    b.clipTop = 50;
    b.clipRight = 70;
    b.clipBottom = 50;
    b.selected = 255;
    syncExtentFields(clip);
    return clip;
}

// Handles are keyed by code, so a code that appears twice keeps its last point.
std::map<int, QPoint> handlesOf(const ItemRecord& clip, bool single = false)
{
    std::map<int, QPoint> out;
    for (const Handle& h : itemHandles(clip, single, kIdentity))
        out[h.code] = h.at;
    return out;
}

TEST(ClipHandles, RectangularRoundAndTurnedClipsShowTheirOwn)
{
    ItemList list;
    const ItemRecord* upright = rectangularClip(list, QRect(100, 50, 200, 100));
    // Corners 101 to 104 run clockwise from top left, and 105 to 108 are the middles of the top,
    // right, bottom and left sides.
    const std::map<int, QPoint> expected = { { 101, { 100, 50 } }, { 102, { 300, 50 } }, { 103, { 300, 150 } },
        { 104, { 100, 150 } }, { 105, { 200, 50 } }, { 106, { 300, 100 } }, { 107, { 200, 150 } },
        { 108, { 100, 100 } } };
    EXPECT_EQ(handlesOf(*upright), expected);

    // A single selection adds a centre handle and a rotation dot, 40 above the centre (200, 100),
    // at (200, 60).
    const std::map<int, QPoint> single = handlesOf(*upright, true);
    EXPECT_EQ(single.at(handlecode::kCentre), QPoint(200, 100));
    EXPECT_EQ(single.at(handlecode::kRotate), QPoint(200, 60)) << "40 above the centre of an upright clip";

    ItemRecord* turned = rectangularClip(list, QRect(100, 50, 200, 100));
    // The top left corner, 100 left of and 50 above the centre (200, 100), ends up 50 left of and
    // 100 below it, at (150, 200).
    turned->body.clipRotation = std::numbers::pi / 2;
    const std::map<int, QPoint> corners = { { 101, { 150, 200 } }, { 102, { 150, 0 } }, { 103, { 250, 0 } },
        { 104, { 250, 200 } } };
    EXPECT_EQ(handlesOf(*turned), corners) << "a quarter turn anticlockwise, no side handles";

    const ItemRecord* round = roundClip(list, { 100, 100 }, { 130, 140 });
    // For the round clip, (130, 140) lies 50 from the centre, so the rim handles sit 50 below,
    // right of, above and left of (100, 100), and no corners show.
    const std::map<int, QPoint> rim = { { 105, { 100, 150 } }, { 106, { 150, 100 } }, { 107, { 100, 50 } },
        { 108, { 50, 100 } } };
    EXPECT_EQ(handlesOf(*round), rim);
    EXPECT_EQ(handlesOf(*round, true).at(handlecode::kCentre), QPoint(100, 100));

    // (302, 148) is 2 from the upright clip's bottom right corner (300, 150), so that corner is
    // hit, in clip-dragging mode.
    const std::optional<HandleHit> hit = hitHandle(list, { 302, 148 }, kIdentity);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->code, 103);
    EXPECT_EQ(hit->mode, EditMode::DragClip);
}

TEST(ClipHandles, DraggingScalesTheClip)
{
    struct Case {
        const char* name;
        int code;
        QPoint drag;
        QRect expected;
    };
    // The clip (0, 0)-(200, 100) shows a cut of 200 x 100.
    const Case cases[] = {
        { "bottom right corner keeps the proportions", 103, { 100, 50 }, QRect(QPoint(0, 0), QPoint(300, 150)) },
        { "a corner follows the drag along the diagonal", 103, { 100, 0 }, QRect(QPoint(0, 0), QPoint(280, 140)) },
        { "top left corner scales about the bottom right", 101, { 100, 50 }, QRect(QPoint(100, 50), QPoint(200, 100)) },
        { "a corner stops at the least size", 102, { -500, 500 }, QRect(QPoint(0, 96), QPoint(8, 100)) },
        { "right side", 106, { 50, 33 }, QRect(QPoint(0, 0), QPoint(250, 100)) },
        { "top side", 105, { 50, -30 }, QRect(QPoint(0, -30), QPoint(200, 100)) },
        { "left side stops short of the right", 108, { 400, 0 }, QRect(QPoint(196, 0), QPoint(200, 100)) },
    };
    for (const Case& c : cases) {
        ItemList list;
        ItemRecord* clip = rectangularClip(list, QRect(0, 0, 200, 100));
        clip->body.clipScaleX = -1.0; // mirrored: stays so
        SelectionDrag drag;
        // Only corner 103 starts on its handle; the other cases start at (0, 0) and depend only on
        // the drag's offset.
        const QPoint down = c.code == 103 ? QPoint(200, 100) : QPoint(0, 0);
        drag.begin(list, { clip, c.code, EditMode::DragClip }, down);
        drag.update(down + c.drag, kScreen);
        const ItemBody& b = clip->body;
        EXPECT_EQ(QRect(QPoint(b.x1, b.y1), QPoint(b.x2, b.y2)), c.expected) << c.name;
        // The min and max extent fields follow the corners.
        EXPECT_EQ(QRect(QPoint(b.minX, b.minY), QPoint(b.maxX, b.maxY)), c.expected) << c.name;
        // The mirror sign is kept; the scale is the new width over the cut's 200, where QRect
        // counts both ends, so corners 0 and 300 give -(301 - 1) / 200 = -1.5.
        EXPECT_DOUBLE_EQ(b.clipScaleX, -(c.expected.width() - 1) / 200.0) << c.name;
    }
}

TEST(ClipHandles, RoundClipsTakeTheRadiusToTheMouse)
{
    ItemList list;
    // The drag below moves the mouse to 80 from the centre, straight down; the rim point keeps its
    // old direction (0.6, 0.8), giving (148, 164), the lowest point 100 + 80 = 180, and a scale of
    // 80 / 20 = 4.
    ItemRecord* clip = roundClip(list, { 100, 100 }, { 130, 140 }); // radius 50, cut radius 20
    SelectionDrag drag;
    drag.begin(list, { clip, 106, EditMode::DragClip }, { 150, 100 });
    drag.update({ 100, 180 }, kScreen);
    EXPECT_EQ(QPoint(clip->body.x2, clip->body.y2), QPoint(148, 164)) << "radius 80 the same way as before";
    EXPECT_EQ(clip->body.maxY, 180);
    EXPECT_DOUBLE_EQ(clip->body.clipScaleX, 4.0);
}

TEST(ClipHandles, TurnedClipsAndSeveralClipsMoveByTheirHandles)
{
    ItemList list;
    // A clip turned by 0.3 moves rather than scales when dragged by a corner: its corners shift by
    // the full (15, 25).
    ItemRecord* turned = rectangularClip(list, QRect(0, 0, 200, 100));
    turned->body.clipRotation = 0.3;
    SelectionDrag drag;
    drag.begin(list, { turned, 101, EditMode::DragClip }, { 0, 0 });
    drag.update({ 15, 25 }, kScreen);
    EXPECT_EQ(QRect(QPoint(turned->body.x1, turned->body.y1), QPoint(turned->body.x2, turned->body.y2)),
        QRect(QPoint(15, 25), QPoint(215, 125)));
    drag.end();

    // rectangularClip selects the new clip too, so with two clips selected a corner drag of 10
    // moves both by 10, the other clip from 300 to 310.
    ItemRecord* other = rectangularClip(list, QRect(300, 0, 50, 50));
    turned->body.clipRotation = 0.0;
    drag.begin(list, { turned, 103, EditMode::DragClip }, { 215, 125 });
    drag.update({ 225, 125 }, kScreen);
    EXPECT_EQ(turned->body.x2, 225);
    EXPECT_EQ(turned->body.x2 - turned->body.x1, 200) << "moved, not scaled";
    EXPECT_EQ(other->body.x1, 310);
}

TEST(ClipHandles, TurningAClipKeepsItsSize)
{
    ItemList list;
    ItemRecord* clip = rectangularClip(list, QRect(0, 0, 200, 100));
    SelectionDrag drag;
    // The rotation dot stands 40 above the centre (100, 50); dragged to the
    // left of the centre it turns the clip a quarter turn anticlockwise.
    drag.begin(list, { clip, handlecode::kRotate, EditMode::DragClip }, { 100, 10 });
    // The rotation changes by a quarter turn while the corners stay where they were, so turning
    // keeps the placed size.
    drag.update({ 60, 50 }, kScreen);
    EXPECT_NEAR(clip->body.clipRotation, std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(QRect(QPoint(clip->body.x1, clip->body.y1), QPoint(clip->body.x2, clip->body.y2)),
        QRect(QPoint(0, 0), QPoint(200, 100)));
}

} // namespace
