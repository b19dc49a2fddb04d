// The changes the item pages make to the selected items, run on a document
// window's drawing: each changes its field and what follows from it, is one
// undo step, and reports an area that covers the items before and after.
#include "DocumentWindowFixture.h"
#include "LiveItem.h"

#include "canvas/ApplyOperations.h"
#include "canvas/MirrorFlipRotate.h"
#include "canvas/ToolItems.h"
#include "model/DrawingHeader.h"
#include "model/History.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "model/PatternDefinitions.h"
#include "render/TextRendering.h"

#include <functional>

namespace {

// Each test gets a 900 by 700 window whose drawing uses the canvas set for new drawings, along
// with helpers that build lines, shapes, texts and clip items in that window's item list.
class ApplyOperationsTest : public DocumentWindowFixture {
public:
    void SetUp() override
    {
        // Called before newWindow, so the new window's drawing starts from this canvas.
        canvasForNewDrawings(1, 0, 0, 800, 600);
        w = newWindow(900, 700);
    }

    // Builds an item the way the drawing tool would, from its kind, its points and a shape
    // variant.
    ItemRecord* make(std::int32_t kind, std::vector<QPoint> points, int shape = 0)
    {
        return makeToolItem(w->items(), { kind, std::move(points), shape }, preferences, context.screen());
    }
    // Builds a one-line text whose end x2 lies one rendered line width to the right of its start.
    // The real coordinates and the text box are computed only after x2 is known, so both follow
    // the measured width.
    ItemRecord* text(QPoint start, const std::u16string& words)
    {
        ItemRecord* t = make(kinds::kText, { start, start });
        setText(t, words);
        t->body.presetTextAngle = -1;
        // Justification 1 keeps the start fixed when the text grows, as
        // ATextGrowsFromWhereItsJustificationAnchorsIt shows.
        t->body.justification = 1;
        const int width = lineWidth(*t, itemText(*t), 1.0, context.screen());
        t->body.x2 = start.x() + width;
        syncRealCoordinates(t, context.screen());
        textBox(*t, context.screen());
        return t;
    }
    // Adds a clip item over the given rectangle, using QRect's inclusive right and bottom edges:
    // QRect(400, 100, 120, 80) gives x2 519 and y2 179.
    ItemRecord* clip(QRect place)
    {
        ItemRecord* c = addNewItem(w->items(), kinds::kClip);
        c->body.x1 = place.left();
        c->body.y1 = place.top();
        c->body.x2 = place.right();
        c->body.y2 = place.bottom();
        syncRealCoordinates(c, context.screen());
        syncExtentFields(c);
        return c;
    }
    // Operations replace a changed item with a copy, so a pointer kept from before must be mapped
    // to the current record through this helper.
    ItemRecord* live(ItemRecord* r) const { return liveItem(w->items(), r); }
    // Built afresh for each operation, so it reads the window's current zoom and tile position.
    ApplyContext contextOf()
    {
        return { w->items(), context.screen(), zoomOf(w->items()), w->tileX(), w->tileY(), 8, 8 };
    }

