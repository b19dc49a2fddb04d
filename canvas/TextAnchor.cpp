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

constexpr int kCentre = 2;
constexpr int kRight = 3;

int widestLine(const ItemRecord& text, const ScreenMetrics& screen)
{
    const std::u16string_view all = itemText(text);
    int widest = 0;
    for (int k = 1; k <= lineCount(all); ++k)
        widest = std::max(widest, lineWidth(text, textLine(all, k), 1.0, screen));
    return widest;
}

} // namespace

void changeTextFont(
    ItemRecord& text, const ScreenMetrics& screen, const std::function<void(ItemRecord&)>& change)
{
    ItemBody& b = text.body;
    const int before = widestLine(text, screen);
    change(text);
    const int after = widestLine(text, screen);
    const QPoint s(b.x1, b.y1), e(b.x2, b.y2);
    const double length = distanceOf(s, e);
    const bool fitted = roundEven(length) <= before + 1;
    const int wanted = fitted ? after : std::max(roundEven(length), after);
    if (wanted == roundEven(length))
        return;
    const double t = b.textAngle / 10.0 * std::numbers::pi / 180.0;
    QPoint start = s, end = e;
    if (b.justification == kRight) {
        start = pointAt(e, wanted, t + std::numbers::pi);
    } else if (b.justification == kCentre) {
        const QPointF middle = (QPointF(s) + QPointF(e)) / 2.0;
        const QPointF half(wanted / 2.0 * std::cos(t), -wanted / 2.0 * std::sin(t));
        start = QPoint(roundEven(middle.x() - half.x()), roundEven(middle.y() - half.y()));
        end = QPoint(roundEven(middle.x() + half.x()), roundEven(middle.y() + half.y()));
    } else {
        end = pointAt(s, wanted, t);
    }
    b.x1 = start.x();
    b.y1 = start.y();
    b.x2 = end.x();
    b.y2 = end.y();
}
