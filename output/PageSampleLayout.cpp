/*
 * Computes the shapes of the page setup preview for the current text set, in preview pixels.
 * layoutPageSample scales the paper so that its longer side fills 90% of the panel's shorter side.
 * Then, by design type, it lays out the card grid with its fold lines, the four margin lines, or a
 * brochure's panels inside the margins. Pixel setups only report their paper at actual size. Every
 * length passes through millimetres and pixels, which turn unreadable or extreme input into 0 or
 * clamped values. Loops stop at the paper's edge and at kMostShapes, so typing odd numbers stays
 * cheap.
 */
#include "output/PageSampleLayout.h"

#include "base/Rounding.h"
#include "output/PageMeasure.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace designtypes;

constexpr int kPixels = 1;
constexpr int kInches = 3;
// More cards than this in a row or column, or in all, could not be told
// apart in the sample; the limits keep odd numbers (negative gaps, huge
// counts) from stalling the wizard while the user types.
constexpr int kMostCards = 1000;
constexpr std::size_t kMostShapes = 10000;
// Lengths are held within this many sample pixels, so that sums of a few of
// them stay in range whatever was typed.
constexpr double kFar = 1e8;

int pixels(double v)
{
    // Clamping before rounding keeps the conversion to int in range.
    return roundEven(std::clamp(v, -kFar, kFar));
}

// A length in millimetres (0 when it cannot be read), so that inch and
// millimetre setups scale alike.
double millimetres(const QString& text, int units)
{
    const PageMeasure m = parsePageMeasure(text, units);
    // NaN or infinity counts as unreadable, giving 0.
    if (!m.ok || !std::isfinite(m.value))
        return 0.0;
    // Inches are converted so that one scale, in pixels per millimetre, serves both unit systems.
    return units == kInches ? inchesToMm(m.value) : m.value;
}

int count(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // An unreadable or negative count gives 0, so the layout loops do not run.
    return ok ? std::clamp(n, 0, kMostCards) : 0;
}

// One direction of the card grid: where card k (from 1) starts. Folded
// cards lie in pairs with no gap between their halves.
struct Axis {
    int start; // the margin, in sample pixels
    double size, gap; // millimetres
    bool fold;
    double scale;

    // Folded, with start 20, size 50, gap 10 and scale 2: k = 1 gives 20, k = 2 gives 120
    // (adjoining), and k = 3 gives 20 + 20 + 200 = 240, since (k - 1) / 2 is integer division.
    // Unfolded, k = 2 gives 140.
    int at(int k) const
    {
        if (fold)
            return start + pixels((k - 1) / 2 * gap * scale + size * (k - 1) * scale);
        return start + pixels((size + gap) * (k - 1) * scale);
    }
    int length() const { return pixels(size * scale); }
};

// The cards from (row, column) on: one card, or the halves of a folded one.
void addCard(PageSampleLayout& l, const Axis& x, const Axis& y, int row, int column, int rows, int columns)
{
    // A fold pairs this half with the next; an odd last row or column has no partner and stays a
    // single half.
    const int lastRow = y.fold && row < rows ? row + 1 : row;
    const int lastColumn = x.fold && column < columns ? column + 1 : column;
    const QRect card(QPoint(x.at(column), y.at(row)),
        QPoint(x.at(lastColumn) + x.length() - 1, y.at(lastRow) + y.length() - 1));
    l.cards.push_back(card);
    // The fold line runs along the start of the second half.
    if (lastColumn != column)
        l.cardFolds.emplace_back(x.at(lastColumn), card.top(), x.at(lastColumn), card.bottom());
    if (lastRow != row)
        l.cardFolds.emplace_back(card.left(), y.at(lastRow), card.right(), y.at(lastRow));
}

void layOutCards(PageSampleLayout& l, const miry_t& m, int units, double scale)
{
    const Axis x { pixels(millimetres(m.leftMargin, units) * scale), millimetres(m.cardWidth, units),
        millimetres(m.columnGap, units), m.columnFold != 0, scale };
    const Axis y { pixels(millimetres(m.topMargin, units) * scale), millimetres(m.cardHeight, units),
        millimetres(m.rowGap, units), m.rowFold != 0, scale };
    // A card that rounds to zero or negative pixels draws nothing.
    if (x.length() <= 0 || y.length() <= 0)
        return;
    const int rows = count(m.rows), columns = count(m.columns);
    // A folded axis steps by 2 because addCard covers the pair; the loop also stops once a card
    // would start beyond the paper.
    for (int row = 1; row <= rows && y.at(row) < l.paper.height(); row += y.fold ? 2 : 1) {
        for (int column = 1;
             column <= columns && x.at(column) < l.paper.width() && l.cards.size() < kMostShapes;
             column += x.fold ? 2 : 1) {
            addCard(l, x, y, row, column, rows, columns);
            // The first card and the number of fold lines recorded so far are noted, so that its
            // own folds are the first firstCardFolds entries of cardFolds.
            if (row == 1 && column == 1) {
                l.firstCard = l.cards.back();
                l.firstCardFolds = static_cast<int>(l.cardFolds.size());
            }
        }
    }
}

