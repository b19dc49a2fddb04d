/*
 * Draws a header's card layout as a small clickable sheet. The constructor turns the header's
 * lengths into screen pixels once; rescale() fits them to the viewport, and areaRect() places each
 * position from that scale. paintSheet() and mousePressEvent() walk the same rows and columns from
 * 1, asking cardselection whether a position prints or toggling it in the selection bytes, and
 * every change of the selection is emitted.
 */
#include "panels/CardAreaSketch.h"

#include "base/Rounding.h"
#include "model/ItemBody.h"
#include "output/CardSelection.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

const QColor kPrintedOutline(255, 0, 0);
const QColor kLeftOutOutline(192, 192, 192);

} // namespace

CardAreaSketch::CardAreaSketch(const HeaderBody* header, QByteArray selection, QWidget* parent)
    : SheetView(parent)
    , selection_(std::move(selection))
{
    setObjectName(QStringLiteral("cardAreaSketch"));
    if (header) {
        const HeaderBody& h = *header;
        const double px = h.pixelsPerUnitX, py = h.pixelsPerUnitY;
        // A folded column or row makes one card position two card lengths wide or tall; paper
        // sizes are rounded to whole pixels.
        layout_ = { double(roundEven(h.paperWidth * px)), double(roundEven(h.paperHeight * py)),
            h.leftMargin * px, h.topMargin * py, h.cardWidth * px * (h.columnFold ? 2 : 1),
            h.cardHeight * py * (h.rowFold ? 2 : 1), h.columnGap * px, h.rowGap * py };
        grid_ = effectiveGrid(h);
    }
    setMinimumSize(240, 240);
    rescale();
}

void CardAreaSketch::setSelection(const QByteArray& selection)
{
    selection_ = selection;
    viewport()->update();
    emit selectionChanged(selection_);
}

void CardAreaSketch::rescale()
{
    const QSize view = viewport()->size();
    const double larger = std::max(layout_.paperWidth, layout_.paperHeight);
    // 90% of the viewport's shorter side over the paper's longer side: a 400x300 view and 850x1100
    // paper give about 0.245; no header or zero paper gives 0.
    scale_ = larger > 0 ? 0.9 * std::min(view.width(), view.height()) / larger : 0.0;
    // Written as a negation so a NaN scale also yields an empty sheet.
    if (!(scale_ > 0)) {
        setSheetSize({});
        return;
    }
    // Two extra pixels per column and row leave room for the pixel areaRect adds between
    // neighbouring positions.
    setSheetSize({ roundEven(scale_ * layout_.paperWidth) + 2 * grid_.columns,
        roundEven(scale_ * layout_.paperHeight) + 2 * grid_.rows });
}

void CardAreaSketch::viewResized()
{
    rescale();
}

QRect CardAreaSketch::areaRect(int row, int column) const
{
    const auto scaled = [this](double v) { return roundEven(scale_ * v); };
    const int width = scaled(layout_.cardWidth), height = scaled(layout_.cardHeight);
    // The added pixel keeps outlines apart when a gap rounds to zero; with scale 0.25, margin 40,
    // card 400 and gap 20, column 2 starts at 10 + (100 + 5 + 1) = 116.
    const int left = scaled(layout_.leftMargin) + (column - 1) * (width + scaled(layout_.columnGap) + 1);
    const int top = scaled(layout_.topMargin) + (row - 1) * (height + scaled(layout_.rowGap) + 1);
    return QRect(left, top, width, height);
}

QRect CardAreaSketch::areaInView(int row, int column) const
{
    return areaRect(row, column).translated(sheetOrigin());
}

void CardAreaSketch::paintSheet(QPainter& painter, QPoint origin)
{
    painter.fillRect(QRect(origin, sheetSize()), Qt::white);
    for (int row = 1; row <= grid_.rows; ++row)
        for (int column = 1; column <= grid_.columns; ++column) {
            const QRect area = areaInView(row, column);
            const bool prints
                = cardselection::prints(selection_, cardselection::positionOf(row, column, grid_.columns));
            painter.setPen(prints ? kPrintedOutline : kLeftOutOutline);
            // Shrunk by one so the outline's right and bottom edges stay inside the area.
            painter.drawRect(area.adjusted(0, 0, -1, -1));
            if (!prints) {
                painter.drawLine(area.topLeft(), area.bottomRight());
                painter.drawLine(area.topRight(), area.bottomLeft());
            }
        }
}

void CardAreaSketch::mousePressEvent(QMouseEvent* event)
{
    // With no scale nothing was drawn, so there is nothing to hit.
    if (event->button() != Qt::LeftButton || !(scale_ > 0))
        return;
    for (int row = 1; row <= grid_.rows; ++row)
        for (int column = 1; column <= grid_.columns; ++column)
            if (areaInView(row, column).contains(event->position().toPoint())) {
                cardselection::toggle(selection_, cardselection::positionOf(row, column, grid_.columns));
                viewport()->update();
                emit selectionChanged(selection_);
                return;
            }
}
