/*
 * Builds a printed card sheet from a bitmap that has the first card painted at the layout's
 * origin. imposeCards takes the card's rectangle and the per-row and per-column offsets from
 * SheetLayout, asks cardselection which positions print, and either pastes the card there or
 * blanks it. Every blanking step goes through fillWhite, which clips to the bitmap so that
 * rectangles off the sheet cost nothing.
 */
#include "output/CardImposition.h"

#include "output/CardSelection.h"
#include "output/SheetLayout.h"
#include "platform/Bitmap24.h"
#include "platform/DrawSurface.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kWhitePixel = 0xFFFFFFFF; // blue, green, red and the unused byte

} // namespace

void fillWhite(Bitmap24& bitmap, const QRect& rect)
{
    // Clipping first keeps every write inside the scan lines; an empty intersection skips the
    // loop.
    const QRect r = rect & QRect(0, 0, bitmap.width(), bitmap.height());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(bitmap.scanLine(y));
        std::fill(row + r.left(), row + r.left() + r.width(), kWhitePixel);
    }
}

void imposeCards(Bitmap24& sheet, const SheetLayout& layout, const QByteArray& selection)
{
    const QRect whole(0, 0, sheet.width(), sheet.height());
    const WideRect source = layout.cardSource();
    const QRect onSheet = source.within(whole);
    const CardGrid& grid = layout.grid;
    // Copying happens only for a grid with several positions whose first card lies at least partly
    // on the sheet.
    if (grid.positions() > 1 && !onSheet.isEmpty()) {
        Bitmap24 card(onSheet.width(), onSheet.height());
        bitBlt(card, 0, 0, card.width(), card.height(), sheet, onSheet.x(), onSheet.y());
        // Kept in 64 bits so that adding large steps cannot overflow before within() clips back to
        // the sheet.
        const WideRect cardOnSheet { onSheet.x(), onSheet.y(), onSheet.x() + qint64(onSheet.width()),
            onSheet.y() + qint64(onSheet.height()) };
        for (int column = 1; column <= grid.columns; ++column)
            for (int row = 1; row <= grid.rows; ++row) {
                // Position 1 is the painted original; whether it stays is decided after the loop.
                if (row == 1 && column == 1)
                    continue;
                const qint64 dx = layout.stepX(column), dy = layout.stepY(row);
                if (cardselection::prints(selection, cardselection::positionOf(row, column, grid.columns))) {
                    const WideRect to = cardOnSheet.movedBy(dx, dy);
                    const QRect visible = to.within(whole);
                    if (!visible.isEmpty())
                        bitBlt(sheet, visible.x(), visible.y(), visible.width(), visible.height(), card,
                            int(visible.x() - to.left), int(visible.y() - to.top));
                } else {
                    fillWhite(sheet, source.movedBy(dx, dy).within(whole));
                }
            }
    }
    // The first position is whitened only now, since the loop copied from it; the area runs from
    // the sheet's corner to the card's right and bottom.
    if (!cardselection::prints(selection, 1))
        fillWhite(sheet, WideRect { 0, 0, source.right, source.bottom }.within(whole));
    // A negative origin gives a zero-width strip, so nothing is cleared.
    fillWhite(sheet, QRect(0, 0, std::max(layout.originX, 0), sheet.height()));
    fillWhite(sheet, QRect(0, 0, sheet.width(), std::max(layout.originY, 0)));
}
