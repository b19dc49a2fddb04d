#pragma once

#include <QWidget>

#include <functional>
#include <vector>

// One strip of grid anchors beside a ruler. The top strip holds the anchors
// of the vertical gridlines, the left strip those of the horizontal ones;
// each lies over the first 13 pixels of its parent (the view area) along its
// ruler and follows the parent's size. Where the two strips meet, a point
// belongs to the top strip when it lies above the diagonal. The marks come
// from the document window each time the strip paints, so they always match
// the window's scroll position and zoom; the mouse is reported in the
// strip's (and the view area's) coordinates.
class AnchorStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kThickness = 13;
    static constexpr int kMarkSize = 7;
    static constexpr int kStemLength = 4;

    struct Mark {
        int at = 0; // the gridline's place along the strip
        bool highlighted = false; // drawn red
        int index = 0; // in the grid record's list of the strip's direction
    };
    // The marks to draw, none of which starts before the strip.
    using Provider = std::function<std::vector<Mark>()>;

    AnchorStrip(bool top, Provider provider, QWidget* parent);

    bool top() const { return top_; }
    std::vector<Mark> marks() const { return provider_(); }
    // The area an anchor at `at` answers the mouse in: its mark and stem.
    QRect anchorArea(int at) const;

signals:
    void pressed(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void moved(QPoint at, Qt::MouseButtons buttons);
    void released(QPoint at, Qt::MouseButton button);
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followParent();

    bool top_;
    Provider provider_;
};
