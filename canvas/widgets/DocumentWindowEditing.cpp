// Editing with the pointer beyond handles: a double-click edits a text line in
// place (or asks for a picture clip's boundary), and Ctrl-A, Ctrl-D and Ctrl-I
// add, delete and insert the points of a spline or curve.
#include "canvas/widgets/DocumentWindow.h"

#include "canvas/EditorContext.h"
#include "canvas/PickItem.h"
#include "canvas/SplinePoints.h"
#include "canvas/TextCaret.h"
#include "model/DrawingHeader.h"
#include "model/History.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"

#include <QMouseEvent>

namespace {

// The help pages of the keys that add points to a spline or curve.
constexpr Page kAddSplinePointsKeys = static_cast<Page>(1074);
constexpr Page kAddCurvePointsKeys = static_cast<Page>(1075);

DeviceMapping viewOf(const ItemList& items, std::int32_t tileX, std::int32_t tileY)
{
    const double zoom = zoomOf(items) > 0 ? zoomOf(items) : 1.0;
    return { zoom, zoom, -tileX, -tileY };
}

bool isSplineOrCurve(const ItemRecord& r)
{
    return r.body.kind == kinds::kSpline || r.body.kind == kinds::kCurve;
}

std::vector<QPoint> anchorsOf(const ItemRecord& r)
{
    std::vector<QPoint> points;
    for (const PointEntry& p : r.pointList)
        points.emplace_back(p.x(0), p.y(0));
    return points;
}

} // namespace

void DocumentWindow::canvasDoubleClick(QMouseEvent* event)
{
    if (editMode() != EditMode::Select || event->button() != Qt::LeftButton)
        return;
    // The press before this event may have taken a handle; a double-click
    // moves nothing.
    heldHandle_.reset();
    ignoreMouse_ = true;
    doubleClickAt_ = event->position().toPoint();
    doubleClickTimer_.start();
}

void DocumentWindow::doubleClickTimeout()
{
    ignoreMouse_ = false;
    if (editMode() != EditMode::Select)
        return;
    ItemRecord* sole = soleSelected(items_);
    if (sole && sole->body.kind == kinds::kText && singleSelection(items_)) {
        startTextEditing(sole);
        return;
    }
    const QPoint click(screenToDoc(doubleClickAt_.x(), tileX_), screenToDoc(doubleClickAt_.y(), tileY_));
    ItemRecord* clip = nearestClip(items_, click, zoomOf(items_) > 0 ? zoomOf(items_) : 1.0, context_.screen());
    if (!clip)
        return;
    selectOnly(items_, clip);
    followSelection();
    emit clipEditRequested(clip);
}

void DocumentWindow::startTextEditing(ItemRecord* text)
{
    cancelPending();
    tools_.choose(EditMode::TextEditing);
    typing_ = text;
    editingInPlace_ = true;
    editLifted_ = false;
    caret_ = textLength(text);
    refreshHandles();
    showCaret();
}

// The first change of an edit records the text's state, so that the whole
// edit is one undo step and looking at a text records none.
void DocumentWindow::liftEditedText()
{
    if (!editingInPlace_ || editLifted_)
        return;
    selectOnly(items_, typing_);
    const EditStep step = beginEditStep(items_, context_.screen());
    if (step.made.empty())
        return;
    typing_ = step.made.front();
    editLifted_ = true;
    emit historyChanged();
}

// A press inside the edited text puts the caret there, one outside ends the
// edit; neither does anything else.
void DocumentWindow::textEditPress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    swallowRelease_ = true;
    const QPoint at = event->position().toPoint();
    const QPointF doc(screenToDoc(at.x(), tileX_), screenToDoc(at.y(), tileY_));
    if (const std::optional<int> caret = textcaret::caretAt(*typing_, doc, context_.screen())) {
        caret_ = *caret;
        showCaret();
        return;
    }
    cancelPending();
    followSelection();
}

ItemRecord* DocumentWindow::soleSelectedShape() const
{
    ItemRecord* r = soleSelected(items_);
    return r && isSplineOrCurve(*r) && singleSelection(items_) ? r : nullptr;
}

