// The grid of the document window: the switches of the Grid, Anchors and
// Snap commands, the anchor strips beside the rulers (hover, drag, delete,
// Shift-click to insert), Reset, the options page's changes, and the snap of
// every point the tools enter and the handles drag.
#include "canvas/widgets/DocumentWindow.h"

#include "base/Rounding.h"
#include "base/UserPrompt.h"
#include "canvas/EditorContext.h"
#include "canvas/GridOptions.h"
#include "canvas/GridlineSetup.h"
#include "canvas/widgets/CanvasImage.h"
#include "canvas/widgets/DragHint.h"
#include "model/DrawingHeader.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"

#include <QScrollBar>

// Makes the top and left strips as children of the view panel, each with a callback that supplies
// its marks. Both start hidden until redrawAnchors shows them, and the press, move and release
// events are routed to the anchor handlers with the strip's side.
void DocumentWindow::createAnchorStrips()
{
    for (const bool top : { true, false }) {
        auto* strip = new AnchorStrip(top, [this, top] { return anchorMarks(top); }, viewPanel_);
        (top ? topStrip_ : leftStrip_) = strip;
        strip->hide();
        connect(strip, &AnchorStrip::pressed, this,
            [this, top](QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
                anchorPress(top, at, button, modifiers);
            });
        connect(strip, &AnchorStrip::moved, this, [this, top](QPoint at, Qt::MouseButtons) { anchorMove(top, at); });
        connect(strip, &AnchorStrip::released, this, [this, top](QPoint at, Qt::MouseButton) {
            anchorRelease(top, at);
        });
        // Leaving a strip drops a hover only; a drag in progress stays held.
        connect(strip, &AnchorStrip::left, this, [this] {
            if (anchor_.state == AnchorHold::State::Hover)
                clearAnchorHover();
        });
    }
    // Raised after the strips are created, so the hint stays above its siblings.
    dragHint_->raise();
    // The marks follow every repaint, layout and scroll of the canvas.
    connect(this, &DocumentWindow::canvasRepainted, this, &DocumentWindow::redrawAnchors);
    connect(scrollBarX_, &QScrollBar::valueChanged, this, &DocumentWindow::redrawAnchors);
    connect(scrollBarY_, &QScrollBar::valueChanged, this, &DocumentWindow::redrawAnchors);
    // Points the tools enter and the handles drag are snapped against the current items.
    setSnapHook([this](QPoint p) { return snapPoint(items_, p); });
}

// For the given axis, both the grid switch and the anchors switch must be on, and the drawing must
// have a header and a live grid item.
bool DocumentWindow::anchorsShown(bool top) const
{
    const HeaderBody* h = header();
    return h && findLiveOfKind(items_, kinds::kGrid)
        && (top ? h->showGridX && h->showAnchorsX : h->showGridY && h->showAnchorsY);
}

void DocumentWindow::redrawAnchors()
{
    for (const bool top : { true, false }) {
        AnchorStrip* strip = anchorStrip(top);
        if (!strip)
            continue;
        strip->setVisible(anchorsShown(top));
        strip->update();
    }
}

// Each gridline that is not deleted becomes a mark at its zoomed, rounded position, shifted by the
// window origin minus the header's screen minimum. For example, zoom 2, position 50, origin 30 and
// minimum 10 give 120. The index counts deleted entries too, so it matches the list.
std::vector<AnchorStrip::Mark> DocumentWindow::anchorMarks(bool top) const
{
    std::vector<AnchorStrip::Mark> marks;
    const HeaderBody* h = header();
    const ItemRecord* grid = findLiveOfKind(items_, kinds::kGrid);
    if (!h || !grid || !anchorsShown(top))
        return marks;
    const std::vector<Gridline>& list = top ? grid->gridListX : grid->gridListY;
    const std::int64_t shift = std::int64_t(top ? originX_ : originY_) - (top ? h->screenMinX : h->screenMinY);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].deleted)
            continue;
        AnchorStrip::Mark m;
        m.index = static_cast<int>(i);
        m.at = addClamped(roundEven(h->zoom * positionOf(list[i], top)), shift);
        const bool held = anchor_.state != AnchorHold::State::None && anchor_.top == top && anchor_.index == m.index;
        m.highlighted = held;
        // While dragging, the held mark is drawn at the pointer instead of at its gridline.
        if (held && anchor_.state == AnchorHold::State::Drag)
            m.at = anchor_.at;
        // A mark that would start before the strip is neither drawn nor hit.
        if (m.at - AnchorStrip::kMarkSize / 2 >= 0)
            marks.push_back(m);
    }
    return marks;
}