    std::unique_ptr<DocumentWindow> w;
};

// Inclusive containment: rectangles with shared edges still count as covered.
bool covers(const PaintRect& outer, const PaintRect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right
        && outer.bottom >= inner.bottom;
}

// The first coordinate pair of point i, which is the anchor itself rather than the control points
// stored with it.
QPoint anchor(const ItemRecord* r, int i)
{
    return { r->pointList[std::size_t(i)].x(0), r->pointList[std::size_t(i)].y(0) };
}

// One row of the table: how to build the item, the operation to run on it, and a test that tells
// the changed copy from the original.
struct ApplyCase {
    const char* name;
    std::function<ItemRecord*(ApplyOperationsTest&)> make;
    ApplyOperation operation;
    // What the changed item shows: true for the copy, false for the item before.
    std::function<bool(const ItemRecord&)> changed;
};

// Shapes of the table's rows, in canvas units.
const std::vector<QPoint> kRectangle { { 100, 300 }, { 200, 300 }, { 200, 250 } };
// A square is given by its first side only, here 60 long.
const std::vector<QPoint> kSquare { { 100, 300 }, { 160, 300 } };
// A centre and a point on the circle, so the radius is 50.
const std::vector<QPoint> kCircle { { 300, 300 }, { 350, 300 } };
// Centre, start and end: the start lies at 0 degrees and the end at 90 degrees, 50 above the
// centre.
const std::vector<QPoint> kPie { { 300, 300 }, { 350, 300 }, { 300, 250 } };
const std::vector<QPoint> kStar { { 300, 300 }, { 350, 300 }, { 320, 300 } };
// Four anchors of an open curve; closing it must give the last point control points that bend back
// to the first.
const std::vector<QPoint> kCurve { { 100, 300 }, { 150, 250 }, { 200, 300 }, { 250, 250 } };

// Copies kind and points into the builder, so the table's rows can be run after this call returns.
auto shape(std::int32_t kind, const std::vector<QPoint>& points, int variant = 0)
{
    return [=](ApplyOperationsTest& t) { return t.make(kind, points, variant); };
}
auto line()
{
    return [](ApplyOperationsTest& t) {
        ItemRecord* r = t.make(kinds::kLine, { { 100, 100 }, { 200, 100 } });
        r->body.direction = -1;
        return r;
    };
}
auto words()
{
    return [](ApplyOperationsTest& t) { return t.text({ 100, 200 }, u"Fine words"); };
}
auto picture()
{
    return [](ApplyOperationsTest& t) { return t.clip(QRect(400, 100, 120, 80)); };
}

// Shadow values chosen so that no fixture item starts with them, which the table test checks
// before applying.
ShadowPreset broad()
{
    return { 70, 30, 120 };
}

bool shadowIsBroad(const ItemRecord& r)
{
    return r.body.shadowElevation == 70 && r.body.shadowFade == 30 && r.body.shadowLightness == 120;
}

// Each predicate is built to be false for the freshly built item and true only once the operation
// has changed it.
std::vector<ApplyCase> applyCases()
{
    using namespace apply;
    return {
        { "pie to arc", shape(kinds::kPie, kPie), [](ApplyContext& c) { return setPieOrArc(c, kinds::kArc); },
            [](const ItemRecord& r) { return r.body.kind == kinds::kArc; } },
        { "rectangle to the square on its first side", shape(kinds::kRectangle, kRectangle),
            [](ApplyContext& c) { return setSquareOrRectangle(c, kinds::kSquare); },
            [](const ItemRecord& r) {
                // The first side runs from (100, 300) to (200, 300), 100 long, so the square rises
                // to y = 200. Its box, which includes the pen margin, reaches above 200.
                return r.body.kind == kinds::kSquare && anchor(&r, 2) == QPoint(200, 200)
                    && anchor(&r, 3) == QPoint(100, 200) && r.body.minY < 200;
            } },
        { "square to rectangle", shape(kinds::kSquare, kSquare),
            [](ApplyContext& c) { return setSquareOrRectangle(c, kinds::kRectangle); },
            [](const ItemRecord& r) { return r.body.kind == kinds::kRectangle && r.pointList.size() == 4; } },
        { "circle to ellipse", shape(kinds::kCircle, kCircle),
            [](ApplyContext& c) { return setCircleOrEllipse(c, kinds::kEllipse); },
            [](const ItemRecord& r) {
                // The third point lies one radius, 50, above the centre, so the ellipse starts
                // with both axes equal to the circle's.
                return r.body.kind == kinds::kEllipse && r.pointList.size() == 3
                    && anchor(&r, 2) == QPoint(300, 250);
            } },
        { "star spikes", shape(kinds::kStar, kStar), [](ApplyContext& c) { return setSides(c, 9); },
            [](const ItemRecord& r) { return r.body.sides == 9; } },
        { "open curve closed", shape(kinds::kCurve, kCurve),
            [](ApplyContext& c) { return setShapeVariant(c, kinds::kClosed); },
            [](const ItemRecord& r) {
                // The last point's control points now bend back to the first.
                return r.body.shapeVariant == kinds::kClosed && r.pointList[3].x(2) != 0;
            } },
        { "line colour", line(), [](ApplyContext& c) { return setLineColor(c, 255); },
            [](const ItemRecord& r) { return r.body.lineColor == 255; } },
        { "frame colour", picture(), [](ApplyContext& c) { return setFrameColor(c, 255); },
            [](const ItemRecord& r) { return r.body.lineColor == 255; } },
        { "line and text colour", words(), [](ApplyContext& c) { return setLineAndTextColor(c, 255); },
            [](const ItemRecord& r) { return r.body.textColor == 255; } },
        { "surface", shape(kinds::kCircle, kCircle), [](ApplyContext& c) { return setSurface(c, 127); },
            [](const ItemRecord& r) { return r.body.surface == 127; } },
        { "shadow", line(), [](ApplyContext& c) { return setShadow(c, broad()); }, shadowIsBroad },
        { "clip shadow", picture(), [](ApplyContext& c) { return setClipShadow(c, broad()); },
            shadowIsBroad },
        { "text shadow", words(), [](ApplyContext& c) { return setTextShadow(c, broad()); }, shadowIsBroad },
        { "clip adjustments", picture(), [](ApplyContext& c) { return setClipAdjustments(c, 64, -32, 50); },
            [](const ItemRecord& r) {
                // Three clip settings at once, including a negative contrast.
                return r.body.saturation == 64 && r.body.contrast == -32 && r.body.lightness == 50;
            } },
        { "fill colour", shape(kinds::kCircle, kCircle),
            [](ApplyContext& c) { return setFillColor(c, 65535); },
            [](const ItemRecord& r) { return r.body.fillColor == 65535; } },
        { "line weight and the pen and box it widens", shape(kinds::kCircle, kCircle),
            [](ApplyContext& c) { return setLineWeight(c, 5.0); },
            [](const ItemRecord& r) {
                // 5 mm at 96 dpi is 19 pixels: the box's margin grows from 4 to 19.
                return r.body.lineWeight == 5.0 && r.body.penWidth == 19 && r.body.minX == 300 - 50 - 19;
            } },
        { "frame weight turns the frame on", picture(),
            [](ApplyContext& c) { return setFrameWeight(c, 1.0); },
            [](const ItemRecord& r) { return r.body.lineWeight == 1.0 && r.body.frameOn == 1; } },
        { "outline weight", line(), [](ApplyContext& c) { return setOutlineWeight(c, 0.5); },
            [](const ItemRecord& r) { return r.body.outlineWeight == 0.5; } },
        { "built-in pattern", line(), [](ApplyContext& c) { return setLinePattern(c, 2); },
            [](const ItemRecord& r) { return r.body.pattern == 2; } },
        { "direction keeps the first point and the length", line(),
            [](ApplyContext& c) { return setDirection(c, 90); },
            [](const ItemRecord& r) {
                // The start (100, 100) stays and the length 100 is kept, so at 90 degrees the end
                // is (100, 0) and the box top reaches 0.
                return r.body.direction == 90 && r.body.x2 == 100 && r.body.y2 == 0 && r.body.minY == 0;
            } },
        { "text colour", words(), [](ApplyContext& c) { return setTextColor(c, 255); },
            [](const ItemRecord& r) { return r.body.textColor == 255; } },
        { "font size widens the baseline from its start", words(),
            [](ApplyContext& c) { return setFontSize(c, 36); },
            [](const ItemRecord& r) {
                // The start x1 stays at 100, and at size 36 the line "Fine words" runs past x =
                // 250.
                return r.body.fontSize == 36 && r.body.x1 == 100 && r.body.x2 > 250;
            } },
        { "font weight", words(), [](ApplyContext& c) { return setFontWeight(c, 700); },
            [](const ItemRecord& r) { return r.body.fontWeight == 700; } },
        { "font style", words(), [](ApplyContext& c) { return setFontStyle(c, FontStyle::Italic, 1); },
            [](const ItemRecord& r) { return r.body.italic == 1; } },
        { "font name", words(), [](ApplyContext& c) { return setFontName(c, QStringLiteral("Serif")); },
            [](const ItemRecord& r) { return fontNameOf(&r) == "Serif"; } },
        { "character set", words(), [](ApplyContext& c) { return setCharSet(c, 204); },
            [](const ItemRecord& r) { return r.body.charSet == 204; } },
        { "text angle turns the text round its start", words(),
            [](ApplyContext& c) { return setTextAngle(c, 90); },
            [](const ItemRecord& r) {
                // The angle is stored in tenths of a degree, so 90 becomes 900. Turned up around
                // its start, the baseline ends at x = 100 above y = 200, and the box stays within
                // 30 of the start's x.
                return r.body.textAngle == 900 && r.body.presetTextAngle == 90 && r.body.x2 == 100
                    && r.body.y2 < 200 && r.body.maxX < 100 + 30;
            } },
    };
}

} // namespace