bool DocumentWindow::pointCommand(int key)
{
    if (editMode() != EditMode::Select || drag_.active())
        return false;
    switch (key) {
    case Qt::Key_A:
        return startAddingPoints();
    case Qt::Key_D:
        return deletePointUnderMouse();
    case Qt::Key_I:
        return insertPointAtMouse();
    default:
        return false;
    }
}

// Ctrl-A: the open spline's or curve's points become the chain tool's fixed
// points, the item stands aside until Enter or a Shift-click writes them back.
bool DocumentWindow::startAddingPoints()
{
    ItemRecord* item = soleSelectedShape();
    if (!item || item->body.shapeVariant != kinds::kOpen || item->pointList.size() < 2)
        return false;
    cancelPending();
    extending_ = item;
    const bool curve = item->body.kind == kinds::kCurve;
    tools_.continueChain(curve ? EditMode::AddCurvePoints : EditMode::AddSplinePoints, anchorsOf(*item),
        item->body.shapeVariant);
    item->body.inProgress = 1;
    repaintBoxes({ item });
    if (lastMouse_)
        tools_.move(documentPoint(*lastMouse_));
    refreshHandles();
    redrawBand();
    notePointCount();
    ToolOutcome help;
    help.page = help.onlyIfOn = curve ? kAddCurvePointsKeys : kAddSplinePointsKeys;
    requestPage(help);
    return true;
}

void DocumentWindow::finishAddingPoints(const ToolItemRequest& request)
{
    ItemRecord* item = extending_;
    extending_ = nullptr;
    item->body.inProgress = 0;
    tools_.choose(EditMode::Select);
    selectOnly(items_, item);
    const EditStep step = beginEditStep(items_, context_.screen());
    if (!step.made.empty()) {
        ItemRecord* copy = step.made.front();
        copy->body.shapeVariant = request.shape;
        replaceShapePoints(*copy, request.points, context_.screen());
        repaintBoxes({ item, copy });
        setModified(items_, true);
    }
    emit historyChanged();
    followSelection();
}

// Esc (or leaving the mode): the item comes back as it was.
void DocumentWindow::restoreExtendedItem()
{
    ItemRecord* item = extending_;
    extending_ = nullptr;
    if (!item)
        return;
    item->body.inProgress = 0;
    if (editMode() == EditMode::AddSplinePoints || editMode() == EditMode::AddCurvePoints)
        tools_.choose(EditMode::Select);
    eraseBand();
    selectOnly(items_, item);
    repaintBoxes({ item });
    followSelection();
}

// Ctrl-D over a point handle: the point goes; a two-point item goes whole,
// as an erase that can be undone.
bool DocumentWindow::deletePointUnderMouse()
{
    ItemRecord* item = soleSelectedShape();
    if (!item || !lastMouse_)
        return false;
    std::optional<std::size_t> index;
    for (const Handle& h : itemHandles(*item, true, viewOf(items_, tileX_, tileY_), handleStyle_))
        if (h.code < 0 && handleRect(h, handleStyle_).contains(*lastMouse_))
            index = std::size_t(handlecode::pointIndex(h.code));
    if (!index)
        return false;
    cancelPending();
    if (item->pointList.size() <= 2)
        return eraseSelection();
    return changeLifted(
        item, [this, i = *index](ItemRecord& copy) { removeShapePoint(copy, i, context_.screen()); });
}

bool DocumentWindow::insertPointAtMouse()
{
    ItemRecord* item = soleSelectedShape();
    if (!item || !lastMouse_)
        return false;
    const QPoint mouse(screenToDoc(lastMouse_->x(), tileX_), screenToDoc(lastMouse_->y(), tileY_));
    const std::optional<PointInsertion> where = pointInsertion(*item, mouse);
    if (!where)
        return false;
    cancelPending();
    return changeLifted(
        item, [this, at = *where](ItemRecord& copy) { insertShapePoint(copy, at, context_.screen()); });
}

// Lifts the selected item as one step and changes its copy.
bool DocumentWindow::changeLifted(ItemRecord* item, const std::function<void(ItemRecord&)>& change)
{
    const EditStep step = beginEditStep(items_, context_.screen());
    if (step.made.empty())
        return false;
    change(*step.made.front());
    repaintBoxes({ item, step.made.front() });
    setModified(items_, true);
    emit historyChanged();
    followSelection();
    return true;
}
