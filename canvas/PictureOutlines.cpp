/*
 * Keeps the picture dialog's clip outlines as records in a list of their own, using the drawing's
 * history calls so that adding, moving a mark and erasing can be undone. Outlines are added held
 * to the picture's bounds and picked by distance to their edge. They are reshaped through marks:
 * markAt finds a mark of the selected outline, placeMark computes the new shape, and moveMark
 * applies it to a copy made by an edit step. Selection is a flag on the records, read from the
 * first live flagged one, and undo and redo clear it. live() lists what insertion turns into
 * clips.
 */
#include "canvas/PictureOutlines.h"

#include "base/Rounding.h"
#include "model/ActionRecorder.h"
#include "model/History.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "render/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool isLiveOutline(const ItemRecord& r)
{
    // Superseded outlines are hidden and erased ones change kind, so only current outlines pass.
    return !r.body.hidden && (r.body.kind == kinds::kClipBitmap || r.body.kind == kinds::kRoundClipOutline);
}

QPoint heldTo(QPoint p, QSize bounds)
{
    // Clamps into 0..width and 0..height, edges included; a negative size holds to 0.
    return { std::clamp(p.x(), 0, std::max(0, bounds.width())), std::clamp(p.y(), 0, std::max(0, bounds.height())) };
}

// The box from the points: corners ordered for a rectangle, centre +- radius for a circle.
void setBox(ItemRecord& r)
{
    ItemBody& b = r.body;
    if (PictureOutlines::isRound(r)) {
        const int radius = PictureOutlines::radiusOf(r);
        b.minX = addClamped(b.x1, -radius);
        b.maxX = addClamped(b.x1, radius);
        b.minY = addClamped(b.y1, -radius);
        b.maxY = addClamped(b.y1, radius);
        return;
    }
    // The rectangle's points are rewritten in order too, so after a drag past the opposite edge
    // x1,y1 is again the top-left.
    const int left = std::min(b.x1, b.x2), right = std::max(b.x1, b.x2);
    const int top = std::min(b.y1, b.y2), bottom = std::max(b.y1, b.y2);
    b.x1 = b.minX = left;
    b.x2 = b.maxX = right;
    b.y1 = b.minY = top;
    b.y2 = b.maxY = bottom;
}

bool hasSize(const ItemRecord& r)
{
    const ItemBody& b = r.body;
    // A circle needs a rounded radius of at least 1, a rectangle different corners on both axes.
    return PictureOutlines::isRound(r) ? PictureOutlines::radiusOf(r) >= 1 : b.x1 != b.x2 && b.y1 != b.y2;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    // The projection clamped to 0..1 gives the nearest point on the segment; a zero-length segment
    // measures to a.
    double t = len2 > 0 ? QPointF::dotProduct(p - a, ab) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (a + ab * t);
    return std::hypot(d.x(), d.y());
}

double edgeDistance(const ItemRecord& r, QPointF at)
{
    const ItemBody& b = r.body;
    // How far the point lies off the rim, inside or out; at the centre this is the full radius.
    if (PictureOutlines::isRound(r))
        return std::fabs(std::hypot(at.x() - b.x1, at.y() - b.y1) - PictureOutlines::radiusOf(r));
    // Rectangles measure to the nearest of their box's four sides.
    const QPointF tl(b.minX, b.minY), tr(b.maxX, b.minY), br(b.maxX, b.maxY), bl(b.minX, b.maxY);
    return std::min({ distanceToSegment(at, tl, tr), distanceToSegment(at, tr, br), distanceToSegment(at, br, bl),
        distanceToSegment(at, bl, tl) });
}

} // namespace

bool PictureOutlines::isRound(const ItemRecord& outline)
{
    return outline.body.kind == kinds::kRoundClipOutline;
}

int PictureOutlines::radiusOf(const ItemRecord& outline)
{
    const ItemBody& b = outline.body;
    return roundEven(distanceOf(QPoint(b.x1, b.y1), QPoint(b.x2, b.y2)));
}

ItemRecord* PictureOutlines::addRectangle(QPoint corner, QPoint opposite, QSize bounds)
{
    // Both points are held first, so a drag beyond a side can collapse: (-5,10) to (-20,40) both
    // hold to x 0 and give null.
    const QPoint a = heldTo(corner, bounds), b = heldTo(opposite, bounds);
    if (a.x() == b.x() || a.y() == b.y())
        return nullptr;
    ItemRecord* r = addNewItem(list_, kinds::kClipBitmap);
    r->body.x1 = a.x();
    r->body.y1 = a.y();
    r->body.x2 = b.x();
    r->body.y2 = b.y();
    setBox(*r);
    select(r);
    return r;
}