// For each row, the test builds the item and clears the history, so that only the operation can
// leave an undo step. It then selects the item alone, applies the operation, and checks the copy,
// its selection, the reported area and the modified flag. Finally it repeats the operation, undoes
// it, and erases the item so that the next row finds only its own item in the drawing.
TEST_F(ApplyOperationsTest, EachOperationChangesItsItemAsOneUndoStepAndRepaintsBothPlaces)
{
    for (const ApplyCase& c : applyCases()) {
        SCOPED_TRACE(c.name);
        ItemRecord* item = c.make(*this);
        clearHistory(w->items());
        item = live(item);
        ASSERT_NE(item, nullptr);
        selectOnly(w->items(), item);
        ASSERT_FALSE(c.changed(*item)) << "the fixture has the value already";
        ApplyContext ctx = contextOf();
        // Taken before the operation, because afterwards the item's record has been replaced by
        // the changed copy.
        const PaintRect before = screenRectOf(*item, ctx);

        const ApplyResult result = c.operation(ctx);
        ASSERT_TRUE(result.changed());
        ItemRecord* now = live(item);
        ASSERT_NE(now, item) << "the item was changed in place";
        EXPECT_TRUE(c.changed(*now));
        EXPECT_TRUE(now->body.selected);
        // The reported area must cover both the old place and the new one, so a repaint clears
        // what was there and draws what is there now.
        EXPECT_TRUE(covers(result.area, before));
        EXPECT_TRUE(covers(result.area, screenRectOf(*now, ctx)));
        EXPECT_TRUE(isModified(w->items()));

        // The same change again finds nothing to do and records nothing.
        const int records = countRecords(w->items());
        // Applying a value the item already has must report no change and add no record.
        EXPECT_FALSE(c.operation(ctx).changed());
        EXPECT_EQ(countRecords(w->items()), records);

        w->undo();
        // Undo brings back the original record itself, not an equal copy.
        EXPECT_EQ(live(item), item);
        EXPECT_FALSE(c.changed(*item));
        // Since the history was cleared before the operation, any further undo step would mean the
        // operation recorded more than one.
        EXPECT_FALSE(w->canUndo()) << "more than one step";
        eraseItem(w->items(), *item, context.screen());
    }
}

