/*
 * Builds the item pages' grid of four tool buttons, each with a painted 14-pixel picture, and
 * turns every click into one turnRequested signal carrying that button's mirror, flip and turn
 * values. The row table is indexed by Which, so its order must match the enum: the picture, the
 * object name, the grid cell and the emitted values all come from the same index.
 */
#include "panels/TurnButtons.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace {

constexpr int kPicture = 14;

// A triangle and its mirror image across the axis the button mirrors about,
// or a quarter circle with an arrow head for the turns.
QIcon picture(TurnButtons::Which which)
{
    QPixmap pixmap(kPicture, kPicture);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    if (which == TurnButtons::Mirror || which == TurnButtons::Flip) {
        QPolygonF half { QPointF(7, 2), QPointF(7, 14), QPointF(1, 14) };
        QTransform across;
        if (which == TurnButtons::Flip) {
            // The matrix (0, 1, 1, 0) swaps x and y, so (7, 2) becomes (2, 7) and the half lies on
            // its side; `across` then reflects about the horizontal middle, y to 14 − y.
            half = QTransform(0, 1, 1, 0, 0, 0).map(half);
            across = QTransform(1, 0, 0, -1, 0, kPicture);
        } else {
            // Reflects about the vertical middle, x to 14 − x, so the white copy sits beside the
            // black one: (1, 14) goes to (13, 14).
            across = QTransform(-1, 0, 0, 1, kPicture, 0);
        }
        painter.setBrush(Qt::black);
        painter.drawPolygon(half);
        painter.setBrush(Qt::white);
        painter.drawPolygon(across.map(half));
        return pixmap;
    }
    const bool left = which == TurnButtons::RotateLeft;
    QPainterPath arc;
    arc.moveTo(left ? 13 : 3, 9);
    // The rectangle's centre is (8, 9); the left turn starts at angle 0, the right edge (13, 9),
    // and sweeps counter-clockwise over the top to (3, 9), while the right turn does the reverse,
    // so each arc ends where its arrowhead `tip` is drawn.
    arc.arcTo(QRectF(3, 3, 10, 12), left ? 0 : 180, left ? 180 : -180);
    painter.drawPath(arc);
    const QPointF tip(left ? 3 : 13, 9);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF { tip + QPointF(-3, -2), tip + QPointF(3, -2), tip + QPointF(0, 2) });
    return pixmap;
}

} // namespace

TurnButtons::TurnButtons(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("turnButtons"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    struct Row {
        const char* caption;
        const char* hint;
        const char* name;
        int mirror, flip, turn;
    };
    static const Row rows[kCount] = { { "Mirror", "Mirror left to right", "mirror", 1, 0, 0 },
        { "Flip", "Flip top to bottom", "flip", 0, 1, 0 },
        { "Rotate", "Rotate left", "rotateLeft", 0, 0, -1 },
        { "Rotate", "Rotate right", "rotateRight", 0, 0, 1 } };
    for (int i = 0; i < kCount; ++i) {
        const Row& row = rows[i];
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setText(tr(row.caption));
        button->setToolTip(tr(row.hint));
        button->setIcon(picture(Which(i)));
        button->setIconSize({ kPicture, kPicture });
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The side panel is narrow: the buttons share what room there is
        // rather than widen the panel past it.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setStyleSheet(QStringLiteral("QToolButton { padding: 1px; }"));
        buttons_[i] = button;
        // Index i goes to row i / 2 and column i % 2: Mirror and Flip on the first row, the two
        // turns on the second.
        grid->addWidget(button, i / 2, i % 2);
        connect(button, &QToolButton::clicked, this,
            [this, m = row.mirror, f = row.flip, t = row.turn] { emit turnRequested(m, f, t); });
    }
}
