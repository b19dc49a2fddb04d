#include "output/CropMarks.h"

#include "base/Rounding.h"
#include "output/SheetGeometry.h"
#include "output/SheetLayout.h"
#include "platform/Bitmap24.h"

#include <algorithm>

namespace {

constexpr double kMarkLengthMm = 5.0;
constexpr double kMarkDistanceMm = 1.5; // from the cards and their bleed
constexpr double kMarkWidthMm = 0.25;
constexpr std::uint32_t kInkPixel = 0xFF000000; // black, the unused byte kept at 0xFF

int devicePixels(double mm, double dpi)
{
    return std::max(1, roundEven(mm / 25.4 * dpi));
}

// Pixels [from, to) along one axis, crossed with [across, across + width) on
// the other, inked where they lie on the sheet.
void ink(Bitmap24& sheet, bool vertical, qint64 from, qint64 to, qint64 across, int width)
{
    const qint64 x0 = vertical ? across : from, x1 = vertical ? across + width : to;
    const qint64 y0 = vertical ? from : across, y1 = vertical ? to : across + width;
    const int left = int(std::clamp<qint64>(x0, 0, sheet.width())),
              right = int(std::clamp<qint64>(x1, 0, sheet.width()));
    const int top = int(std::clamp<qint64>(y0, 0, sheet.height())),
              bottom = int(std::clamp<qint64>(y1, 0, sheet.height()));
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(sheet.scanLine(y));
        std::fill(row + left, row + right, kInkPixel);
    }
}

struct MarkSize {
    int length, distance, width;
};

// The marks of one axis of the grid: at both edges of each of `count`
// cards, one ending `distance` before `start - bleed` and one starting
// `distance` after `end + bleed`, each `length` long and cut at the sheet's edge.
void marksAlong(Bitmap24& sheet, bool vertical, const MarkSize& m, qint64 start, qint64 end, int bleed,
    int count, qint64 firstEdge, qint64 step, int cardSize)
{
    const qint64 beforeEnd = start - bleed - m.distance, afterStart = end + bleed + m.distance;
    for (int k = 0; k < count; ++k)
        for (const qint64 edge : { firstEdge + k * step, firstEdge + k * step + cardSize }) {
            const qint64 across = edge - m.width / 2;
            if (beforeEnd > 0)
                ink(sheet, vertical, std::max<qint64>(0, beforeEnd - m.length), beforeEnd, across, m.width);
            ink(sheet, vertical, afterStart, afterStart + m.length, across, m.width);
        }
}

} // namespace

void drawCropMarks(Bitmap24& sheet, const SheetLayout& layout, const DeviceGeometry& device)
{
    const MarkSize horizontal { devicePixels(kMarkLengthMm, device.dpiX),
        devicePixels(kMarkDistanceMm, device.dpiX), devicePixels(kMarkWidthMm, device.dpiY) };
    const MarkSize vertical { devicePixels(kMarkLengthMm, device.dpiY),
        devicePixels(kMarkDistanceMm, device.dpiY), devicePixels(kMarkWidthMm, device.dpiX) };
    const qint64 left = layout.originX, top = layout.originY;
    const qint64 right = left + layout.stepX(layout.grid.columns) + layout.cardWidth;
    const qint64 bottom = top + layout.stepY(layout.grid.rows) + layout.cardHeight;
    const qint64 stepX = qint64(layout.cardWidth) + layout.gapX,
                 stepY = qint64(layout.cardHeight) + layout.gapY;
    // Column edges: vertical marks above and below the grid.
    marksAlong(sheet, true, vertical, top, bottom, layout.bleedY, layout.grid.columns, left, stepX,
        layout.cardWidth);
    // Row edges: horizontal marks left and right of it.
    marksAlong(sheet, false, horizontal, left, right, layout.bleedX, layout.grid.rows, top, stepY,
        layout.cardHeight);
}