TEST_F(ApplyOperationsTest, OnlyTheItemsAnOperationConcernsChange)
{
    ItemRecord* l = line()(*this);
    ItemRecord* t = words()(*this);
    clearHistory(w->items());
    // Selected directly in the item fields, so the line and the text are both part of the
    // selection.
    l->body.selected = t->body.selected = 255;
    ApplyContext ctx = contextOf();
    ASSERT_TRUE(apply::setTextColor(ctx, 255).changed());
    EXPECT_EQ(live(t)->body.textColor, 255);
    // An unchanged line keeps its record, so live gives back the same item and the colours match.
    EXPECT_EQ(live(l)->body.lineColor, l->body.lineColor);

    // Nothing selected that the operation concerns: no step.
    selectOnly(w->items(), live(l));
    // A font size concerns only texts, so a selection holding only the line gives no step.
    EXPECT_FALSE(apply::setFontSize(ctx, 48).changed());
    selectOnly(w->items(), nullptr);
    // With nothing selected, even an operation that would concern lines reports no change.
    EXPECT_FALSE(apply::setLineColor(ctx, 128).changed());
}

// A user pattern applied twice must be stored in the drawing once, and the second item must reuse
// its id.
TEST_F(ApplyOperationsTest, AUserPatternIsTakenIntoTheDrawingOnce)
{
    custPatternRec_t pattern;
    pattern.count = 2;
    pattern.lengths = { 2.0, 1.0 };
    ItemRecord* a = line()(*this);
    ItemRecord* b = line()(*this);
    selectOnly(w->items(), a);
    ApplyContext ctx = contextOf();
    ASSERT_TRUE(apply::setCustomLinePattern(ctx, pattern).changed());
    const std::int32_t id = live(a)->body.pattern;
    // A pattern held by the drawing gets a negative id, unlike built-in pattern numbers such as
    // the 2 used in the table.
    ASSERT_LT(id, 0);
    ASSERT_NE(findPatternDefinition(w->items(), id), nullptr);
    const int records = countRecords(w->items());
    selectOnly(w->items(), b);
    ASSERT_TRUE(apply::setCustomLinePattern(ctx, pattern).changed());
    EXPECT_EQ(live(b)->body.pattern, id);
    // Two records: the changed copy and nothing else, no second definition.
    EXPECT_EQ(countRecords(w->items()), records + 1);
}

