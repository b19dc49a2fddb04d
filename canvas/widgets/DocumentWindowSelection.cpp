// Selection and direct manipulation with the pointer: a click picks the item
// nearest its outline, Ctrl-drag selects the items in a rectangle, and a
// dragged handle moves, reshapes or turns the selection as one undoable step.
#include "canvas/widgets/DocumentWindow.h"

#include "base/Rounding.h"
#include "canvas/EditorContext.h"
#include "canvas/HoverCursor.h"
#include "canvas/PickItem.h"
#include "canvas/widgets/CanvasImage.h"
#include "canvas/widgets/SelectionOverlay.h"
#include "model/DrawingHeader.h"
#include "model/History.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "render/SceneSnapshot.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

DeviceMapping viewOf(const ItemList& items, std::int32_t tileX, std::int32_t tileY)
{
    const double zoom = zoomOf(items) > 0 ? zoomOf(items) : 1.0;
    return { zoom, zoom, -tileX, -tileY };
}

} // namespace

QPoint DocumentWindow::dragPoint(QPoint bitmapPoint) const
{
    const QPoint doc(screenToDoc(bitmapPoint.x(), tileX_), screenToDoc(bitmapPoint.y(), tileY_));
    return snapHook_ ? snapHook_(doc) : doc;
}

void DocumentWindow::selectPress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    refreshHandles();
    const QPoint at = event->position().toPoint();
    selectDown_ = at;
    heldHandle_.reset();
    if (event->modifiers() & Qt::ControlModifier) {
        areaSelecting_ = true;
        // Shift pressed with the button counts for the whole drag, even if
        // a move event arrives without it.
        areaPartial_ = event->modifiers() & Qt::ShiftModifier;
        selectArea_ = QRect();
        if (!(event->modifiers() & Qt::ShiftModifier))
            selectOnly(items_, nullptr);
        refreshHandles();
        return;
    }
    if (const std::optional<HandleHit> hit = hitHandle(items_, at, viewOf(items_, tileX_, tileY_), handleStyle_))
        heldHandle_ = dragFor(items_, *hit);
}

// The selection is lifted only when the held handle really moves, so that a
// click on a handle leaves no empty step in the history.
void DocumentWindow::liftForDrag()
{
    const std::int32_t heldStep = heldHandle_->item->body.stepNumber;
    const EditStep step = beginEditStep(items_, context_.screen());
    HandleHit hit = *heldHandle_;
    hit.item = nullptr;
    for (ItemRecord* copy : step.made)
        if (copy->body.replacesStep == heldStep)
            hit.item = copy;
    beginDrag(hit, dragPoint(selectDown_));
    emit historyChanged();
}

void DocumentWindow::selectMove(QMouseEvent* event)
{
    if (editMode() != EditMode::Select)
        return;
    const QPoint at = event->position().toPoint();
    const bool buttonDown = event->buttons() & Qt::LeftButton;
    if (areaSelecting_ && buttonDown) {
        selectArea_ = QRect(selectDown_, at).normalized();
        const QRect units(QPoint(screenToDoc(selectArea_.left(), tileX_), screenToDoc(selectArea_.top(), tileY_)),
            QPoint(screenToDoc(selectArea_.right(), tileX_), screenToDoc(selectArea_.bottom(), tileY_)));
        selectInRect(items_, units, areaPartial_ || (event->modifiers() & Qt::ShiftModifier), context_.screen());
        refreshHandles();
        return;
    }
    if (heldHandle_ && buttonDown) {
        if (!drag_.active()) {
            if (at == selectDown_)
                return;
            liftForDrag();
        }
        repaintUnitArea(drag_.update(dragPoint(at), context_.screen()));
        refreshHandles();
        return;
    }
    canvasImage_->setCursor(hoverCursor(items_, hitHandle(items_, at, viewOf(items_, tileX_, tileY_), handleStyle_)));
}

void DocumentWindow::selectRelease(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (areaSelecting_) {
        areaSelecting_ = false;
        selectArea_ = QRect();
        followSelection();
        return;
    }
    if (drag_.active()) {
        selectMove(event);
        endDrag();
        heldHandle_.reset();
        setModified(items_, true);
        emit historyChanged();
        followSelection();
        return;
    }
    heldHandle_.reset();
    const QPoint at = event->position().toPoint();
    const QPoint click(screenToDoc(at.x(), tileX_), screenToDoc(at.y(), tileY_));
    pickItem(items_, click, event->modifiers() & Qt::ShiftModifier, zoomOf(items_) > 0 ? zoomOf(items_) : 1.0,
        context_.screen());
    followSelection();
}