ItemRecord* PictureOutlines::addRound(QPoint centre, QPoint rim, QSize bounds)
{
    // Only the centre is held; the rim point, and so the radius, are taken as given.
    const QPoint c = heldTo(centre, bounds);
    if (roundEven(distanceOf(c, rim)) < 1)
        return nullptr;
    ItemRecord* r = addNewItem(list_, kinds::kRoundClipOutline);
    r->body.x1 = c.x();
    r->body.y1 = c.y();
    r->body.x2 = rim.x();
    r->body.y2 = rim.y();
    setBox(*r);
    select(r);
    return r;
}

ItemRecord* PictureOutlines::addInitial(bool round, QPoint first, QPoint second, QSize bounds)
{
    ItemRecord* r = round ? addRound(first, second, bounds) : addRectangle(first, second, bounds);
    if (r)
        r->body.historyState = history::kBase;
    return r;
}

ItemRecord* PictureOutlines::outlineAt(QPointF at, double tolerance) const
{
    ItemRecord* best = nullptr;
    double bestDistance = std::numeric_limits<double>::max();
    for (ItemRecord& r : list_) {
        if (!isLiveOutline(r))
            continue;
        const double d = edgeDistance(r, at);
        // Using <= lets a later outline at equal distance replace an earlier one.
        if (d <= tolerance && d <= bestDistance) {
            best = &r;
            bestDistance = d;
        }
    }
    return best;
}

void PictureOutlines::select(ItemRecord* outline)
{
    // Every record, hidden ones included, gets 255 or 0, so at most one stays flagged.
    for (ItemRecord& r : list_)
        r.body.selected = &r == outline ? 255 : 0;
}

void PictureOutlines::selectLast()
{
    ItemRecord* last = nullptr;
    for (ItemRecord& r : list_)
        if (isLiveOutline(r))
            last = &r;
    select(last);
}

ItemRecord* PictureOutlines::selected() const
{
    // A flagged hidden record does not count.
    for (ItemRecord& r : list_)
        if (isLiveOutline(r) && r.body.selected)
            return &r;
    return nullptr;
}

std::vector<PictureOutlines::MarkAt> PictureOutlines::marks(const ItemRecord& outline)
{
    const ItemBody& b = outline.body;
    // A circle's marks are its centre and four rim points at the radius; a rectangle's its centre,
    // corners and side middles.
    if (isRound(outline)) {
        const int r = radiusOf(outline);
        const QPoint c(b.x1, b.y1);
        return { { Centre, c }, { Top, c + QPoint(0, -r) }, { Right, c + QPoint(r, 0) }, { Bottom, c + QPoint(0, r) },
            { Left, c + QPoint(-r, 0) } };
    }
    // Middles truncate: a box from 0 to 5 has its middle at 2.
    const int midX = (b.minX + b.maxX) / 2, midY = (b.minY + b.maxY) / 2;
    return { { Centre, { midX, midY } }, { TopLeft, { b.minX, b.minY } }, { TopRight, { b.maxX, b.minY } },
        { BottomRight, { b.maxX, b.maxY } }, { BottomLeft, { b.minX, b.maxY } }, { Top, { midX, b.minY } },
        { Right, { b.maxX, midY } }, { Bottom, { midX, b.maxY } }, { Left, { b.minX, midY } } };
}

std::optional<PictureOutlines::Mark> PictureOutlines::markAt(QPointF at, double tolerance) const
{
    const ItemRecord* outline = selected();
    if (!outline)
        return std::nullopt;
    // The corners and sides win over the centre of a small outline.
    std::vector<MarkAt> all = marks(*outline);
    // Moves Centre from first to last, so it is tried after every corner and side.
    std::rotate(all.begin(), all.begin() + 1, all.end());
    // Each mark is hit within a square of half-side `tolerance`; the first in order wins.
    for (const MarkAt& m : all)
        if (std::fabs(at.x() - m.at.x()) <= tolerance && std::fabs(at.y() - m.at.y()) <= tolerance)
            return m.mark;
    return std::nullopt;
}