// Inverts the mark placement: at 120, origin 30, minimum 10 and zoom 2 give (120 - 30 + 10) / 2 =
// 50. A zoom of zero or less counts as 1, and with no header the result is 0.
std::int32_t DocumentWindow::rulerPosition(bool top, int at) const
{
    const HeaderBody* h = header();
    if (!h)
        return 0;
    const double zoom = h->zoom > 0 ? h->zoom : 1.0;
    const std::int64_t origin = top ? originX_ : originY_;
    const std::int64_t canvasStart = top ? h->screenMinX : h->screenMinY;
    return roundEven(double(at - origin + canvasStart) / zoom);
}

// Clears any hover or drag, and resets the cursor and repaints on both strips.
void DocumentWindow::clearAnchorHover()
{
    anchor_ = AnchorHold();
    for (const bool top : { true, false })
        if (AnchorStrip* strip = anchorStrip(top)) {
            strip->unsetCursor();
            strip->update();
        }
}

// During a drag only the dragged strip follows the pointer, and moves over the other strip are
// ignored. Otherwise the hover goes to the first mark whose area contains the point.
void DocumentWindow::anchorMove(bool top, QPoint at)
{
    if (anchor_.state == AnchorHold::State::Drag) {
        if (anchor_.top == top) {
            anchor_.at = top ? at.x() : at.y();
            anchorStrip(top)->update();
        }
        return;
    }
    const AnchorHold before = anchor_;
    anchor_ = AnchorHold();
    AnchorStrip* strip = anchorStrip(top);
    if (anchorsShown(top))
        for (const AnchorStrip::Mark& m : anchorMarks(top))
            if (strip->anchorArea(m.at).contains(at)) {
                anchor_ = { AnchorHold::State::Hover, top, m.index, 0 };
                break;
            }
    if (anchor_.state == AnchorHold::State::Hover)
        strip->setCursor(top ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    else
        strip->unsetCursor();
    // Both strips repaint only when the hovered mark changed, since the highlight may move from
    // one strip to the other.
    if (before.state != anchor_.state || before.top != anchor_.top || before.index != anchor_.index) {
        topStrip_->update();
        leftStrip_->update();
    }
}

// A press on the hovered mark starts a drag from the press position. Elsewhere, only a Shift-press
// inserts a gridline at the ruler position under the pointer.
void DocumentWindow::anchorPress(bool top, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button != Qt::LeftButton || !anchorsShown(top))
        return;
    const int along = top ? at.x() : at.y();
    if (anchor_.state == AnchorHold::State::Hover && anchor_.top == top) {
        anchor_.state = AnchorHold::State::Drag;
        anchor_.at = along;
        anchorStrip(top)->update();
        return;
    }
    if (!(modifiers & Qt::ShiftModifier))
        return;
    if (insertGridline(items_, context_.screen(), top, rulerPosition(top, along)))
        afterGridEdit();
}

