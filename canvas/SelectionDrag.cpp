/*
 * Recomputes every selected item during a handle drag from a copy taken when the drag began. begin
 * stores a pointer to each selected drawable item with copies of its body and points, and the
 * group frame whose first point is the pivot of a group turn. update puts each copy back, passes
 * the mouse offset to apply, refreshes the item's geometry and returns the paint area before and
 * after. apply chooses by edit mode, handle code and kind between shifting, turning, moving a line
 * end, scaling a clip, resizing a circle or ellipse, and dragging a point or side.
 */
#include "canvas/SelectionDrag.h"

#include "base/Rounding.h"
#include "canvas/ClipHandles.h"
#include "canvas/ItemGeometry.h"
#include "model/ItemKinds.h"
#include "model/ItemList.h"
#include "render/Geometry.h"
#include "render/LineStyle.h"
#include "render/ScenePainter.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;
constexpr std::int32_t kRoundClip = 2;

// std::fmod keeps the sign of a, so a negative remainder is shifted up: -pi/2 becomes 3 pi/2.
double normalised(double a)
{
    a = std::fmod(a, 2 * kPi);
    return a < 0 ? a + 2 * kPi : a;
}

// Tenths of a degree in [0, 3600); the % folds an angle just under 2 pi, such as 359.96 degrees
// rounding to 3600, back to 0.
std::int32_t tenthsOf(double radians)
{
    return roundEven(normalised(radians) / kDegree * 10.0) % 3600;
}

// The anchor of a point entry is its slot 0.
QPoint anchor(const std::vector<PointEntry>& points, std::size_t i)
{
    return { points[i].x(0), points[i].y(0) };
}

void setAnchor(ItemRecord& item, std::size_t i, QPoint p)
{
    item.pointList[i].set(0, p.x(), p.y());
}

// Keeps p's distance from pivot and adds delta to its angle.
QPoint turned(QPoint p, QPoint pivot, double delta)
{
    return pointAt(pivot, distanceOf(pivot, p), angleOf(pivot, p) + delta);
}

// Kinds placed by the body's two ends rather than by the point list; turnAbout and the middle
// handle treat them that way.
bool hasEnds(std::int32_t kind)
{
    return kind == kinds::kLine || kind == kinds::kText || kind == kinds::kGroupFrame || kind == kinds::kClip;
}

// Moves both body ends and slots 0, 2 and 3 of every point entry by d, each through addClamped;
// slot 1 is left as it is.
void shiftItem(ItemRecord& item, QPoint d)
{
    ItemBody& b = item.body;
    b.x1 = addClamped(b.x1, d.x());
    b.y1 = addClamped(b.y1, d.y());
    b.x2 = addClamped(b.x2, d.x());
    b.y2 = addClamped(b.y2, d.y());
    for (PointEntry& p : item.pointList)
        for (int k : { 0, 2, 3 })
            p.set(k, addClamped(p.x(k), d.x()), addClamped(p.y(k), d.y()));
}

// The direction an item's preset keeps, in degrees; negative for none.
double presetOf(const ItemBody& b)
{
    if (b.kind == kinds::kLine)
        return b.direction;
    if (b.kind == kinds::kText)
        return b.presetTextAngle;
    return -1.0;
}

} // namespace

// For example 0.5 and 359.5 degrees both become 0, while 1.5 degrees stays.
double settleAngle(double radians)
{
    const double a = normalised(radians);
    return a < kDegree || a > 2 * kPi - kDegree ? 0.0 : a;
}

void SelectionDrag::begin(ItemList& list, const HandleHit& hit, QPoint down)
{
    // frame_ is reset so that a group turn with no selected frame does nothing in apply.
    starts_.clear();
    frame_ = nullptr;
    for (ItemRecord& r : list) {
        const ItemBody& b = r.body;
        // Only visible, selected, drawable item records take part; the stored pointers must stay
        // valid until end.
        if (b.recordClass != kinds::kClassItem || !kinds::isDrawable(b.kind) || b.hidden || !b.selected)
            continue;
        starts_.push_back({ &r, r.body, r.pointList });
        // With several selected frames, the last one gives the pivot.
        if (b.kind == kinds::kGroupFrame) {
            frame_ = &r;
            pivot_ = QPoint(b.x1, b.y1);
        }
    }
    mode_ = hit.mode;
    code_ = hit.code;
    hit_ = hit.item;
    down_ = down;
    active_ = true;
}

std::vector<ItemRecord*> SelectionDrag::items() const
{
    std::vector<ItemRecord*> moved;
    for (const Start& s : starts_)
        moved.push_back(s.item);
    return moved;
}