// A centred text keeps its middle and a right-aligned one its end when its
// font grows; a text box wider than its text keeps its baseline.
TEST_F(ApplyOperationsTest, ATextGrowsFromWhereItsJustificationAnchorsIt)
{
    struct Case {
        int justification;
        bool box;
    };
    // Justifications 1, 2 and 3 on a text as wide as its words, and justification 1 on a box much
    // wider than them.
    for (const Case& k : { Case { 1, false }, Case { 2, false }, Case { 3, false }, Case { 1, true } }) {
        SCOPED_TRACE(testing::Message() << k.justification << (k.box ? " box" : ""));
        ItemRecord* t = text({ 100, 200 }, u"Words");
        t->body.justification = std::uint8_t(k.justification);
        if (k.box)
            t->body.x2 = 700;
        selectOnly(w->items(), t);
        const ItemBody old = t->body;
        ApplyContext ctx = contextOf();
        ASSERT_TRUE(apply::setFontSize(ctx, 40).changed());
        const ItemBody& now = live(t)->body;
        // The change in width from x1 to x2; for a plain text this is how much the line grew.
        const int grew = (now.x2 - now.x1) - (old.x2 - old.x1);
        if (k.box) {
            EXPECT_EQ(grew, 0);
        } else {
            EXPECT_GT(grew, 50);
            // The movement of whichever point the justification anchors: the start for 1, the
            // middle for 2, the end for 3. A tolerance of 1 allows for the integer halving of the
            // middle.
            const int kept = k.justification == 1 ? now.x1 - old.x1
                : k.justification == 2            ? (now.x1 + now.x2) / 2 - (old.x1 + old.x2) / 2
                                                  : now.x2 - old.x2;
            EXPECT_LE(std::abs(kept), 1);
        }
        eraseItem(w->items(), *live(t), context.screen());
    }
}

