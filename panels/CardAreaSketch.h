#pragma once

#include "output/CardGrid.h"
#include "panels/SheetView.h"

#include <QByteArray>
#include <QRect>

#include <vector>

struct HeaderBody;

// The symbolic sheet of "Prepare Print": the paper, scaled to the view, with
// one rectangle per card position, outlined red when it prints and silver
// and crossed out when it is left out. A click inside a rectangle switches
// its position.
class CardAreaSketch : public SheetView {
    Q_OBJECT
public:
    // The layout of `header` in screen pixels (its units times its pixels
    // per unit); null: a blank page of one position.
    CardAreaSketch(const HeaderBody* header, QByteArray selection, QWidget* parent = nullptr);

    const QByteArray& selection() const { return selection_; }
    void setSelection(const QByteArray& selection);
    const CardGrid& grid() const { return grid_; }

    // The rectangle of position (row, column), from 1, within the sheet.
    QRect areaRect(int row, int column) const;
    // The same in viewport pixels, where a click would go.
    QRect areaInView(int row, int column) const;

signals:
    void selectionChanged(const QByteArray& selection);

protected:
    void paintSheet(QPainter& painter, QPoint origin) override;
    void viewResized() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Lengths of the sheet in screen pixels.
    struct Layout {
        double paperWidth = 0, paperHeight = 0;
        double leftMargin = 0, topMargin = 0;
        double cardWidth = 0, cardHeight = 0;
        double columnGap = 0, rowGap = 0;
    };
    void rescale();

    Layout layout_;
    CardGrid grid_;
    double scale_ = 0;
    QByteArray selection_;
};
