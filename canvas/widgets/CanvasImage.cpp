/*
 * Shows a Bitmap24 held by pointer, copying only the damaged rectangle from it, and draws a text
 * caret on top. Each mouse press, move, release and double-click is forwarded as a signal carrying
 * the event.
 */
#include "canvas/widgets/CanvasImage.h"

#include "platform/Bitmap24.h"

#include <QPaintEvent>
#include <QPainter>

CanvasImage::CanvasImage(const Bitmap24* bitmap, QWidget* parent)
    : QWidget(parent)
    , bitmap_(bitmap)
{
    setMouseTracking(true);
    // Each paint covers its area from the bitmap, so Qt skips clearing the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click on the drawing takes the keys away from the side panel's
    // controls, so that the arrows move the selection or the caret again.
    setFocusPolicy(Qt::ClickFocus);
}

void CanvasImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (bitmap_ && !bitmap_->isNull())
        painter.drawImage(event->rect(), bitmap_->image(), event->rect());
    if (caret_) {
        // Difference with white inverts the pixels under the caret, so it shows on light and dark
        // drawings alike.
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(caret_->first, caret_->second);
    }
}

namespace {

QRect caretArea(const std::optional<std::pair<QPoint, QPoint>>& caret)
{
    // The 3-pixel margin takes in the 2-pixel pen: a caret from (10, 5) to (10, 20) gives the area
    // from (7, 2) to (13, 23).
    return caret ? QRect(caret->first, caret->second).normalized().adjusted(-3, -3, 3, 3) : QRect();
}

} // namespace

void CanvasImage::setCaret(std::optional<std::pair<QPoint, QPoint>> caret)
{
    if (caret == caret_)
        return;
    const QRect old = caretArea(caret_);
    caret_ = caret;
    // Updating the old and new areas together covers the old caret with the bitmap and draws the
    // new one in the same paint.
    update(old | caretArea(caret_));
}

void CanvasImage::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event);
}

void CanvasImage::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event);
}

void CanvasImage::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event);
}

void CanvasImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked(event);
}