PaintRect SelectionDrag::update(QPoint mouse, const ScreenMetrics& screen)
{
    PaintRect area;
    // The first box starts the area and each later one is added, so the result covers every item
    // both before and after the move.
    bool first = true;
    auto include = [&](const ItemRecord& r) {
        const PaintRect box = paintBox(r, screen).normalised();
        if (first)
            area = box;
        else
            area.include(box);
        first = false;
    };
    for (const Start& s : starts_)
        include(*s.item);
    // d is the whole offset since the press, not since the last update, because each item is put
    // back to its start copy before apply.
    const QPoint d = mouse - down_;
    for (const Start& s : starts_) {
        s.item->body = s.body;
        s.item->pointList = s.points;
        apply(s, mouse, d, screen);
        refreshItemGeometry(*s.item, screen);
        include(*s.item);
    }
    return area;
}

void SelectionDrag::apply(const Start& s, QPoint mouse, QPoint d, const ScreenMetrics&)
{
    ItemRecord& item = *s.item;
    const std::int32_t kind = s.body.kind;
    // Every item turns about the frame's first point by the angle the mouse has swept round it
    // since the press.
    if (mode_ == EditMode::RotateGroup) {
        if (!frame_)
            return;
        turnAbout(item, pivot_, angleOf(pivot_, mouse) - angleOf(pivot_, down_));
        return;
    }
    // The centre handle moves any kind; the middle handle moves only the two-ended kinds, and for
    // others it falls through to the checks below.
    const bool move = code_ == handlecode::kCentre || (code_ == handlecode::kMiddle && hasEnds(kind));
    if (move) {
        shiftItem(item, d);
        return;
    }
    if (kind == kinds::kGroupFrame)
        return; // a frame follows its members only when they move
    if (code_ == handlecode::kRotate) {
        rotateItem(s, mouse);
        return;
    }
    if (kind == kinds::kClip && code_ >= handlecode::kClipFirst && code_ <= handlecode::kClipLast) {
        // A turned clip, or one of several, moves by its corners and sides.
        if (starts_.size() > 1 || s.body.clipRotation != 0.0)
            shiftItem(item, d);
        else
            scaleClip(item, s.body, code_, d, mouse);
        return;
    }
    // Handles 1 and 2 are the first and second ends of a line or text.
    if ((kind == kinds::kLine || kind == kinds::kText) && (code_ == 1 || code_ == 2)) {
        moveEnd(s, mouse, d);
        return;
    }
    if (kind == kinds::kCircle || kind == kinds::kEllipse) {
        resizeRound(s, mouse);
        return;
    }
    if ((kind == kinds::kPie || kind == kinds::kArc) && code_ >= 1 && code_ <= 3) {
        // Handles 1 to 3 move anchors 0 to 2 of a pie or arc by d; an anchor the item lacks is
        // skipped.
        const std::size_t i = std::size_t(code_ - 1);
        if (i < s.points.size())
            setAnchor(item, i, anchor(s.points, i) + d);
        return;
    }
    // A negative code is a point handle, turned into an index by pointIndex; codes in the side
    // range move one side of a four-cornered item.
    if (code_ < 0)
        dragPoint(s, d);
    else if (code_ >= handlecode::kSideFirst && code_ <= handlecode::kSideLast)
        dragSide(s, d);
}

// A line's or text's end goes to the mouse (the held item) or by the
// mouse's offset (the others); a preset direction holds, and an end that
// would turn the line round stays where it was.
void SelectionDrag::moveEnd(const Start& s, QPoint mouse, QPoint d)
{
    ItemBody& b = s.item->body;
    const bool firstEnd = code_ == 1;
    const QPoint other = firstEnd ? QPoint(s.body.x2, s.body.y2) : QPoint(s.body.x1, s.body.y1);
    QPoint end = s.item == hit_ ? mouse : (firstEnd ? QPoint(s.body.x1, s.body.y1) : QPoint(s.body.x2, s.body.y2)) + d;
    const double preset = presetOf(s.body);
    if (preset >= 0) {
        constrainToDirection(other, end, preset);
        const QPoint p1 = firstEnd ? end : other, p2 = firstEnd ? other : end;
        // The direction is always measured from the first end to the second. With a preset of 90
        // and a constrained angle of 270 the check fails and the end stays where it was, as it
        // does when both ends meet.
        const int degrees = roundEven(angleOf(p1, p2) / kDegree) % 360;
        if (p1 == p2 || degrees != roundEven(preset) % 360)
            return;
    }
    if (firstEnd) {
        b.x1 = end.x();
        b.y1 = end.y();
    } else {
        b.x2 = end.x();
        b.y2 = end.y();
    }
    // A text without a preset takes its new baseline's angle, unless the ends coincide and give
    // none.
    if (b.kind == kinds::kText && preset < 0 && (b.x1 != b.x2 || b.y1 != b.y2))
        b.textAngle = tenthsOf(angleOf({ b.x1, b.y1 }, { b.x2, b.y2 }));
}