// A release always ends the hold. Only a drag on the same strip, with anchors still shown, moves
// the gridline; a refused move just repaints the strip to drop the highlight.
void DocumentWindow::anchorRelease(bool top, QPoint at)
{
    const AnchorHold held = anchor_;
    anchor_ = AnchorHold();
    if (held.state != AnchorHold::State::Drag || held.top != top || !anchorsShown(top)) {
        anchorStrip(top)->update();
        return;
    }
    const int along = top ? at.x() : at.y();
    if (moveGridline(items_, context_.screen(), top, held.index, rulerPosition(top, along)))
        afterGridEdit();
    else
        anchorStrip(top)->update();
}

// Returns true whenever a mark was hovered, even when deleteGridline refuses, so the key counts as
// handled.
bool DocumentWindow::deleteHoveredGridline()
{
    if (anchor_.state != AnchorHold::State::Hover || !anchorsShown(anchor_.top))
        return false;
    const AnchorHold held = anchor_;
    clearAnchorHover();
    if (deleteGridline(items_, context_.screen(), held.top, held.index))
        afterGridEdit();
    return true;
}

// Shared tail of every grid edit: it marks the drawing modified, repaints the canvas, handles and
// strips, and signals history and selection.
void DocumentWindow::afterGridEdit()
{
    setModified(items_, true);
    repaintCanvas();
    refreshHandles();
    redrawAnchors();
    emit historyChanged();
    emit selectionChanged();
}

void DocumentWindow::refreshGridAfter(const std::vector<ItemRecord*>& toggled)
{
    // The first grid item found is enough for one hover reset and one repaint.
    for (const ItemRecord* r : toggled)
        if (r->body.kind == kinds::kGrid) {
            // The anchor held may belong to gridlines that are gone.
            clearAnchorHover();
            repaintCanvas();
            return;
        }
}

// The grid switch changes the canvas and handles; the anchors switch redraws only the strips; the
// snap switch redraws nothing.
void DocumentWindow::setGrid(GridChoice choice)
{
    HeaderBody* h = header();
    if (!h)
        return;
    setSwitches(h->showGridX, h->showGridY, choice);
    clearAnchorHover();
    repaintCanvas();
    refreshHandles();
    emit gridStateChanged();
}

void DocumentWindow::setAnchors(GridChoice choice)
{
    HeaderBody* h = header();
    if (!h)
        return;
    setSwitches(h->showAnchorsX, h->showAnchorsY, choice);
    clearAnchorHover();
    redrawAnchors();
    emit gridStateChanged();
}

void DocumentWindow::setSnap(GridChoice choice)
{
    HeaderBody* h = header();
    if (!h)
        return;
    setSwitches(h->snapX, h->snapY, choice);
    emit gridStateChanged();
}

void DocumentWindow::resetGrid(GridChoice directions)
{
    if (context_.prompt().ask(UserPrompt::Kind::Confirmation,
            QStringLiteral("Make the distances between the gridlines equal?\n"
                           "(Use 'Tools|Grid|Customize...' to set the default distance)."),
            UserPrompt::Buttons::YesNo)
        != UserPrompt::Answer::Yes)
        return;
    // Only axes whose anchors are shown are reset. With both directions asked and only the top
    // strip shown, X alone is reset.
    const GridChoice shown = choiceOf(coversX(directions) && anchorsShown(true),
        coversY(directions) && anchorsShown(false));
    if (!resetGridlines(items_, context_.screen(), shown))
        return;
    clearAnchorHover();
    afterGridEdit();
}

void DocumentWindow::applyGridOptions(const defaults_t& options)
{
    HeaderBody* h = header();
    if (!h)
        return;
    // Writes the options into the header; when nothing changed, no gridline is rebuilt and nothing
    // is redrawn.
    const GridOptionsChange change = writeGridOptions(options, *h);
    if (!change.any)
        return;
    // Gridlines the user moved stay where they are unless their distance changed.
    rebuildGridlines(items_, context_.screen(), change.densities);
    clearAnchorHover();
    setModified(items_, true);
    // The view is laid out again before afterGridEdit repaints, and the rulers are redrawn after.
    layoutView();
    afterGridEdit();
    redrawRulers();
    emit gridStateChanged();
}
