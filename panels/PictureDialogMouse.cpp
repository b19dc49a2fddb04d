/*
 * Turns mouse presses, moves and releases on the shown picture into outlines and mark drags, and
 * paints them over the picture. Positions arrive in shown pixels; toSource divides them by the
 * display scale, and stored outlines use whole source pixels. A first press sets pointCount_ to 1
 * and starts holdTimer_. A second press finishes the outline, or the release does if holdTimeout
 * found the button still down. In Select mode a press on a mark switches to a drag mode, and the
 * release ends it by moving the mark; meanwhile paintOverlay shows the drag on a copy of the
 * outline.
 */
#include "panels/PictureDialog.h"

#include "base/Rounding.h"
#include "model/ItemRecord.h"
#include "panels/PictureView.h"

#include <QPainter>

namespace {

// How near (in shown pixels) a click must be to an outline's edge or a mark.
constexpr double kReach = 4.0;
// Half the side of a mark's square in shown pixels: each square is 2 * 3 + 1 = 7 pixels wide,
// centred on the mark.
constexpr int kMarkHalf = 3;

// Rounds each coordinate through roundEven to a whole source pixel; comparing these tells a
// release at the start pixel apart from a real drag.
QPoint whole(QPointF p)
{
    return { roundEven(p.x()), roundEven(p.y()) };
}

// An outline drawn so that it shows on any picture: white under black dashes.
void drawOutline(QPainter& painter, bool round, QPointF a, QPointF b)
{
    // Two passes: a solid white line, then black dashes over it, so the dash gaps show white. The
    // cosmetic pen keeps a 1-pixel width at any scale.
    for (int pass = 0; pass < 2; ++pass) {
        QPen pen(pass == 0 ? Qt::white : Qt::black, 1);
        pen.setCosmetic(true);
        if (pass == 1)
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        if (round) {
            // A round outline is a circle centred on the first point with the distance to the
            // second as radius, e.g. a = (10, 10) and b = (13, 14) give r = 5.
            const double r = std::hypot(b.x() - a.x(), b.y() - a.y());
            painter.drawEllipse(a, r, r);
        } else {
            painter.drawRect(QRectF(a, b).normalized());
        }
    }
}

} // namespace

QPointF PictureDialog::toSource(QPoint shown) const
{
    // For example, at scale 2 a click at shown (40, 30) becomes source (20, 15).
    const double s = picture_.displayScale();
    return { shown.x() / s, shown.y() / s };
}

void PictureDialog::mousePressed(QPoint at)
{
    if (!picture_.isOpen())
        return;
    const QPointF p = toSource(at);
    // The reach stays 4 shown pixels, so in source pixels it shrinks as the picture is enlarged:
    // at scale 2 it is 2.
    const double reach = kReach / picture_.displayScale();
    mousePoint_ = p;
    buttonDown_ = true;
    switch (mode_) {
    case Mode::Outline:
    case Mode::OutlineRound:
        // First press: remember the start, clear held_ so that a quick release does not finish the
        // outline, and start the hold timer.
        if (pointCount_ == 0) {
            firstPoint_ = p;
            pointCount_ = 1;
            held_ = false;
            holdTimer_.start();
        } else {
            finishOutline(p);
        }
        break;
    case Mode::Select:
        // A mark of the selected outline takes precedence over picking another outline; the drag
        // mode follows the shape of the selected outline.
        if (const std::optional<PictureOutlines::Mark> mark = outlines_.markAt(p, reach)) {
            heldMark_ = *mark;
            mode_ = PictureOutlines::isRound(*outlines_.selected()) ? Mode::DragRoundMark : Mode::DragMark;
        } else {
            // Otherwise the selection becomes whatever outlineAt finds within reach of the point.
            outlines_.select(outlines_.outlineAt(p, reach));
        }
        refreshControls();
        break;
    default:
        break;
    }
    view_->viewport()->update();
}

void PictureDialog::mouseMoved(QPoint at)
{
    if (!picture_.isOpen())
        return;
    mousePoint_ = toSource(at);
    // Repaint only while something follows the mouse: an outline being drawn or a mark being
    // dragged.
    if (pointCount_ > 0 || mode_ == Mode::DragMark || mode_ == Mode::DragRoundMark)
        view_->viewport()->update();
}

