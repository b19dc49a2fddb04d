/*
 * Gives picture clips their drag handles and carries out scaling and turning by them.
 * addClipHandles places corner handles 101 to 104 (top-left, top-right, bottom-right,
 * bottom-left), turned with the clip, and side handles 105 to 108 (top, right, bottom, left) only
 * when the clip is upright; a round clip gets the four side codes on its rim. scaleClip works from
 * the body as it was when the drag began (`start`) plus the drag so far, and resets clipScaleX and
 * clipScaleY so that the cut-out fills the new box, keeping their signs. turnClip swings the
 * clip's centre round a pivot and adds the same turn to its rotation.
 */
#include "canvas/ClipHandles.h"

#include "base/Rounding.h"
#include "model/ItemBody.h"
#include "model/ItemRecord.h"
#include "render/Geometry.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kRoundClip = 2;
// A scaled clip stays this many canvas units wide and high (a round clip
// half as much in radius), so that it is still drawn and can be grabbed again.
constexpr int kLeastSide = 4;

bool isRound(const ItemBody& b)
{
    return b.clipShape == kRoundClip;
}

QPoint rounded(QPointF p)
{
    return { roundEven(p.x()), roundEven(p.y()) };
}

// (dx, dy) turned anticlockwise on the screen (y down) by `angle`, as clips turn.
QPointF turnedOffset(QPointF d, double angle)
{
    // Example: at angle pi/2, (1, 0) becomes (0, -1), one unit up on the screen.
    const double c = std::cos(angle), s = std::sin(angle);
    return { d.x() * c + d.y() * s, -d.x() * s + d.y() * c };
}

double signOf(double v)
{
    // Zero counts as positive, so a zero scale yields a positive sign.
    return v < 0 ? -1.0 : 1.0;
}

struct Box {
    std::int64_t left, top, right, bottom;
};

Box boxOf(const ItemBody& b)
{
    // The box is normalised, so x1 greater than x2 still gives left below right.
    return { std::min(b.x1, b.x2), std::min(b.y1, b.y2), std::max(b.x1, b.x2), std::max(b.y1, b.y2) };
}

// Scales about the corner opposite the dragged one by how far the drag goes
// along the diagonal, so that the picture keeps its proportions.
void scaleFromCorner(Box& box, int code, QPoint d)
{
    const double w = double(box.right - box.left), h = double(box.bottom - box.top);
    // A box without width or height can't keep its proportions, so it is left unchanged.
    if (w <= 0 || h <= 0)
        return;
    // Codes 101 and 104 drag a left corner, 101 and 102 a top one; the opposite edges stay put.
    const bool left = code == 101 || code == 104, top = code == 101 || code == 102;
    const double grownW = w + (left ? -d.x() : d.x()), grownH = h + (top ? -d.y() : d.y());
    // f projects the grown box onto the diagonal: a 100x50 box dragged by (20, 0) at the
    // bottom-right gives (120*100 + 50*50) / (100*100 + 50*50) = 14500 / 12500 = 1.16, so 116x58.
    double f = (grownW * w + grownH * h) / (w * w + h * h);
    // The factor is raised until neither side is below kLeastSide.
    f = std::max({ f, kLeastSide / w, kLeastSide / h });
    const std::int64_t nw = roundEven(f * w), nh = roundEven(f * h);
    if (left)
        box.left = box.right - nw;
    else
        box.right = box.left + nw;
    if (top)
        box.top = box.bottom - nh;
    else
        box.bottom = box.top + nh;
}

void moveSide(Box& box, int code, QPoint d)
{
    switch (code) {
    case 105:
        // A side handle moves one edge only and stops kLeastSide short of the opposite edge; the
        // other edges stay.
        box.top = std::min<std::int64_t>(box.top + d.y(), box.bottom - kLeastSide);
        break;
    case 106:
        box.right = std::max<std::int64_t>(box.right + d.x(), box.left + kLeastSide);
        break;
    case 107:
        box.bottom = std::max<std::int64_t>(box.bottom + d.y(), box.top + kLeastSide);
        break;
    case 108:
        box.left = std::min<std::int64_t>(box.left + d.x(), box.right - kLeastSide);
        break;
    default:
        break;
    }
}

void scaleRound(ItemBody& b, const ItemBody& start, QPoint mouse)
{
    // The rim point moves along its present direction from the centre to the mouse's distance,
    // never nearer than half kLeastSide; with a zero radius the direction is +x.
    const QPoint centre(start.x1, start.y1), rim(start.x2, start.y2);
    const double r = distanceOf(centre, rim);
    const double wanted = std::max(distanceOf(centre, mouse), kLeastSide / 2.0);
    const QPointF direction = r > 0 ? QPointF(rim - centre) / r : QPointF(1, 0);
    const QPoint newRim = rounded(QPointF(centre) + direction * wanted);
    b.x2 = newRim.x();
    b.y2 = newRim.y();
    // Both scales become the new radius over the length of the cut-out's diagonal, each with its
    // sign kept; a zero-length cut leaves them as they were.
    const double cut = distanceOf(QPoint(start.clipLeft, start.clipTop), QPoint(start.clipRight, start.clipBottom));
    if (cut > 0) {
        b.clipScaleX = signOf(start.clipScaleX) * distanceOf(centre, newRim) / cut;
        b.clipScaleY = signOf(start.clipScaleY) * distanceOf(centre, newRim) / cut;
    }
}

} // namespace