void SelectionDrag::rotateItem(const Start& s, QPoint mouse)
{
    ItemRecord& item = *s.item;
    ItemBody& b = item.body;
    const QPoint centre = itemCentre(item);
    // delta is the angle the mouse has swept about the item's centre since the press.
    const double delta = angleOf(centre, mouse) - angleOf(centre, down_);
    if (b.kind == kinds::kLine || b.kind == kinds::kText) {
        double angle = settleAngle(
            (b.kind == kinds::kText ? s.body.textAngle / 10.0 * kDegree : angleOf({ b.x1, b.y1 }, { b.x2, b.y2 }))
            + delta);
        if (b.kind == kinds::kText) {
            // The angle is rounded to tenths first and the baseline is built from that rounded
            // angle, so the ends agree with textAngle.
            b.textAngle = tenthsOf(angle);
            angle = b.textAngle / 10.0 * kDegree;
        }
        // Round the midpoint, keeping the length.
        const double mx = (double(s.body.x1) + s.body.x2) / 2.0, my = (double(s.body.y1) + s.body.y2) / 2.0;
        const double half = distanceOf({ s.body.x1, s.body.y1 }, { s.body.x2, s.body.y2 }) / 2.0;
        // The ends go half the start length either side of the start midpoint, so repeated updates
        // never drift: a 10-long line keeps its middle and its ends stay 5 from it.
        const double cx = half * std::cos(angle), cy = -half * std::sin(angle);
        b.x1 = roundEven(mx - cx);
        b.y1 = roundEven(my - cy);
        b.x2 = roundEven(mx + cx);
        b.y2 = roundEven(my + cy);
        return;
    }
    // Other kinds turn by the gap between the settled target and their present angle, so a turn
    // ending within a degree of 0 lands exactly on 0.
    const double start = itemAngle(item);
    turnAbout(item, centre, settleAngle(start + delta) - start);
}

void SelectionDrag::turnAbout(ItemRecord& item, QPoint pivot, double delta)
{
    ItemBody& b = item.body;
    if (b.kind == kinds::kClip) {
        turnClip(item, pivot, delta);
        return;
    }
    if (hasEnds(b.kind)) {
        const QPoint p1 = turned({ b.x1, b.y1 }, pivot, delta), p2 = turned({ b.x2, b.y2 }, pivot, delta);
        b.x1 = p1.x();
        b.y1 = p1.y();
        b.x2 = p2.x();
        b.y2 = p2.y();
        // A text's angle and a frame's lineAngle turn with its ends.
        if (b.kind == kinds::kText)
            b.textAngle = tenthsOf(b.textAngle / 10.0 * kDegree + delta);
        if (b.kind == kinds::kGroupFrame)
            b.lineAngle = normalised(b.lineAngle + delta);
        return;
    }
    // Other kinds turn slots 0, 2 and 3 of each point entry, the same slots shiftItem moves.
    for (PointEntry& p : item.pointList)
        for (int k : { 0, 2, 3 }) {
            const QPoint q = turned({ p.x(k), p.y(k) }, pivot, delta);
            p.set(k, q.x(), q.y());
        }
}