void PictureDialog::mouseReleased(QPoint at)
{
    // A release with no press recorded here is ignored, for example when the press came while no
    // picture was open.
    if (!picture_.isOpen() || !buttonDown_)
        return;
    buttonDown_ = false;
    const QPointF p = toSource(at);
    mousePoint_ = p;
    // A held drag ends at the release, unless the release rounds to the start pixel; then the
    // outline stays open and the next press finishes it.
    if (pointCount_ > 0 && held_ && whole(p) != whole(firstPoint_)) {
        finishOutline(p);
    } else if (mode_ == Mode::DragMark || mode_ == Mode::DragRoundMark) {
        // The dragged mark lands on the release's whole pixel, with the source size passed as
        // bounds, and the dialog returns to Select mode.
        outlines_.moveMark(heldMark_, whole(p), picture_.sourceSize());
        mode_ = Mode::Select;
        refreshControls();
    }
    view_->viewport()->update();
}

// A button held this long draws the outline by dragging: the release ends it.
void PictureDialog::holdTimeout()
{
    // held_ is set only if the button is still down when the timer fires. A click released earlier
    // leaves it false, so a second click is needed.
    held_ = buttonDown_;
}

void PictureDialog::finishOutline(QPointF at)
{
    // The timer stops and pointCount_ resets first, so that the next press starts a new outline.
    holdTimer_.stop();
    pointCount_ = 0;
    const QSize bounds = picture_.sourceSize();
    // Both corners are rounded to whole pixels. The add call may return null; in that case no help
    // is shown.
    const ItemRecord* made = mode_ == Mode::OutlineRound
        ? outlines_.addRound(whole(firstPoint_), whole(at), bounds)
        : outlines_.addRectangle(whole(firstPoint_), whole(at), bounds);
    // While outlining, marks would only be in the way of the next outline.
    outlines_.select(nullptr);
    refreshControls();
    if (made)
        showHelpAfterOutline();
}

// Drops a half-drawn outline and returns to Select mode.
void PictureDialog::cancelOutline()
{
    holdTimer_.stop();
    pointCount_ = 0;
    setMode(Mode::Select);
}

void PictureDialog::paintOverlay(QPainter& painter) const
{
    if (!picture_.isOpen())
        return;
    const double s = picture_.displayScale();
    const auto shown = [s](QPointF p) { return QPointF(p.x() * s, p.y() * s); };
    const ItemRecord* selected = outlines_.selected();
    const bool dragging = mode_ == Mode::DragMark || mode_ == Mode::DragRoundMark;
    for (const ItemRecord* r : outlines_.live()) {
        // Each outline is drawn from a copy of its body, so a dragged mark shows at the mouse
        // without changing the stored outline before the release.
        ItemRecord moved;
        moved.body = r->body;
        if (dragging && r == selected)
            PictureOutlines::placeMark(moved, heldMark_, whole(mousePoint_), picture_.sourceSize());
        const ItemBody& b = moved.body;
        drawOutline(painter, PictureOutlines::isRound(moved), shown(QPointF(b.x1, b.y1)), shown(QPointF(b.x2, b.y2)));
        if (r != selected)
            continue;
        for (const PictureOutlines::MarkAt& m : PictureOutlines::marks(moved)) {
            const QPointF c = shown(QPointF(m.at));
            // For example, a mark at shown (50, 40) gets a 7x7 black box from (47, 37). The white
            // 5x5 inside it leaves a 1-pixel black border.
            const QRectF box(c.x() - kMarkHalf, c.y() - kMarkHalf, 2 * kMarkHalf + 1, 2 * kMarkHalf + 1);
            painter.fillRect(box, Qt::black);
            painter.fillRect(box.adjusted(1, 1, -1, -1), Qt::white);
        }
    }
    // Rubber band from the first point to the current mouse position.
    if (pointCount_ > 0)
        drawOutline(painter, mode_ == Mode::OutlineRound, shown(firstPoint_), shown(mousePoint_));
}
