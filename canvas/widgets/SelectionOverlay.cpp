/*
 * Keeps a transparent overlay over its canvas and paints the selection marks that a provider
 * callback returns whenever painting happens. The event filter on the canvas keeps the overlay the
 * same size as the canvas. refresh repaints the union of the region the marks covered last and the
 * region they cover now; refreshAll records the current region and repaints everything. regionOf
 * pads each mark so its pen edges fall inside the repainted area.
 */
#include "canvas/widgets/SelectionOverlay.h"

#include <QEvent>
#include <QPainter>

SelectionOverlay::SelectionOverlay(QWidget* canvas, Provider provider, HandleStyle style)
    : QWidget(canvas)
    , provider_(std::move(provider))
    , style_(style)
{
    // Clicks pass through to the canvas, and with no system background only what paintEvent draws
    // covers it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(canvas->rect());
    canvas->installEventFilter(this);
    show();
}

bool SelectionOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void SelectionOverlay::refresh()
{
    const QRegion now = regionOf(provider_());
    // Both the old and the new regions are repainted, so a handle that moved is also erased from
    // where it was.
    update(shown_ | now);
    shown_ = now;
}

void SelectionOverlay::refreshAll()
{
    shown_ = regionOf(provider_());
    update();
}

QRegion SelectionOverlay::regionOf(const Marks& m) const
{
    QRegion region;
    for (const Handle& h : m.handles)
        region += handleRect(h, style_).adjusted(-1, -1, 1, 1);
    const auto addLine = [&region](QPoint a, QPoint b) { region += QRect(a, b).normalized().adjusted(-2, -2, 2, 2); };
    for (const auto& [centre, dot] : m.dotLines)
        addLine(centre, dot);
    if (!m.guide.isNull())
        addLine(m.guide.p1(), m.guide.p2());
    if (!m.area.isEmpty())
        region += m.area.adjusted(-2, -2, 2, 2);
    return region & rect();
}

void SelectionOverlay::paintEvent(QPaintEvent*)
{
    const Marks m = provider_();
    QPainter painter(this);
    const QColor grey(128, 128, 128);
    painter.setPen(QPen(grey, 1, Qt::DotLine));
    for (const auto& [centre, dot] : m.dotLines)
        painter.drawLine(centre, dot);
    painter.setPen(QPen(grey, 1));
    for (const Handle& h : m.handles) {
        // The rectangle's right and bottom edges belong to the handle.
        const QRect r = handleRect(h, style_).adjusted(0, 0, -1, -1);
        const bool dot = h.code == handlecode::kRotate || h.code == handlecode::kGroupRotate;
        painter.setBrush(dot ? QColor(0, 255, 0) : QColor(255, 255, 0));
        if (dot)
            painter.drawEllipse(r);
        else
            painter.drawRect(r);
    }
    if (!m.guide.isNull()) {
        painter.setPen(QPen(QColor(0, 0, 255), 1, Qt::DashLine));
        painter.drawLine(m.guide);
    }
    if (!m.area.isEmpty()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 0, 0), 1, Qt::DotLine));
        // The frame is drawn one pixel outside area, which the two-pixel padding in regionOf
        // covers.
        painter.drawRect(m.area.adjusted(-1, -1, 1, 1));
    }
}
