// The side panel's pages of selected items, driven as a user drives them:
// items are picked on the canvas, lists are opened and entries clicked.
#include "LiveItem.h"
#include "ToolPagesFixture.h"

#include "canvas/ToolItems.h"
#include "canvas/widgets/CanvasImage.h"
#include "model/History.h"
#include "model/ItemKinds.h"
#include "panels/LinePanel.h"
#include "panels/MixedSelectionPanel.h"
#include "panels/PropertyLists.h"
#include "panels/ShapePanel.h"
#include "panels/TextPanel.h"
#include "panels/TurnButtons.h"
#include "render/TextRendering.h"
#include "shell/NextStepBox.h"
#include "shell/NextStepRow.h"

#include <QSlider>
#include <QToolButton>

namespace {

class ItemPages : public ToolPagesFixture {
public:
    DocumentWindow* doc() const { return window->activeDocument(); }
    ItemList& items() const { return doc()->items(); }

    ItemRecord* make(std::int32_t kind, std::vector<QPoint> points, int shape = 0)
    {
        ItemRecord* r
            = makeToolItem(items(), { kind, std::move(points), shape }, preferences(), context.screen());
        doc()->repaintCanvas();
        return r;
    }
    ItemRecord* line(QPoint a, QPoint b, double weight = 0.0)
    {
        ItemRecord* r = make(kinds::kLine, { a, b });
        r->body.lineWeight = weight;
        r->body.direction = -1;
        return r;
    }
    ItemRecord* text(QPoint start, const std::u16string& words)
    {
        ItemRecord* t = make(kinds::kText, { start, start });
        setText(t, words);
        t->body.x2 = start.x() + lineWidth(*t, itemText(*t), 1.0, context.screen());
        syncRealCoordinates(t, context.screen());
        textBox(*t, context.screen());
        return t;
    }
    ItemRecord* live(ItemRecord* r) const { return liveItem(items(), r); }

    QPoint onScreen(QPoint p) const
    {
        return { doc()->docToScreen(p.x(), doc()->tileX()), doc()->docToScreen(p.y(), doc()->tileY()) };
    }
    // A click on the canvas at a point of the drawing, as the pointer picks items.
    void click(QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(doc()->canvasImage(), Qt::LeftButton, modifiers, onScreen(p));
    }
    Page page() const { return window->pages().currentPage(); }
    QStringList nextSteps() const
    {
        QStringList captions;
        for (int i = 0; i < NextStepBox::kRows; ++i)
            if (window->nextStepBox()->row(i)->isVisible())
                captions << window->nextStepBox()->row(i)->text();
        return captions;
    }
    void back() { QTest::mouseClick(window->nextStepBox()->backButton(), Qt::LeftButton); }
    void forward() { QTest::mouseClick(window->nextStepBox()->forwardButton(), Qt::LeftButton); }
};

struct PageCase {
    const char* name;
    std::function<void(ItemPages&)> pick; // makes items and picks them
    Page page;
    QStringList hints; // empty: the hint box is hidden
    bool turnButtons;
    QStringList nextSteps;
};

const QStringList kSelectionHints { "Change how you want the selected item drawn.",
    "Hold down the Shift key to select more items.",
    "Hold down the Ctrl key and move the mouse to select items inside an area.",
    "Hold down the Shift and Ctrl keys to select items partially within an area." };
const QStringList kPointHints { "Drag the points on the perimeter to change the shape.",
    "Press Ctrl-A to add more points at the end of the perimeter.",
    "Or, place the cursor over an edge point and press Ctrl-D to delete the point.",
    "Or, place the cursor on the edge line and press Ctrl-I to insert a point." };

class ItemPageTest : public ItemPages, public testing::WithParamInterface<PageCase> {
public:
    static void pickLine(ItemPages& t)
    {
        t.line({ 50, 50 }, { 150, 50 });
        t.click({ 100, 50 });
    }
};

const PageCase kPageCases[] = {
    { "thin line", ItemPageTest::pickLine, Page::LineProperties, kSelectionHints, false,
        { "Insert new item", "Draw next line", "Move this line" } },
    { "rectangle",
        [](ItemPages& t) {
            t.make(kinds::kRectangle, { { 50, 100 }, { 150, 100 }, { 150, 50 } });
            t.click({ 100, 100 });
        },
        Page::RectangleProperties, {}, true,
        { "Insert new item", "Start new rectangle", "Move this rectangle" } },
    { "open spline",
        [](ItemPages& t) {
            t.make(kinds::kSpline, { { 50, 100 }, { 100, 50 }, { 150, 100 } }, kinds::kOpen);
            t.click({ 75, 75 });
        },
        Page::SplineProperties, kPointHints, true,
        { "Insert new item", "Start new spline", "Move this spline" } },
    { "text",
        [](ItemPages& t) {
            t.text({ 50, 150 }, u"Words");
            t.click({ 60, 145 });
        },
        Page::TextProperties,
        { "To edit the text, double-click on it.",
            "To move the text, place the cursor on the center point, hold down the mouse key and move the "
            "mouse" },
        false, { "Insert new item", "Start new text", "Move this text" } },
    { "line and circle",
        [](ItemPages& t) {
            t.make(kinds::kCircle, { { 200, 100 }, { 230, 100 } });
            ItemPageTest::pickLine(t);
            t.click({ 230, 100 }, Qt::ShiftModifier);
        },
        Page::Mixed,
        { "Hold down the Shift key to select more items.",
            "Click on the Join items button to create a single object comprised of the selected items.",
            "Click on the Split group button to separate the group members into individual items." },
        true, { "Insert new item", "Join items" } },
};

} // namespace