QPoint clipCentre(const ItemBody& b)
{
    // A round clip's centre is its first point; a rectangle's is the midpoint of its corners,
    // rounded.
    if (isRound(b))
        return { b.x1, b.y1 };
    return { roundEven((double(b.x1) + b.x2) / 2.0), roundEven((double(b.y1) + b.y2) / 2.0) };
}

void addClipHandles(std::vector<Handle>& out, const ItemRecord& clip, const DeviceMapping& view)
{
    const ItemBody& b = clip.body;
    if (isRound(b)) {
        const QPoint c = view.map(b.x1, b.y1);
        // The radius is measured after mapping, so the handles sit on the rim as drawn.
        const int r = roundEven(distanceOf(c, view.map(b.x2, b.y2)));
        out.push_back({ 105, c + QPoint(0, r) });
        out.push_back({ 106, c + QPoint(r, 0) });
        out.push_back({ 107, c + QPoint(0, -r) });
        out.push_back({ 108, c + QPoint(-r, 0) });
        return;
    }
    const QPoint p1 = view.map(std::min(b.x1, b.x2), std::min(b.y1, b.y2));
    const QPoint p2 = view.map(std::max(b.x1, b.x2), std::max(b.y1, b.y2));
    const QPointF centre = (QPointF(p1) + QPointF(p2)) / 2.0;
    const QPointF corners[4] = { p1, QPointF(p2.x(), p1.y()), p2, QPointF(p1.x(), p2.y()) };
    for (int i = 0; i < 4; ++i)
        out.push_back({ 101 + i, rounded(centre + turnedOffset(corners[i] - centre, b.clipRotation)) });
    // Side handles are offered only on an upright clip, since moveSide shifts edges that lie along
    // the canvas axes.
    if (b.clipRotation != 0.0)
        return;
    const QPoint mid = rounded(centre);
    out.push_back({ 105, { mid.x(), p1.y() } });
    out.push_back({ 106, { p2.x(), mid.y() } });
    out.push_back({ 107, { mid.x(), p2.y() } });
    out.push_back({ 108, { p1.x(), mid.y() } });
}

void scaleClip(ItemRecord& clip, const ItemBody& start, int code, QPoint d, QPoint mouse)
{
    ItemBody& b = clip.body;
    if (isRound(start)) {
        scaleRound(b, start, mouse);
        return;
    }
    Box box = boxOf(start);
    // Corner codes scale in proportion; any other code goes to moveSide, where a code outside
    // 105..108 changes nothing.
    if (code >= 101 && code <= 104)
        scaleFromCorner(box, code, d);
    else
        moveSide(box, code, d);
    b.x1 = clampToInt32(box.left);
    b.y1 = clampToInt32(box.top);
    b.x2 = clampToInt32(box.right);
    b.y2 = clampToInt32(box.bottom);
    // Each scale is the new box size over the cut-out size, with the sign of the start scale: a
    // cut 200 wide shown 100 wide with a mirrored start gives clipScaleX = -0.5.
    const double cutW = std::abs(double(start.clipRight) - start.clipLeft);
    const double cutH = std::abs(double(start.clipBottom) - start.clipTop);
    if (cutW > 0)
        b.clipScaleX = signOf(start.clipScaleX) * (double(b.x2) - b.x1) / cutW;
    if (cutH > 0)
        b.clipScaleY = signOf(start.clipScaleY) * (double(b.y2) - b.y1) / cutH;
}

void turnClip(ItemRecord& clip, QPoint pivot, double delta)
{
    ItemBody& b = clip.body;
    const QPoint centre = clipCentre(b);
    // The centre swings round the pivot by delta and every corner takes the same shift, so the box
    // keeps its size; with the pivot at the centre nothing moves.
    const QPoint moved = pointAt(pivot, distanceOf(pivot, centre), angleOf(pivot, centre) + delta);
    const QPoint shift = moved - centre;
    b.x1 = addClamped(b.x1, shift.x());
    b.y1 = addClamped(b.y1, shift.y());
    b.x2 = addClamped(b.x2, shift.x());
    b.y2 = addClamped(b.y2, shift.y());
    // The rotation is wrapped back into one turn, negative results included.
    double angle = std::fmod(b.clipRotation + delta, 2 * std::numbers::pi);
    if (angle < 0)
        angle += 2 * std::numbers::pi;
    b.clipRotation = angle;
}
