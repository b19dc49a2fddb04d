/*
 * Shows a QImage at its pixel size inside a scroll area, drawn shifted by the scroll-bar values.
 * An optional overlay callback paints over it in the same picture coordinates. Viewport mouse
 * positions get the scroll offsets added and go out as pressed, moved and released signals. Press
 * and release are sent only for the left button.
 */
#include "panels/PictureView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

PictureView::PictureView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("pictureView"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tracking makes moves emit without a button down, so an outline can follow the mouse between
    // two clicks.
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::CrossCursor);
    // Grey round the picture, so that a white picture shows where it ends.
    viewport()->setAutoFillBackground(true);
    QPalette shade = viewport()->palette();
    shade.setColor(viewport()->backgroundRole(), QColor(128, 128, 128));
    viewport()->setPalette(shade);
}

void PictureView::setPicture(const QImage& picture)
{
    picture_ = picture;
    layOutScrollBars();
    viewport()->update();
}

QSize PictureView::space() const
{
    return viewport()->size();
}

QPoint PictureView::toPicture(QPoint viewportPoint) const
{
    // For example, when scrolled to (100, 40), viewport point (10, 10) is picture (110, 50).
    return viewportPoint + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QPoint PictureView::fromPicture(QPoint picturePoint) const
{
    return picturePoint - QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void PictureView::layOutScrollBars()
{
    const QSize room = viewport()->size();
    // The range is how far the picture exceeds the room: a 1000-pixel width in 600 gives 0..400,
    // and a smaller picture gets 0 and does not scroll.
    horizontalScrollBar()->setRange(0, std::max(0, picture_.width() - room.width()));
    horizontalScrollBar()->setPageStep(room.width());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, picture_.height() - room.height()));
    verticalScrollBar()->setPageStep(room.height());
    verticalScrollBar()->setSingleStep(20);
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    // Shifting by the offsets puts the picture's origin in place, so the overlay also draws in
    // picture pixels.
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
    if (overlay_)
        overlay_(painter);
}

void PictureView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The scroll ranges depend on the viewport size, so they are recomputed after the base class
    // resizes.
    layOutScrollBars();
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed(toPicture(event->position().toPoint()));
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(toPicture(event->position().toPoint()));
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit released(toPicture(event->position().toPoint()));
}

void PictureView::scrollContentsBy(int, int)
{
    // Scrolling does not move pixels; the viewport is repainted with the new offsets.
    viewport()->update();
}