struct Margins {
    int left, top, right, bottom;
};

Margins marginsOf(const miry_t& m, int units, double scale)
{
    return { pixels(millimetres(m.leftMargin, units) * scale),
        pixels(millimetres(m.topMargin, units) * scale), pixels(millimetres(m.rightMargin, units) * scale),
        pixels(millimetres(m.bottomMargin, units) * scale) };
}

void layOutMargins(PageSampleLayout& l, const Margins& g)
{
    const int right = l.paper.width() - 1, bottom = l.paper.height() - 1;
    // Each margin is measured inward from its own edge, with right and bottom counted from width -
    // 1 and height - 1.
    l.marginLines = { QLine(g.left, 0, g.left, bottom), QLine(right - g.right, 0, right - g.right, bottom),
        QLine(0, g.top, right, g.top), QLine(0, bottom - g.bottom, right, bottom - g.bottom) };
}

void layOutBrochure(PageSampleLayout& l, const miry_t& m, int units, double scale)
{
    const Margins g = marginsOf(m, units, scale);
    l.marginRect = QRect(
        QPoint(g.left, g.top), QPoint(l.paper.width() - 1 - g.right, l.paper.height() - 1 - g.bottom));
    // Margins that overlap leave an empty rectangle and no panels.
    if (l.marginRect.isEmpty())
        return;
    const double width = millimetres(m.cardWidth, units) * scale;
    const double height = millimetres(m.cardHeight, units) * scale;
    if (pixels(width) <= 0 || pixels(height) <= 0)
        return;
    const int rows = count(m.rows), columns = count(m.columns);
    // Positions come from i * height rather than a running sum, so rounding does not drift. Each
    // panel is cut to the margin rectangle, and the loop stops once a panel would start at or
    // beyond its bottom or right.
    for (int i = 0; i < rows && g.top + i * height < l.marginRect.bottom(); ++i) {
        for (int j = 0;
             j < columns && g.left + j * width < l.marginRect.right() && l.panels.size() < kMostShapes; ++j) {
            const QRect panel(
                g.left + pixels(j * width), g.top + pixels(i * height), pixels(width), pixels(height));
            l.panels.push_back(panel.intersected(l.marginRect));
        }
    }
    const QRect& r = l.marginRect;
    // Fold lines go between neighbouring rows or columns, only when that fold is set and strictly
    // inside the margin rectangle.
    for (int k = 1; m.rowFold && k < rows; ++k) {
        const int y = g.top + pixels(k * height);
        if (y > r.top() && y < r.bottom())
            l.panelFolds.emplace_back(r.left(), y, r.right(), y);
    }
    for (int k = 1; m.columnFold && k < columns; ++k) {
        const int x = g.left + pixels(k * width);
        if (x > r.left() && x < r.right())
            l.panelFolds.emplace_back(x, r.top(), x, r.bottom());
    }
}

} // namespace

PageSampleLayout layoutPageSample(int designType, const pageset_t& setup, QSize panel)
{
    PageSampleLayout l;
    const int units = setup.units;
    const miry_t& m = setup.current();
    // In pixel units the typed size is shown at actual size, with no scaling, cards or margins.
    if (units == kPixels) {
        const PageMeasure w = parsePageMeasure(m.paperWidth, units);
        const PageMeasure h = parsePageMeasure(m.paperHeight, units);
        l.actualSize = true;
        l.paper = QSize(w.ok ? pixels(w.value) : 0, h.ok ? pixels(h.value) : 0);
        l.visible = l.paper.width() > 0 && l.paper.height() > 0;
        return l;
    }
    const double width = millimetres(m.paperWidth, units), height = millimetres(m.paperHeight, units);
    const int shorterSide = std::min(panel.width(), panel.height());
    if (!(width > 0) || !(height > 0) || shorterSide <= 0)
        return l;
    // For example, 210 x 297 mm in a 400 x 300 panel gives a scale of 270 / 297, about 0.909, and
    // a paper of 191 x 270.
    const double scale = 0.9 * shorterSide / std::max(width, height);
    l.paper = QSize(roundEven(width * scale), roundEven(height * scale));
    l.visible = !l.paper.isEmpty();
    if (!l.visible)
        return l;
    // Other design types show the paper alone.
    if (isCardFamily(designType))
        layOutCards(l, m, units, scale);
    else if (designType == kIllustrations)
        layOutMargins(l, marginsOf(m, units, scale));
    else if (designType == kBrochures)
        layOutBrochure(l, m, units, scale);
    return l;
}
