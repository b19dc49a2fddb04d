/*
 * Turns a header's design type and grid into the form that printing uses. effectiveGrid folds and
 * clamps each side, and needsAreaChoice combines the type and the grid to decide whether positions
 * must be picked.
 */
#include "output/CardGrid.h"

#include "model/ItemBody.h"
#include "output/PageSetup.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// For example, 7 rows folded gives 3, 1 folded stays 1, 0 or a negative count becomes 1, and 5000
// becomes kMaxGridSide.
int halvedByFold(int count, bool fold)
{
    if (fold && count > 1)
        count /= 2;
    return std::clamp(count, 1, kMaxGridSide);
}

} // namespace

int effectiveDesignType(const HeaderBody& header)
{
    // The lowest 32-bit value has no positive counterpart; it is no type.
    return header.designType == INT32_MIN ? 0 : std::abs(header.designType);
}

CardGrid effectiveGrid(const HeaderBody& header)
{
    return { halvedByFold(header.rows, header.rowFold != 0),
        halvedByFold(header.columns, header.columnFold != 0) };
}

bool needsAreaChoice(const HeaderBody* header)
{
    if (!header || !designtypes::isCardFamily(effectiveDesignType(*header)))
        return false;
    const CardGrid grid = effectiveGrid(*header);
    return grid.rows > 1 || grid.columns > 1;
}
