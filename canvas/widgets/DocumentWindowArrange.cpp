// Moving the selection by the keyboard and the Align and Distribute commands:
// each is one undoable step (a run of presses of one arrow key counts as one)
// and repaints only where the moved items were and are.
#include "canvas/widgets/DocumentWindow.h"

#include "canvas/EditorContext.h"
#include "canvas/ItemGeometry.h"
#include "model/History.h"
#include "model/ItemRecord.h"
#include "model/MoveItem.h"
#include "render/ScenePainter.h"

#include <algorithm>
#include <unordered_map>

namespace {

// One pixel per arrow press; with Shift held, 67 gives ten.
constexpr int kNudgePixels = 1;
constexpr int kShiftNudgePixels = 10;

// Grows the area to cover the record's normalised paint box, or starts the area from that box when
// it is still empty.
void include(std::optional<PaintRect>& area, const ItemRecord& r, const ScreenMetrics& screen)
{
    const PaintRect box = paintBox(r, screen).normalised();
    if (area)
        area->include(box);
    else
        area = box;
}

} // namespace

// Works only in Select mode with no drag, held handle or area selection, and only for the four
// arrow keys. Repeated presses of one key share the edit step begun by the first press; any other
// case begins a fresh step.
bool DocumentWindow::nudge(int key, Qt::KeyboardModifiers modifiers)
{
    if (editMode() != EditMode::Select || drag_.active() || heldHandle_ || areaSelecting_)
        return false;
    const int step = modifiers & Qt::ShiftModifier ? kShiftNudgePixels : kNudgePixels;
    QPoint by;
    switch (key) {
    case Qt::Key_Left:
        by = { -step, 0 };
        break;
    case Qt::Key_Right:
        by = { step, 0 };
        break;
    case Qt::Key_Up:
        by = { 0, -step };
        break;
    case Qt::Key_Down:
        by = { 0, step };
        break;
    default:
        return false;
    }
    const auto stillSelected = [](const ItemRecord* r) { return r->body.selected && !r->body.hidden; };
    // A run continues only for the same key, while the history revision is unchanged and every
    // lifted copy is still selected and visible. For example, Left pressed three times moves the
    // copies three pixels in one undo step, and a following Right begins a new step.
    const bool continues = nudgeRun_ && nudgeRun_->key == key && nudgeRun_->revision == items_.revision
        && std::all_of(nudgeRun_->copies.begin(), nudgeRun_->copies.end(), stillSelected);
    if (!continues) {
        nudgeRun_.reset();
        const EditStep lifted = beginEditStep(items_, context_.screen());
        // An empty step means nothing was lifted, so the key is left unhandled and no run is
        // recorded.
        if (lifted.empty())
            return false;
        // The revision read after the step is begun is the one that later presses must still find.
        nudgeRun_ = NudgeRun { key, lifted.made, items_.revision };
        emit historyChanged();
    }
    const ScreenMetrics& screen = context_.screen();
    std::optional<PaintRect> area;
    // Each copy's box is taken before and after the move, so the repaint clears the old place and
    // draws the new one.
    for (ItemRecord* r : nudgeRun_->copies) {
        include(area, *r, screen);
        moveItemBy(*r, by.x(), by.y(), screen);
        refreshItemGeometry(*r, screen);
        include(area, *r, screen);
    }
    setModified(items_, true);
    if (area)
        repaintUnitArea(*area);
    refreshHandles();
    emit selectionChanged();
    return true;
}

bool DocumentWindow::alignSelection(Alignment how)
{
    // Align needs at least two units and distribute at least three, as passed to arrange.
    return arrange(2, [how](const std::vector<UnitBox>& boxes) { return alignOffsets(boxes, how); });
}

bool DocumentWindow::distributeSelection(Qt::Orientation along)
{
    return arrange(3, [along](const std::vector<UnitBox>& boxes) { return distributeOffsets(boxes, along); });
}

// Ends any editing first, then collects the selection units and gives their boxes, in unit order,
// to offsetsOf. moveUnits pairs the returned offsets with the units by index.
bool DocumentWindow::arrange(
    std::size_t fewestUnits, const std::function<std::vector<QPoint>(const std::vector<UnitBox>&)>& offsetsOf)
{
    endEditing();
    const std::vector<SelectionUnit> units = selectionUnits(items_, context_.screen());
    if (units.size() < fewestUnits)
        return false;
    std::vector<UnitBox> boxes;
    for (const SelectionUnit& u : units)
        boxes.push_back(u.box);
    return moveUnits(units, offsetsOf(boxes));
}

// Lifts the selection as one step and moves each unit's copies by its
// offset; nothing is recorded when no unit moves.
bool DocumentWindow::moveUnits(const std::vector<SelectionUnit>& units, const std::vector<QPoint>& offsets)
{
    // Every record of a unit maps to that unit's offset, so the copies below can be matched
    // through the records they supersede.
    std::unordered_map<const ItemRecord*, QPoint> offsetOf;
    for (std::size_t i = 0; i < units.size(); ++i)
        for (const ItemRecord* r : units[i].records)
            offsetOf[r] = offsets[i];
    // Checked before beginEditStep, so an all-zero result records no undo step.
    if (std::all_of(offsets.begin(), offsets.end(), [](QPoint p) { return p.isNull(); }))
        return false;
    const ScreenMetrics& screen = context_.screen();
    const EditStep step = beginEditStep(items_, screen);
    std::optional<PaintRect> area;
    // made[i] is the copy that replaces superseded[i]. Copies with no entry in the map, or with a
    // zero offset, stay in place but are still part of the repaint area.
    for (std::size_t i = 0; i < step.made.size(); ++i) {
        ItemRecord& copy = *step.made[i];
        include(area, copy, screen);
        const auto found = offsetOf.find(step.superseded[i]);
        if (found != offsetOf.end() && !found->second.isNull()) {
            moveItemBy(copy, found->second.x(), found->second.y(), screen);
            refreshItemGeometry(copy, screen);
        }
        include(area, copy, screen);
    }
    setModified(items_, true);
    if (area)
        repaintUnitArea(*area);
    emit historyChanged();
    followSelection();
    return true;
}
