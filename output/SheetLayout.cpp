/*
 * Computes where a drawing lands on a sheet bitmap. layoutSheet fills in the bitmap size and the
 * device-to-screen scale. Card-family drawings then get their card size, gaps, origin and bleed
 * from layOutCards. Every other type except digital images only has its origin moved back by the
 * printable offset. WideRect::within and cardSource work in 64 bits, so copy rectangles built from
 * far-off header values can be clipped before they become a QRect.
 */
#include "output/SheetLayout.h"

#include "base/Rounding.h"
#include "base/ScreenMetrics.h"
#include "model/ItemBody.h"
#include "output/PageSetup.h"
#include "output/SheetGeometry.h"
#include "output/SheetUnits.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Half a gap (towards zero) when the gap is positive, no more than the
// distance from the sheet's edge to the first card.
int bleedOf(int origin, int gap)
{
    // A zero or negative gap leaves no room to bleed into.
    if (gap <= 0)
        return 0;
    // Example: origin 10 with gap 30 gives min(10, 15) = 10, and origin -40 counts as 40. The
    // origin is widened before abs so the most negative int still has a magnitude.
    return std::min(std::abs(std::int64_t(origin)), std::int64_t(gap / 2));
}

void layOutCards(SheetLayout& s, const HeaderBody& h, const DeviceGeometry& d, const ScreenMetrics& screen)
{
    const SheetUnits in(h.units, screen);
    double cardWidth = in.x(h.cardWidth), cardHeight = in.y(h.cardHeight);
    // A folded card is both halves, as its canvas is.
    if (h.columnFold)
        cardWidth *= 2;
    if (h.rowFold)
        cardHeight *= 2;
    s.cards = true;
    s.grid = effectiveGrid(h);
    s.cardWidth = roundEven(d.dpiX * cardWidth);
    s.cardHeight = roundEven(d.dpiY * cardHeight);
    s.gapX = roundEven(d.dpiX * in.x(h.columnGap));
    s.gapY = roundEven(d.dpiY * in.y(h.rowGap));
    // Margins are measured from the paper's corner but the bitmap starts at the printable area's
    // corner, so the device offset is subtracted.
    s.originX = addClamped(roundEven(d.dpiX * in.x(h.leftMargin)), -std::int64_t(d.offsetX));
    s.originY = addClamped(roundEven(d.dpiY * in.y(h.topMargin)), -std::int64_t(d.offsetY));
    s.bleedX = bleedOf(s.originX, s.gapX);
    s.bleedY = bleedOf(s.originY, s.gapY);
}

} // namespace

QRect WideRect::within(const QRect& bounds) const
{
    const qint64 l = std::max<qint64>(left, bounds.left()), t = std::max<qint64>(top, bounds.top());
    // QRect's right and bottom are inclusive, so one is added to compare them with the exclusive
    // edges here.
    const qint64 r = std::min<qint64>(right, qint64(bounds.right()) + 1);
    const qint64 b = std::min<qint64>(bottom, qint64(bounds.bottom()) + 1);
    // When nothing overlaps, the result is an empty QRect.
    if (r <= l || b <= t)
        return {};
    return QRect(int(l), int(t), int(r - l), int(b - t));
}

WideRect SheetLayout::cardSource() const
{
    const qint64 left = qint64(originX) - bleedX, top = qint64(originY) - bleedY;
    // A negative card size plus its bleed is held at zero, so the rectangle never turns inside
    // out.
    return { left, top, left + std::max<qint64>(qint64(cardWidth) + 2 * bleedX, 0),
        top + std::max<qint64>(qint64(cardHeight) + 2 * bleedY, 0) };
}

SheetLayout layoutSheet(const HeaderBody& header, const DeviceGeometry& device, const ScreenMetrics& screen)
{
    SheetLayout s;
    s.bitmapSize = device.bitmapSize();
    // Device pixels per screen pixel: a 300 dpi device over a 96 dpi screen scales by 3.125.
    s.scaleX = device.dpiX / screen.dpiX;
    s.scaleY = device.dpiY / screen.dpiY;
    const int type = effectiveDesignType(header);
    if (designtypes::isCardFamily(type)) {
        layOutCards(s, header, device, screen);
    } else if (type != designtypes::kDigitalImages) {
        s.originX = -device.offsetX;
        s.originY = -device.offsetY;
    }
    return s;
}
