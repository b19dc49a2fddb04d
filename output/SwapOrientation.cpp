/*
 * Turns the current page-setup set between portrait and landscape by swapping each horizontal
 * length with its vertical counterpart.
 */
#include "output/SwapOrientation.h"

#include <utility>

void swapOrientation(pageset_t& setup, int orientation)
{
    // Returning before the store means an unknown code never reaches setup.orientation.
    if (orientation == setup.orientation
        || (orientation != orientations::kPortrait && orientation != orientations::kLandscape))
        return;
    setup.orientation = orientation;
    // Only the current set is turned.
    miry_t& m = setup.current();
    std::swap(m.paperWidth, m.paperHeight);
    std::swap(m.cardWidth, m.cardHeight);
    std::swap(m.leftMargin, m.topMargin);
    std::swap(m.rightMargin, m.bottomMargin);
    std::swap(m.rows, m.columns);
    std::swap(m.rowGap, m.columnGap);
    std::swap(m.extraX, m.extraY);
    std::swap(m.rowFold, m.columnFold);
}
