/*
 * Refreshes derived geometry by kind. Shapes rebuild a curve's control points and then their box;
 * other items first sync their real coordinates, then their text box or extent fields.
 */
#include "canvas/ItemGeometry.h"

#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "render/ShapeConstruction.h"
#include "render/TextRendering.h"

void refreshItemGeometry(ItemRecord& item, const ScreenMetrics& screen)
{
    const std::int32_t kind = item.body.kind;
    if (kinds::isShape(kind)) {
        if (kind == kinds::kCurve)
            placeControlPoints(item);
        shapeBox(item, screen);
        return;
    }
    syncRealCoordinates(&item, screen);
    if (kind == kinds::kText)
        textBox(item, screen);
    else
        syncExtentFields(&item);
}
