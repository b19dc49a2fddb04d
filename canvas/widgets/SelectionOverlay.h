#pragma once

#include "canvas/Handles.h"

#include <QLine>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <vector>

// Draws the selection's handles and the area-selection frame over the canvas
// image, as a transparent child that covers it: the canvas bitmap stays free
// of them, so nothing has to be saved from under a handle and put back.
// Mouse events pass through to the canvas.
class SelectionOverlay : public QWidget {
    Q_OBJECT
public:
    struct Marks {
        std::vector<Handle> handles;
        // Pairs of centre and rotation dot, joined by a dotted line.
        std::vector<std::pair<QPoint, QPoint>> dotLines;
        QRect area; // the area-selection frame, empty for none
        // The direction a dragged line or text end keeps, through its other
        // end; null for none.
        QLine guide;
    };
    using Provider = std::function<Marks()>;

    SelectionOverlay(QWidget* canvas, Provider provider, HandleStyle style = {});

    // What is drawn now, as the provider gives it.
    Marks marks() const { return provider_(); }
    // Repaints where the marks were and where they are now, and nothing else:
    // the canvas under the overlay is painted again wherever it is.
    void refresh();
    // Repaints all of it, after the canvas under it was painted afresh.
    void refreshAll();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRegion regionOf(const Marks& marks) const;

    Provider provider_;
    HandleStyle style_;
    QRegion shown_; // where the marks were last asked to be drawn
};