namespace {

// The four ways of turning a selection, mapped onto mirrorFlipRotate's arguments by turn.
enum class Turn { Mirror, Flip, Left, Right };

// Mirror and flip become the two flags; Left passes -1, Right 1, and the others 0.
ApplyResult turn(ApplyContext& c, Turn how)
{
    return apply::mirrorFlipRotate(c, how == Turn::Mirror, how == Turn::Flip,
        how == Turn::Left        ? -1
            : how == Turn::Right ? 1
                                 : 0);
}

} // namespace

// The rectangle's box runs from (96, 246) to (204, 304) with its margin: it
// mirrors about x = 150, flips about y = 275 and turns round (150, 275).
TEST_F(ApplyOperationsTest, MirrorFlipAndRotateMoveTheCornersRoundTheSelectionsMiddle)
{
    struct Case {
        Turn how;
        std::vector<QPoint> corners;
    };
    // Worked example for Right: the corner (100, 300) is at (-50, 25) from the middle (150, 275).
    // A quarter turn moves it to (-25, -50), that is (125, 225). Mirror sends (100, 300) to (200,
    // 300), and Flip sends it to (100, 250).
    const Case cases[] = {
        { Turn::Mirror, { { 200, 300 }, { 100, 300 }, { 100, 250 }, { 200, 250 } } },
        { Turn::Flip, { { 100, 250 }, { 200, 250 }, { 200, 300 }, { 100, 300 } } },
        { Turn::Right, { { 125, 225 }, { 125, 325 }, { 175, 325 }, { 175, 225 } } },
        { Turn::Left, { { 175, 325 }, { 175, 225 }, { 125, 225 }, { 125, 325 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.how));
        ItemRecord* r = make(kinds::kRectangle, kRectangle);
        clearHistory(w->items());
        selectOnly(w->items(), r);
        ApplyContext ctx = contextOf();
        const PaintRect before = screenRectOf(*r, ctx);
        const ApplyResult result = turn(ctx, c.how);
        ASSERT_TRUE(result.changed());
        ItemRecord* now = live(r);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(anchor(now, i), c.corners[std::size_t(i)]) << "corner " << i;
        EXPECT_TRUE(covers(result.area, before));
        EXPECT_TRUE(covers(result.area, screenRectOf(*now, ctx)));
        // Undo must restore the original record in a single step, as in the table test.
        w->undo();
        EXPECT_EQ(live(r), r);
        EXPECT_FALSE(w->canUndo());
        eraseItem(w->items(), *r, context.screen());
    }
}

// Two mirrors, two flips or four quarter turns give back every item where
// it was, whatever its kind; on the way texts stay readable and preset
// directions follow their lines.
TEST_F(ApplyOperationsTest, TurnsAddUpToWhereTheItemsStarted)
{
    ItemRecord* l = line()(*this);
    // A direction of 0 makes the first turn's expected direction predictable: 270 turned right,
    // 180 mirrored, 0 flipped.
    l->body.direction = 0;
    ItemRecord* t = words()(*this);
    // A preset angle of 0 so that one right turn must give the preset 270.
    t->body.presetTextAngle = 0;
    ItemRecord* rect = make(kinds::kRectangle, kRectangle);
    ItemRecord* c = make(kinds::kCurve, kCurve);
    // The same clip as the table's picture rows.
    ItemRecord* p = clip(QRect(400, 100, 120, 80));
    const std::vector<ItemRecord*> items { l, t, rect, c, p };
    // Holds each item's body and every anchor, so the end state can be compared field by field
    // with the start.
    struct Snapshot {
        ItemBody body;
        std::vector<QPoint> anchors;
    };
    auto snapshot = [&] {
        std::vector<Snapshot> all;
        for (ItemRecord* r : items) {
            Snapshot s { live(r)->body, {} };
            for (int i = 0; i < int(live(r)->pointList.size()); ++i)
                s.anchors.push_back(anchor(live(r), i));
            all.push_back(s);
        }
        return all;
    };
    // Earlier turns replaced the records, so selection is set through live on the current ones
    // before each turn.
    auto selectAll = [&] {
        for (ItemRecord* r : items)
            live(r)->body.selected = 255;
    };
    const std::vector<Snapshot> start = snapshot();
    struct Case {
        Turn how;
        int times;
    };
    for (const Case& k : { Case { Turn::Mirror, 2 }, Case { Turn::Flip, 2 }, Case { Turn::Right, 4 } }) {
        SCOPED_TRACE(int(k.how));
        for (int i = 0; i < k.times; ++i) {
            selectAll();
            ApplyContext ctx = contextOf();
            ASSERT_TRUE(turn(ctx, k.how).changed());
            // Intermediate values are checked only after the first turn of each kind; later turns
            // are checked only through the final comparison.
            if (i == 0) {
                const ItemBody& text = live(t)->body;
                const ItemBody& lineBody = live(l)->body;
                // Turned right a text reads downwards; mirrored or flipped it still reads left to right.
                EXPECT_EQ(text.textAngle, k.how == Turn::Right ? 2700 : 0);
                EXPECT_EQ(text.presetTextAngle, k.how == Turn::Right ? 270 : 0);
                // A horizontal line flipped stays at 0, mirrored it points the other way, at 180,
                // and turned right it points down, at 270.
                EXPECT_EQ(lineBody.direction, k.how == Turn::Right ? 270 : k.how == Turn::Mirror ? 180 : 0);
                // The clip records a mirror as a negative horizontal scale and a flip as a
                // negative vertical scale.
                EXPECT_EQ(live(p)->body.clipScaleX < 0, k.how == Turn::Mirror);
                EXPECT_EQ(live(p)->body.clipScaleY < 0, k.how == Turn::Flip);
            }
        }
        const std::vector<Snapshot> end = snapshot();
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            // The corner coordinates x1, y1, x2, y2 must come back exactly, with no rounding drift
            // after repeated turns.
            EXPECT_EQ(QRect(QPoint(end[i].body.x1, end[i].body.y1), QPoint(end[i].body.x2, end[i].body.y2)),
                QRect(
                    QPoint(start[i].body.x1, start[i].body.y1), QPoint(start[i].body.x2, start[i].body.y2)));
            EXPECT_EQ(end[i].anchors, start[i].anchors);
            EXPECT_EQ(end[i].body.textAngle, start[i].body.textAngle);
            // The clip's rotation is a double, so a small tolerance allows for rounding after four
            // quarter turns.
            EXPECT_NEAR(end[i].body.clipRotation, start[i].body.clipRotation, 1e-9);
        }
    }
}

