/*
 * Keeps a text item's baseline placed and sized when its text or font changes. changeTextFont
 * measures the widest line, applies the change, and reanchorText rebuilds both baseline ends along
 * the text angle from the justified point, then refreshes the real coordinates and the text box.
 */
#include "canvas/TextAnchor.h"

#include "base/Rounding.h"
#include "model/ItemList.h"
#include "model/ItemRecord.h"
#include "render/Geometry.h"
#include "render/TextRendering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kJustifyCentre = 2;
constexpr int kJustifyRight = 3;

} // namespace

int widestTextLine(const ItemRecord& item, const ScreenMetrics& screen)
{
    const std::u16string_view all = itemText(item);
    int widest = 0;
    for (int k = 1; k <= lineCount(all); ++k)
        widest = std::max(widest, lineWidth(item, textLine(all, k), 1.0, screen));
    return widest;
}

void reanchorText(ItemRecord& item, int widestBefore, const ScreenMetrics& screen)
{
    ItemBody& b = item.body;
    const double length = distanceOf({ b.x1, b.y1 }, { b.x2, b.y2 });
    const int widest = widestTextLine(item, screen);
    // One unit of slack counts as fitting: with widestBefore 100 and a length of 101, the new
    // widest line becomes the length; a length of 150 with a widest line now 120 stays 150.
    const bool fitted = length <= widestBefore + 1;
    const double newLength = fitted ? widest : std::max(length, double(widest));
    const double t = b.textAngle / 10.0 * std::numbers::pi / 180.0;
    // The baseline runs along (cos, -sin) of textAngle, which is stored in tenths of a degree.
    const double dx = std::cos(t), dy = -std::sin(t);
    double sx = b.x1, sy = b.y1;
    if (b.justification == kJustifyCentre) {
        sx = (double(b.x1) + b.x2 - newLength * dx) / 2.0;
        sy = (double(b.y1) + b.y2 - newLength * dy) / 2.0;
    } else if (b.justification == kJustifyRight) {
        sx = b.x2 - newLength * dx;
        sy = b.y2 - newLength * dy;
    }
    b.x1 = roundEven(sx);
    b.y1 = roundEven(sy);
    b.x2 = roundEven(sx + newLength * dx);
    b.y2 = roundEven(sy + newLength * dy);
    syncRealCoordinates(&item, screen);
    textBox(item, screen);
}

void changeTextFont(ItemRecord& text, const ScreenMetrics& screen, const std::function<void(ItemRecord&)>& change)
{
    const int before = widestTextLine(text, screen);
    change(text);
    reanchorText(text, before, screen);
}
