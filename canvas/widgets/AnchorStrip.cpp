/*
 * Draws one strip of grid anchors over the edge of its parent and reports the mouse on it as
 * signals. The constructor watches the parent, so each parent resize calls followParent, which
 * sizes the strip and masks off its half of the corner. Each paint asks the provider for the marks
 * and draws a cached cylinder picture and a stem for each one.
 */
#include "canvas/widgets/AnchorStrip.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace {

const QColor kBlueStem(69, 122, 255);
const QColor kRedStem(230, 30, 30);

// A small cylinder standing along the stem: shaded across, with a lighter
// cap at its far end.
QPixmap markPicture(bool top, bool red)
{
    constexpr int s = AnchorStrip::kMarkSize;
    QPixmap picture(s, s);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    const QColor base = red ? QColor(220, 40, 40) : QColor(50, 100, 235);
    QLinearGradient shade(0, 0, top ? s : 0, top ? 0 : s);
    shade.setColorAt(0.0, base.darker(150));
    shade.setColorAt(0.35, base.lighter(160));
    shade.setColorAt(1.0, base.darker(170));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(0, 0, s, s);
    p.setBrush(base.lighter(130));
    if (top)
        p.drawRect(0, 0, s, 2);
    else
        p.drawRect(0, 0, 2, s);
    return picture;
}

// The four pictures are built together on the first call and kept from then on. The first index is
// the strip (1 for top), the second the colour (1 for red).
const QPixmap& cachedMark(bool top, bool red)
{
    static const QPixmap pictures[2][2] = { { markPicture(false, false), markPicture(false, true) },
        { markPicture(true, false), markPicture(true, true) } };
    return pictures[top ? 1 : 0][red ? 1 : 0];
}

} // namespace

AnchorStrip::AnchorStrip(bool top, Provider provider, QWidget* parent)
    : QWidget(parent)
    , top_(top)
    , provider_(std::move(provider))
{
    setObjectName(top ? QStringLiteral("topAnchorStrip") : QStringLiteral("leftAnchorStrip"));
    setMouseTracking(true);
    setAutoFillBackground(false);
    // The parent must not be null: its resizes reach eventFilter through this filter, and
    // followParent reads its size right away.
    parent->installEventFilter(this);
    followParent();
}

// With at = 20 in the top strip, half is 3 and the area is QRect(17, 1, 7, 11): the mark fills y =
// 1 to 7 and the stem runs below it to y = 11.
QRect AnchorStrip::anchorArea(int at) const
{
    constexpr int half = kMarkSize / 2;
    constexpr int length = kMarkSize + kStemLength;
    return top_ ? QRect(at - half, 1, kMarkSize, length) : QRect(1, at - half, length, kMarkSize);
}

void AnchorStrip::followParent()
{
    const QSize area = parentWidget()->size();
    const int length = top_ ? area.width() : area.height();
    setGeometry(top_ ? QRect(0, 0, length, kThickness) : QRect(0, 0, kThickness, length));
    // The corner square is split along its diagonal: the top strip keeps the
    // points right of it, the left strip the others.
    QRegion shape(top_ ? QRect(kThickness, 0, std::max(0, length - kThickness), kThickness)
                       : QRect(0, kThickness, kThickness, std::max(0, length - kThickness)));
    // Row y keeps columns y+1 onward for the top strip and columns 0 to y for the left one. So (5,
    // 3) belongs to the top strip and (3, 3) to the left, and no corner point goes to both strips
    // or to neither.
    for (int y = 0; y < kThickness; ++y)
        shape += top_ ? QRegion(y + 1, y, kThickness - y - 1, 1) : QRegion(0, y, y + 1, 1);
    setMask(shape);
}

bool AnchorStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followParent();
    // The event is passed on, so the parent still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void AnchorStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Automatic filling is off, so the background is filled here with the parent's window colour.
    p.fillRect(rect(), parentWidget()->palette().color(QPalette::Window));
    // The marks are fetched anew for each paint and drawn in the order given. Where two overlap,
    // the later one covers the earlier.
    for (const Mark& m : provider_()) {
        p.drawPixmap(anchorArea(m.at).topLeft(), cachedMark(top_, m.highlighted));
        p.setPen(m.highlighted ? kRedStem : kBlueStem);
        if (top_)
            p.drawLine(m.at, 1 + kMarkSize, m.at, kMarkSize + kStemLength);
        else
            p.drawLine(1 + kMarkSize, m.at, kMarkSize + kStemLength, m.at);
    }
}

void AnchorStrip::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->position().toPoint(), event->button(), event->modifiers());
}

void AnchorStrip::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event->position().toPoint(), event->buttons());
}

void AnchorStrip::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event->position().toPoint(), event->button());
}

void AnchorStrip::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit left();
}
