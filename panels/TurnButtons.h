#pragma once

#include <QWidget>

class QToolButton;

// The Mirror, Flip and two Rotate buttons of the item pages. Each asks for
// the document window's mirror, flip and rotate operation: (1, 0, 0),
// (0, 1, 0), (0, 0, -1) to the left and (0, 0, +1) to the right.
class TurnButtons : public QWidget {
    Q_OBJECT
public:
    enum Which { Mirror, Flip, RotateLeft, RotateRight, kCount };

    explicit TurnButtons(QWidget* parent = nullptr);

    QToolButton* button(Which which) const { return buttons_[which]; }

signals:
    void turnRequested(int mirror, int flip, int turn);

private:
    QToolButton* buttons_[kCount] {};
};
