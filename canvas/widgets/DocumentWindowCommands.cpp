// The commands on whole selected items: the clipboard with the placing of
// pasted items, inserting a drawing file, groups and the stacking order.
#include "canvas/widgets/DocumentWindow.h"

#include "canvas/EditorContext.h"
#include "canvas/ItemGeometry.h"
#include "canvas/NotingPrompt.h"
#include "model/Clipboard.h"
#include "model/DrawingFile.h"
#include "model/Grouping.h"
#include "model/History.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "model/SelectionSummary.h"
#include "model/Stacking.h"
#include "render/ScenePainter.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>

void DocumentWindow::copySelection()
{
    endEditing();
    ::copySelection(items_, context_.clipboard(), context_.screen());
}

bool DocumentWindow::pasteClipboard()
{
    cancelPending();
    // Cleared first, so that everything after the last record now is the
    // paste's and Esc can take it out again whole.
    clearRedoSteps(items_);
    ItemRecord* before = items_.last;
    const bool wasModified = isModified();
    return startPlacing(::pasteClipboard(items_, context_.clipboard(), context_.screen()), before, wasModified);
}

// The file is read before anything else happens, so that one that cannot be
// read leaves the clipboard and the drawing's history as they were.
bool DocumentWindow::insertDrawingFile(const QString& path)
{
    endEditing();
    NotingPrompt prompt(context_.prompt());
    ItemList read;
    QString error;
    if (!readDrawing(path, read, context_.screen(), prompt, &error)) {
        if (!prompt.asked)
            context_.prompt().ask(UserPrompt::Kind::Error,
                QStringLiteral("Cannot open the file \"%1\".\n%2").arg(QDir::toNativeSeparators(path), error),
                UserPrompt::Buttons::Ok);
        return false;
    }
    context_.clipboard() = std::move(read);
    return pasteClipboard();
}

bool DocumentWindow::startPlacing(const EditStep& pasted, ItemRecord* before, bool wasModified)
{
    if (pasted.empty())
        return false;
    for (ItemRecord* r : pasted.made)
        refreshItemGeometry(*r, context_.screen());
    placement_ = Placement { before, wasModified };
    tools_.choose(EditMode::PlacingPaste);
    const SelectionCentre centre = selectionCentre(items_);
    beginDrag(HandleHit { nullptr, handlecode::kCentre, EditMode::DragItem }, QPoint(centre.x, centre.y));
    repaintBoxes(pasted.made);
    emit historyChanged();
    followSelection();
    return true;
}

// The pasted items' common centre follows the mouse.
void DocumentWindow::placingMove(QPoint at)
{
    if (!drag_.active())
        return;
    repaintUnitArea(drag_.update(dragPoint(at), context_.screen()));
    refreshHandles();
}

void DocumentWindow::placingPress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    placingMove(event->position().toPoint());
    endPlacing();
    swallowRelease_ = true;
    followSelection();
}

// The pasted items stay where they are.
void DocumentWindow::endPlacing()
{
    if (!placement_)
        return;
    placement_.reset();
    endDrag();
    if (editMode() == EditMode::PlacingPaste)
        tools_.choose(EditMode::Select);
    refreshHandles();
}

// Esc while placing: everything the paste added goes again, and the drawing
// is as modified as it was before.
void DocumentWindow::removePasted()
{
    const Placement placement = *placement_;
    endPlacing();
    ItemRecord* r = placement.before ? placement.before->next : items_.first;
    PaintRect area;
    bool any = false;
    while (r) {
        ItemRecord* next = r->next;
        if (kinds::isDrawable(r->body.kind)) {
            const PaintRect box = paintBox(*r, context_.screen()).normalised();
            if (any)
                area.include(box);
            else
                area = box;
            any = true;
        }
        freeItem(items_, r);
        r = next;
    }
    setModified(items_, placement.wasModified);
    if (any)
        repaintUnitArea(area);
    emit historyChanged();
    followSelection();
}

bool DocumentWindow::joinItems()
{
    endEditing();
    return afterSelectionCommand(::joinItems(items_, context_.screen()), false);
}

bool DocumentWindow::splitGroup()
{
    endEditing();
    return afterSelectionCommand(::splitGroup(items_, context_.screen()), false);
}

bool DocumentWindow::placeBehind()
{
    endEditing();
    return afterSelectionCommand(::placeBehind(items_, context_.screen()), true);
}

bool DocumentWindow::placeOnTop()
{
    endEditing();
    return afterSelectionCommand(::placeOnTop(items_, context_.screen()), true);
}

bool DocumentWindow::afterSelectionCommand(const EditStep& step, bool repaint)
{
    if (step.empty())
        return false;
    if (repaint)
        repaintBoxes(step.made);
    setModified(items_, true);
    emit historyChanged();
    followSelection();
    return true;
}