void SelectionDrag::dragPoint(const Start& s, QPoint d)
{
    ItemRecord& item = *s.item;
    const std::size_t i = std::size_t(handlecode::pointIndex(code_));
    // A handle whose point the item lacks does nothing.
    if (i >= s.points.size())
        return;
    const QPoint dragged = anchor(s.points, i) + d;
    const bool fourSided = s.points.size() == 4
        && (s.body.kind == kinds::kSquare || s.body.kind == kinds::kRectangle);
    if (!fourSided) {
        setAnchor(item, i, dragged);
        return;
    }
    // The corner opposite the held one stays put, and n1 and n2 are its neighbours: for i = 0, o
    // is 2, n1 is 3 and n2 is 1.
    const std::size_t o = (i + 2) % 4, n1 = (o + 1) % 4, n2 = (o + 3) % 4;
    const QPointF origin = anchor(s.points, o);
    const QPointF to = QPointF(dragged) - origin;
    setAnchor(item, i, dragged);
    if (s.body.kind == kinds::kSquare) {
        // The square on the new diagonal, its corners on the sides they were.
        const QPoint po = anchor(s.points, o);
        // The square's side is the new diagonal over root 2, and its other two corners lie 45
        // degrees either side of the diagonal as seen from o.
        const double t = angleOf(po, dragged), len = distanceOf(po, dragged) / std::sqrt(2.0);
        const QPoint left = pointAt(po, len, t + kPi / 4), right = pointAt(po, len, t - kPi / 4);
        const QPointF oldDiagonal = QPointF(anchor(s.points, i)) - origin;
        const QPointF oldN1 = QPointF(anchor(s.points, n1)) - origin;
        const QPointF leftOffset = QPointF(left) - origin;
        const double oldSide = oldDiagonal.x() * oldN1.y() - oldDiagonal.y() * oldN1.x();
        const double leftSide = to.x() * leftOffset.y() - to.y() * leftOffset.x();
        // The signs of two cross products tell whether n1 lay on the left corner's side of the
        // diagonal, which keeps the corners' order round the square.
        const bool n1Left = (oldSide < 0) == (leftSide < 0);
        setAnchor(item, n1, n1Left ? left : right);
        setAnchor(item, n2, n1Left ? right : left);
        return;
    }
    // A rectangle keeps the directions of its sides from the fixed corner.
    for (std::size_t n : { n1, n2 }) {
        const QPointF side = QPointF(anchor(s.points, n)) - origin;
        const double len2 = QPointF::dotProduct(side, side);
        // A neighbour that sits on o has no direction and is left where it is.
        if (len2 <= 0)
            continue;
        // Each neighbour becomes the projection of the new diagonal onto its old side: with o at
        // (0, 0), sides to (10, 0) and (0, 5), and the corner dragged to (20, 8), they go to (20,
        // 0) and (0, 8).
        const QPointF p = origin + side * (QPointF::dotProduct(to, side) / len2);
        setAnchor(item, n, { roundEven(p.x()), roundEven(p.y()) });
    }
}

void SelectionDrag::dragSide(const Start& s, QPoint d)
{
    if (s.points.size() != 4)
        return;
    // Side i runs from corner i to the next, wrapping from 3 to 0.
    const std::size_t i = std::size_t(code_ - handlecode::kSideFirst), j = (i + 1) % 4;
    const QPointF e = QPointF(anchor(s.points, j) - anchor(s.points, i));
    const double len = std::hypot(e.x(), e.y());
    if (len <= 0)
        return;
    const QPointF normal(-e.y() / len, e.x() / len);
    const double along = QPointF::dotProduct(QPointF(d), normal);
    // Only the part of d across the side counts: for a side from (0, 0) to (10, 0) the normal is
    // (0, 1), and d = (3, 4) moves both corners by (0, 4).
    const QPoint offset(roundEven(along * normal.x()), roundEven(along * normal.y()));
    setAnchor(*s.item, i, anchor(s.points, i) + offset);
    setAnchor(*s.item, j, anchor(s.points, j) + offset);
    // Moving one side alone breaks the equal sides, so a square becomes a rectangle.
    if (s.body.kind == kinds::kSquare && !offset.isNull())
        s.item->body.kind = kinds::kRectangle;
}

// Circles and ellipses change by what the held one changes: its radius or
// half-axis becomes the distance from its centre to the mouse.
void SelectionDrag::resizeRound(const Start& s, QPoint mouse)
{
    const Start* held = nullptr;
    for (const Start& h : starts_)
        if (h.item == hit_)
            held = &h;
    // Only items of the held item's kind change, and nothing changes when the held item is not
    // among the starts.
    if (!held || held->points.size() < 2 || s.points.size() < 2 || held->body.kind != s.body.kind)
        return;
    // On an ellipse, handle 2 is the half-axis across, measured from anchor 2 to its foot on the
    // line through anchors 0 and 1; otherwise the size is anchor 1's distance from the centre.
    const bool width = s.body.kind == kinds::kEllipse && code_ == 2;
    if (width && (held->points.size() < 3 || s.points.size() < 3))
        return;
    auto size = [&](const Start& x) {
        const QPoint c = anchor(x.points, 0), p2 = anchor(x.points, 1);
        if (!width)
            return distanceOf(c, p2);
        const QPoint p3 = anchor(x.points, 2);
        return distanceOf(p3, footOf(c, p2, p3).point);
    };
    // The held item's change is added to every item: held radius 10 with the mouse 15 from its
    // centre gives 5, so a radius of 20 becomes 25; a result below 0 becomes 0.
    const double change = distanceOf(anchor(held->points, 0), mouse) - size(*held);
    const double value = std::max(0.0, size(s) + change);
    const QPoint c = anchor(s.points, 0);
    // The new point keeps the old axis direction, and the half-axis across is placed at a right
    // angle to it.
    const double axis = angleOf(c, anchor(s.points, 1));
    if (width)
        setAnchor(*s.item, 2, pointAt(c, value, axis + kPi / 2));
    else
        setAnchor(*s.item, 1, pointAt(c, value, axis));
}