void DocumentWindow::followSelection()
{
    refreshHandles();
    emit selectionChanged();
    emit pageRequested(selectionPage(items_));
}

void DocumentWindow::refreshHandles()
{
    if (!canvasImage_)
        return;
    if (!overlay_) {
        overlay_ = new SelectionOverlay(canvasImage_, [this] { return selectionMarks(); }, handleStyle_);
        connect(this, &DocumentWindow::selectionChanged, overlay_, &SelectionOverlay::refresh);
        connect(this, &DocumentWindow::canvasRepainted, overlay_, &SelectionOverlay::refreshAll);
    }
    overlay_->refresh();
}

// The handles of the selected items, the area frame and the direction guide.
// While a drag runs its items are the selection, which spares every paint
// of the overlay a walk of the whole drawing.
SelectionOverlay::Marks DocumentWindow::selectionMarks() const
{
    SelectionOverlay::Marks marks;
    marks.area = selectArea_;
    if (editMode() != EditMode::Select && editMode() != EditMode::PlacingPaste)
        return marks;
    marks.guide = directionGuide();
    std::vector<const ItemRecord*> shown;
    const auto take = [&shown](const ItemRecord& r) {
        const ItemBody& b = r.body;
        if (b.recordClass == kinds::kClassItem && kinds::isDrawable(b.kind) && b.selected && !b.hidden
            && !b.inProgress)
            shown.push_back(&r);
    };
    if (drag_.active()) {
        for (const ItemRecord* r : drag_.items())
            take(*r);
    } else {
        for (const ItemRecord& r : items_)
            take(r);
    }
    const auto notFrame = [](const ItemRecord* r) { return r->body.kind != kinds::kGroupFrame; };
    const bool single = std::count_if(shown.begin(), shown.end(), notFrame) == 1;
    const DeviceMapping view = viewOf(items_, tileX_, tileY_);
    for (const ItemRecord* item : shown) {
        const ItemRecord& r = *item;
        const ItemBody& b = r.body;
        const std::vector<Handle> handles = itemHandles(r, single, view, handleStyle_);
        QPoint centre;
        bool hasCentre = false;
        for (const Handle& h : handles) {
            if (h.code == handlecode::kCentre
                || (h.code == handlecode::kMiddle && b.kind != kinds::kPie && b.kind != kinds::kArc)) {
                centre = h.at;
                hasCentre = true;
            }
            if ((h.code == handlecode::kRotate || h.code == handlecode::kGroupRotate) && hasCentre)
                marks.dotLines.emplace_back(centre, h.at);
        }
        marks.handles.insert(marks.handles.end(), handles.begin(), handles.end());
    }
    return marks;
}

void DocumentWindow::beginDrag(const HandleHit& hit, QPoint down)
{
    drag_.begin(items_, hit, down);
    // Nothing joins or leaves the drawing until the drag ends.
    dragScene_ = std::make_unique<SceneSnapshot>(items_, context_.screen());
}

void DocumentWindow::endDrag()
{
    drag_.end();
    dragScene_.reset();
}

// While a line's or text's end is dragged and it keeps a preset direction,
// a guide through its other end shows the direction the end can move along.
QLine DocumentWindow::directionGuide() const
{
    const ItemRecord* item = drag_.active() ? drag_.heldItem() : nullptr;
    const int code = drag_.code();
    if (!item || (code != handlecode::kFirst && code != handlecode::kSecond))
        return {};
    const ItemBody& b = item->body;
    const double preset = b.kind == kinds::kLine ? b.direction : b.kind == kinds::kText ? b.presetTextAngle : -1.0;
    if (preset < 0)
        return {};
    const QPoint other = code == handlecode::kFirst ? QPoint(b.x2, b.y2) : QPoint(b.x1, b.y1);
    const QPoint o(docToScreen(other.x(), tileX_), docToScreen(other.y(), tileY_));
    const double t = preset * std::numbers::pi / 180.0;
    const int reach = std::max(canvasImage_->width(), canvasImage_->height()) * 2;
    const QPoint d(roundEven(std::cos(t) * reach), -roundEven(std::sin(t) * reach));
    return QLine(o - d, o + d);
}

SelectionOverlay* DocumentWindow::selectionOverlay() const
{
    return overlay_;
}
