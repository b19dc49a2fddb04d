#include "output/CardImposition.h"

#include "base/Rounding.h"
#include "output/CardSelection.h"
#include "output/SheetLayout.h"
#include "platform/Bitmap24.h"
#include "platform/DrawSurface.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kWhitePixel = 0xFFFFFFFF; // blue, green, red and the unused byte

// `rect` moved by a wide step, or an empty rectangle when that leaves the 32-bit range.
QRect movedBy(const QRect& rect, qint64 dx, qint64 dy)
{
    const qint64 x = rect.x() + dx, y = rect.y() + dy;
    if (x != clampToInt32(x) || y != clampToInt32(y))
        return {};
    return QRect(int(x), int(y), rect.width(), rect.height());
}

} // namespace

void fillWhite(Bitmap24& bitmap, const QRect& rect)
{
    const QRect r = rect & QRect(0, 0, bitmap.width(), bitmap.height());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(bitmap.scanLine(y));
        std::fill(row + r.left(), row + r.left() + r.width(), kWhitePixel);
    }
}

void imposeCards(Bitmap24& sheet, const SheetLayout& layout, const QByteArray& selection)
{
    const QRect whole(0, 0, sheet.width(), sheet.height());
    const QRect source = layout.cardSource();
    const QRect onSheet = source & whole;
    const CardGrid& grid = layout.grid;
    if (grid.positions() > 1 && !onSheet.isEmpty()) {
        Bitmap24 card(onSheet.width(), onSheet.height());
        bitBlt(card, 0, 0, card.width(), card.height(), sheet, onSheet.x(), onSheet.y());
        for (int column = 1; column <= grid.columns; ++column)
            for (int row = 1; row <= grid.rows; ++row) {
                if (row == 1 && column == 1)
                    continue;
                const QRect target = movedBy(source, layout.stepX(column), layout.stepY(row));
                if (!target.intersects(whole))
                    continue;
                if (cardselection::prints(selection, cardselection::positionOf(row, column, grid.columns))) {
                    const QRect to = movedBy(onSheet, layout.stepX(column), layout.stepY(row));
                    bitBlt(sheet, to.x(), to.y(), card.width(), card.height(), card, 0, 0);
                } else {
                    fillWhite(sheet, target);
                }
            }
    }
    if (!cardselection::prints(selection, 1))
        fillWhite(sheet,
            QRect(QPoint(0, 0),
                QPoint(clampToInt32(qint64(source.x()) + source.width()) - 1,
                    clampToInt32(qint64(source.y()) + source.height()) - 1)));
    fillWhite(sheet, QRect(0, 0, std::max(layout.originX, 0), sheet.height()));
    fillWhite(sheet, QRect(0, 0, sheet.width(), std::max(layout.originY, 0)));
}