void PictureOutlines::placeMark(ItemRecord& outline, Mark mark, QPoint to, QSize bounds)
{
    ItemBody& b = outline.body;
    if (isRound(outline)) {
        // Moving the centre shifts the rim by the same offset, keeping the radius; the rim may end
        // outside the picture.
        if (mark == Centre) {
            const QPoint c = heldTo(to, bounds);
            b.x2 = addClamped(b.x2, std::int64_t(c.x()) - b.x1);
            b.y2 = addClamped(b.y2, std::int64_t(c.y()) - b.y1);
            b.x1 = c.x();
            b.y1 = c.y();
        } else {
            // Any other mark puts the rim at `to`, unheld, so the radius becomes the distance from
            // the centre to the drag point.
            b.x2 = to.x();
            b.y2 = to.y();
        }
        setBox(outline);
        return;
    }
    const QPoint p = heldTo(to, bounds);
    int left = b.minX, top = b.minY, right = b.maxX, bottom = b.maxY;
    switch (mark) {
    case Centre: {
        // The whole outline moves, kept inside the picture.
        const int w = right - left, h = bottom - top;
        // The box keeps its size inside the picture: width 100 in a picture 400 wide, dragged to x
        // 390, gets left 300; a box wider than the picture goes to 0.
        left = std::clamp(p.x() - w / 2, 0, std::max(0, bounds.width() - w));
        top = std::clamp(p.y() - h / 2, 0, std::max(0, bounds.height() - h));
        right = left + w;
        bottom = top + h;
        break;
    }
    case TopLeft:
        left = p.x(), top = p.y();
        break;
    case TopRight:
        right = p.x(), top = p.y();
        break;
    case BottomRight:
        right = p.x(), bottom = p.y();
        break;
    case BottomLeft:
        left = p.x(), bottom = p.y();
        break;
    case Top:
        top = p.y();
        break;
    case Right:
        right = p.x();
        break;
    case Bottom:
        bottom = p.y();
        break;
    case Left:
        left = p.x();
        break;
    }
    // Edges may cross here, as when Left is dragged past the right side; setBox puts them back in
    // order.
    b.x1 = left;
    b.y1 = top;
    b.x2 = right;
    b.y2 = bottom;
    setBox(outline);
}

bool PictureOutlines::moveMark(Mark mark, QPoint to, QSize bounds)
{
    ItemRecord* outline = selected();
    if (!outline)
        return false;
    // A trial on a copy finds a collapsed shape or no change before any step is recorded.
    ItemRecord moved;
    moved.body = outline->body;
    placeMark(moved, mark, to, bounds);
    const ItemBody& now = outline->body;
    if (!hasSize(moved)
        || (moved.body.x1 == now.x1 && moved.body.y1 == now.y1 && moved.body.x2 == now.x2 && moved.body.y2 == now.y2))
        return false;
    // The outline is selected alone right before beginEditStep; the step's first made record then
    // takes the move and the selection.
    select(outline);
    const EditStep step = beginEditStep(list_, {});
    if (step.made.empty())
        return false;
    ItemRecord* copy = step.made.front();
    placeMark(*copy, mark, to, bounds);
    select(copy);
    return true;
}

bool PictureOutlines::eraseSelected()
{
    ItemRecord* outline = selected();
    if (!outline)
        return false;
    ActionRecorder action(list_, {});
    // The outline is superseded by a marker record whose kind becomes kDropped, so it no longer
    // counts as live.
    ItemRecord* marker = action.supersede(*outline);
    marker->body.kind = kinds::kDropped;
    select(nullptr);
    return true;
}

bool PictureOutlines::canUndo() const
{
    return historyAvailability(list_).canUndo;
}

bool PictureOutlines::canRedo() const
{
    return historyAvailability(list_).canRedo;
}

bool PictureOutlines::undo()
{
    const bool done = !undoStep(list_).empty();
    // Undo may hide the selected record, so the selection is cleared.
    select(nullptr);
    return done;
}

bool PictureOutlines::redo()
{
    // Redo likewise leaves nothing selected.
    const bool done = !redoStep(list_).empty();
    select(nullptr);
    return done;
}

std::vector<const ItemRecord*> PictureOutlines::live() const
{
    std::vector<const ItemRecord*> out;
    for (const ItemRecord& r : list_)
        if (isLiveOutline(r))
            out.push_back(&r);
    return out;
}

const ItemRecord* PictureOutlines::lastLive() const
{
    // The last live outline in list order, the latest added or changed.
    const std::vector<const ItemRecord*> all = live();
    return all.empty() ? nullptr : all.back();
}

int PictureOutlines::liveRectangles() const
{
    const std::vector<const ItemRecord*> all = live();
    // Counts the live rectangles; liveRounds counts the circles.
    return int(std::count_if(all.begin(), all.end(), [](const ItemRecord* r) { return !isRound(*r); }));
}

int PictureOutlines::liveRounds() const
{
    const std::vector<const ItemRecord*> all = live();
    return int(std::count_if(all.begin(), all.end(), [](const ItemRecord* r) { return isRound(*r); }));
}
