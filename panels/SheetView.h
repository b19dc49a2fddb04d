#pragma once

#include <QAbstractScrollArea>

// A view that shows a sheet of a given size: centred while it fits, never
// closer than 10 pixels to the view's left and top edge, and scrolled with
// the view's bars where it is larger (a bar's range reaches 20 pixels past
// the sheet, so that it can be scrolled clear of the edges).
class SheetView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit SheetView(QWidget* parent = nullptr);

    void setSheetSize(QSize size);
    QSize sheetSize() const { return sheet_; }
    // The sheet's top left corner in the viewport.
    QPoint sheetOrigin() const;

    // The distance a sheet keeps from the view's edges.
    static constexpr int kEdge = 10;

protected:
    // Paints the sheet with its top left corner at `origin` (viewport pixels).
    virtual void paintSheet(QPainter& painter, QPoint origin) = 0;
    // The viewport's size changed; a view that sizes its sheet to it does so here.
    virtual void viewResized() { }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateBars();

    QSize sheet_;
};