// An arc runs counter-clockwise from its start: mirrored, its start is where
// its end was mirrored to, so it covers the mirrored part of the circle.
TEST_F(ApplyOperationsTest, AMirroredArcSweepsTheMirroredPart)
{
    ItemRecord* arc = make(kinds::kArc, { { 300, 300 }, { 350, 300 }, { 300, 250 } }); // 0 to 90 degrees
    selectOnly(w->items(), arc);
    ApplyContext ctx = contextOf();
    // Arguments 1, 0, 0: a mirror only, no flip, no quarter turn.
    ASSERT_TRUE(apply::mirrorFlipRotate(ctx, 1, 0, 0).changed());
    const ItemRecord* now = live(arc);
    const QPoint centre = anchor(now, 0);
    // The old end at 90 degrees stays at 90 degrees, since it lies on the mirror axis, and becomes
    // the new start. The old start at 0 degrees, (350, 300), mirrors to (250, 300), which is 180
    // degrees, and becomes the new end. Running counter-clockwise from 90 to 180 degrees covers
    // the mirrored quarter.
    EXPECT_EQ(anchor(now, 1) - centre, QPoint(0, -50)); // 90 degrees
    EXPECT_EQ(anchor(now, 2) - centre, QPoint(-50, 0)); // 180 degrees
}
