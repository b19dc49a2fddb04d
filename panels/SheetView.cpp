/*
 * Places a sheet of sheet_'s size in a scroll area's viewport. updateBars sizes both scroll ranges
 * from the sheet and the viewport, sheetOrigin turns the bar positions into the sheet's corner,
 * and paintEvent passes that corner to the subclass's paintSheet. resizeEvent calls viewResized
 * before updating the bars, so any sheet size set there is used.
 */
#include "panels/SheetView.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

SheetView::SheetView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Mid);
    viewport()->setAutoFillBackground(true);
}

void SheetView::setSheetSize(QSize size)
{
    sheet_ = size;
    updateBars();
    viewport()->update();
}

QPoint SheetView::sheetOrigin() const
{
    const QSize view = viewport()->size();
    const auto along = [](int viewSide, int sheetSide, const QScrollBar* bar) {
        // For example, with a view 500 wide and a sheet 600 wide, 620 > 500, so the bar runs 0 to
        // 120. At 120 the origin is -110, leaving the sheet's right edge 10 pixels inside the
        // view. A 300-wide sheet instead gives max(10, 100) = 100.
        if (sheetSide + 2 * kEdge > viewSide)
            return kEdge - bar->value();
        return std::max(kEdge, (viewSide - sheetSide) / 2);
    };
    return { along(view.width(), sheet_.width(), horizontalScrollBar()),
        along(view.height(), sheet_.height(), verticalScrollBar()) };
}

void SheetView::updateBars()
{
    const QSize view = viewport()->size();
    const auto setUp = [](QScrollBar* bar, int viewSide, int sheetSide) {
        bar->setRange(0, std::max(0, sheetSide - viewSide + 2 * kEdge));
        bar->setPageStep(std::max(1, viewSide));
        bar->setSingleStep(20);
    };
    setUp(horizontalScrollBar(), view.width(), sheet_.width());
    setUp(verticalScrollBar(), view.height(), sheet_.height());
}

void SheetView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    // An empty sheet leaves only the viewport's background.
    if (!sheet_.isEmpty())
        paintSheet(painter, sheetOrigin());
}

void SheetView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    viewResized();
    updateBars();
}