// Picking items shows their page: "Fine-tune", the hints of the kind, the
// Mirror, Flip and Rotate buttons where the kind has them, and the next steps.
TEST_P(ItemPageTest, PickedItemsShowTheirPage)
{
    const PageCase& c = GetParam();
    c.pick(*this);
    ASSERT_EQ(page(), c.page);
    auto* panel = qobject_cast<PanelFrame*>(frame());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title()->text(), "Fine-tune");
    EXPECT_EQ(panel->hints()->isVisible(), !c.hints.isEmpty());
    if (!c.hints.isEmpty()) {
        EXPECT_EQ(panel->hints()->texts(), c.hints);
    }
    TurnButtons* buttons = panel->findChild<TurnButtons*>();
    EXPECT_EQ(buttons && buttons->isVisible(), c.turnButtons);
    EXPECT_EQ(nextSteps(), c.nextSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ItemPageTest, testing::ValuesIn(kPageCases), [](const testing::TestParamInfo<PageCase>& param) {
        std::string name = param.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Two lines of weights 1.0 and 2.0: "Weight" shows no entry while the colour
// they share shows; picking "Thick" sets both to 1.0 in one undo step.
TEST_F(ItemPages, TwoLinesOfDifferentWeightsShowNoWeightUntilOneIsPicked)
{
    ItemRecord* a = line({ 50, 50 }, { 150, 50 }, 1.0);
    ItemRecord* b = line({ 50, 100 }, { 150, 100 }, 2.0);
    clearHistory(items());
    click({ 100, 50 });
    click({ 100, 100 }, Qt::ShiftModifier);
    ASSERT_EQ(page(), Page::LineProperties);
    EXPECT_EQ(list("weight")->currentIndex(), -1);
    EXPECT_EQ(list("color")->currentText(), "Black");
    choose(list("weight"), "Thick");
    EXPECT_EQ(live(a)->body.lineWeight, 1.0);
    EXPECT_EQ(live(b)->body.lineWeight, 1.0);
    EXPECT_EQ(list("weight")->currentText(), "Thick");
    doc()->undo();
    EXPECT_EQ(live(a)->body.lineWeight, 1.0);
    EXPECT_EQ(live(b)->body.lineWeight, 2.0);
    EXPECT_FALSE(doc()->canUndo());
}

// A line of weight "Thin" has no interior: its fill rows are hidden and the
// hints show until "Wide" is picked.
TEST_F(ItemPages, AThinLineHidesItsFillRowsUntilItIsWidened)
{
    line({ 50, 50 }, { 150, 50 })->body.fillColor = propertylists::kClearFill;
    click({ 100, 50 });
    auto* panel = frameAs<LinePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->rowOf(panel->fillList())->isVisible());
    EXPECT_FALSE(panel->rowOf(panel->outlineList())->isVisible());
    choose(list("weight"), "Wide");
    EXPECT_TRUE(panel->rowOf(panel->fillList())->isVisible());
    EXPECT_TRUE(panel->rowOf(panel->outlineList())->isVisible());
    EXPECT_FALSE(panel->hints()->isVisible());
}

// A colour picked on the page reaches the item and the canvas; Undo takes it
// back and the page gives way to the tool palette, nothing being selected.
TEST_F(ItemPages, AColourPickedOnThePageReachesTheItemAndTheCanvas)
{
    ItemRecord* r = make(kinds::kRectangle, { { 50, 100 }, { 150, 100 }, { 150, 50 } });
    click({ 100, 100 });
    ASSERT_EQ(page(), Page::RectangleProperties);
    choose(list("fillColor"), "Yellow");
    EXPECT_EQ(live(r)->body.fillColor, 65535);
    const QPoint inside = onScreen({ 70, 90 }); // clear of the handles
    EXPECT_EQ(QColor(doc()->canvasImage()->grab().toImage().pixel(inside)), QColor(Qt::yellow));
    window->action(QStringLiteral("undo"))->trigger();
    EXPECT_EQ(live(r), r);
    QTRY_COMPARE(page(), Page::Select);
    EXPECT_EQ(QColor(doc()->canvasImage()->grab().toImage().pixel(inside)), QColor(Qt::white));
}

// A text, a rectangle and a circle share their colour (the text's from its
// text colour) but not their fill; picking a colour changes both kinds of
// colour in one step. Without a line or shape there is no fill to show.
TEST_F(ItemPages, AMixedSelectionShowsWhatItsItemsShare)
{
    ItemRecord* t = text({ 50, 150 }, u"Words");
    ItemRecord* r = make(kinds::kRectangle, { { 50, 100 }, { 150, 100 }, { 150, 50 } });
    ItemRecord* c = make(kinds::kCircle, { { 230, 100 }, { 260, 100 } });
    t->body.textColor = r->body.lineColor = c->body.lineColor = 255;
    r->body.fillColor = 65535;
    clearHistory(items());
    click({ 60, 145 });
    click({ 100, 100 }, Qt::ShiftModifier);
    click({ 260, 100 }, Qt::ShiftModifier);
    ASSERT_EQ(page(), Page::Mixed);
    EXPECT_EQ(list("color")->currentText(), "Red");
    EXPECT_EQ(list("fillColor")->currentIndex(), -1);
    EXPECT_EQ(list("outlineWeight")->currentText(), "Thin");
    choose(list("color"), "Blue");
    EXPECT_EQ(live(t)->body.textColor, 16711680);
    EXPECT_EQ(live(r)->body.lineColor, 16711680);
    EXPECT_EQ(live(c)->body.lineColor, 16711680);
    doc()->undo();
    EXPECT_FALSE(doc()->canUndo());

    // Two texts of different colours: no colour, and no fill or outline rows.
    ItemRecord* other = text({ 150, 180 }, u"More");
    other->body.textColor = 0;
    selectOnly(items(), live(t));
    other->body.selected = 255;
    r->body.selected = 0;
    window->pages().showPage(Page::Mixed);
    auto* panel = frameAs<MixedSelectionPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(list("color")->currentIndex(), -1);
    EXPECT_FALSE(panel->rowOf(panel->fillList())->isVisible());
    EXPECT_FALSE(panel->rowOf(panel->outlineList())->isVisible());
}

// Choosing another kind or form in the shape row changes the shapes and
// moves to the page of what they became.
TEST_F(ItemPages, TheShapeRowChangesTheKindAndMovesToItsPage)
{
    ItemRecord* square = make(kinds::kSquare, { { 50, 100 }, { 100, 100 } });
    click({ 75, 100 });
    ASSERT_EQ(page(), Page::SquareProperties);
    EXPECT_EQ(list("shape")->currentText(), "Square");
    choose(list("shape"), "Rectangle");
    EXPECT_EQ(live(square)->body.kind, kinds::kRectangle);
    QTRY_COMPARE(page(), Page::RectangleProperties);

    ItemRecord* spline = make(kinds::kSpline, { { 150, 100 }, { 200, 50 }, { 250, 100 } }, kinds::kOpen);
    click({ 175, 75 });
    ASSERT_EQ(page(), Page::SplineProperties);
    EXPECT_FALSE(list("fillColor")->isEnabled());
    choose(list("shape"), "Solid Shape");
    EXPECT_EQ(live(spline)->body.shapeVariant, kinds::kSolid);
    QTRY_COMPARE(page(), Page::SolidProperties);
    EXPECT_TRUE(list("fillColor")->isEnabled());
}

// The bold button of a selected text sets weight 700 and moves the
// "Custom" slider to 7; the size list makes the text longer from its start.
TEST_F(ItemPages, TheTextPageChangesTheSelectedText)
{
    ItemRecord* t = text({ 50, 150 }, u"Words");
    click({ 60, 145 });
    auto* panel = frameAs<TextPanel>();
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(panel->styleButton(TextPanel::Bold), Qt::LeftButton);
    EXPECT_EQ(live(t)->body.fontWeight, 700);
    EXPECT_EQ(panel->weightSlider()->value(), 7);
    EXPECT_EQ(list("weight")->currentText(), "Bold");
    const std::int32_t end = live(t)->body.x2;
    choose(list("size"), "36");
    EXPECT_EQ(live(t)->body.fontSize, 36);
    EXPECT_EQ(live(t)->body.x1, 50);
    EXPECT_GT(live(t)->body.x2, end);
}

// The Mirror button mirrors the selection as one undo step.
TEST_F(ItemPages, TheMirrorButtonMirrorsTheSelection)
{
    ItemRecord* r = make(kinds::kTriangle, { { 50, 100 }, { 150, 100 }, { 60, 50 } });
    click({ 100, 100 });
    auto* panel = frameAs<ShapePanel>();
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(panel->turnButtons()->button(TurnButtons::Mirror), Qt::LeftButton);
    const ItemRecord* now = live(r);
    ASSERT_NE(now, r);
    // The corners run from x = 50 to 150: the mirror line is x = 100.
    EXPECT_EQ(QPoint(now->pointList[2].x(0), now->pointList[2].y(0)), QPoint(140, 50));
    EXPECT_TRUE(now->body.selected);
    doc()->undo();
    EXPECT_EQ(live(r), r);
}

// Back returns to an item page with its item selected again, Forward to the
// page after it; an item page whose item was erased is skipped.
TEST_F(ItemPages, BackAndForwardReturnToItemPagesWhoseItemsRemain)
{
    ItemRecord* r = make(kinds::kRectangle, { { 50, 100 }, { 150, 100 }, { 150, 50 } });
    ItemRecord* l = line({ 200, 50 }, { 300, 50 });
    click({ 100, 100 });
    choose(list("fillColor"), "Yellow");
    click({ 250, 50 });
    ASSERT_EQ(page(), Page::LineProperties);
    back();
    EXPECT_EQ(page(), Page::RectangleProperties);
    EXPECT_TRUE(live(r)->body.selected);
    EXPECT_FALSE(l->body.selected);
    EXPECT_EQ(list("fillColor")->currentText(), "Yellow");
    forward();
    EXPECT_EQ(page(), Page::LineProperties);
    EXPECT_TRUE(l->body.selected);
    EXPECT_FALSE(live(r)->body.selected);

    // The rectangle erased: Back passes its page by.
    eraseItem(items(), *live(r), context.screen());
    show(Page::TriangleTool);
    back();
    EXPECT_EQ(page(), Page::LineProperties);
    back();
    EXPECT_NE(page(), Page::RectangleProperties);
}

// Back to an item page of another window brings that window to the front.
TEST_F(ItemPages, BackBringsTheItemsWindowToTheFront)
{
    DocumentWindow* first = doc();
    ItemRecord* r = make(kinds::kRectangle, { { 50, 100 }, { 150, 100 }, { 150, 50 } });
    click({ 100, 100 });
    window->fileNew();
    ASSERT_NE(doc(), first);
    show(Page::CircleTool);
    back();
    EXPECT_EQ(doc(), first);
    EXPECT_EQ(page(), Page::RectangleProperties);
    EXPECT_TRUE(live(r)->body.selected);
}

// The mixed page's links are live while the selection allows joining or
// splitting; a click runs the command, and the link goes dead.
TEST_F(ItemPages, TheMixedPageLinksJoinAndSplit)
{
    int joins = 0, splits = 0;
    window->pages().setGroupCommands([&joins] { ++joins; }, [&splits] { ++splits; });
    ItemRecord* l = line({ 50, 50 }, { 150, 50 });
    ItemRecord* c = make(kinds::kCircle, { { 200, 100 }, { 230, 100 } });
    click({ 100, 50 });
    click({ 230, 100 }, Qt::ShiftModifier);
    auto* panel = frameAs<MixedSelectionPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->canJoin());
    EXPECT_FALSE(panel->canSplit());
    EXPECT_EQ(panel->hints()->lines()[1].mark, HintLine::Mark::Link);
    EXPECT_EQ(panel->hints()->lines()[2].mark, HintLine::Mark::None);
    emit panel->hints()->linkActivated(QStringLiteral("join"));
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(page(), Page::Mixed);

    l->body.groupId = c->body.groupId = 3;
    window->pages().showPage(Page::Mixed);
    panel = frameAs<MixedSelectionPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->canSplit());
    emit panel->hints()->linkActivated(QStringLiteral("split"));
    EXPECT_EQ(splits, 1);
    EXPECT_EQ(page(), Page::Select);
}
