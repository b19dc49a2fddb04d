/*
 * Carries out one ItemChange on the selection. applyChange first finds the selected drawable items
 * the change concerns and would really alter, by trying it on a scratch copy, and only then opens
 * an edit step through beginEditStep. Each copy the step made for one of those items gets the
 * change, and refreshDerivedFields then recomputes its pen width, box, real coordinates or extent.
 * The repaint area grows through include with screenRectOf of each changed item, both before and
 * after. The set of changing items is keyed by record address, so the step's superseded list must
 * hold the same pointers the item list yielded.
 */
#include "canvas/ApplySelection.h"

#include "base/Rounding.h"
#include "canvas/ToolItems.h"
#include "model/History.h"
#include "model/ItemKinds.h"
#include "model/ItemList.h"
#include "render/LineStyle.h"
#include "render/ScenePainter.h"
#include "render/ShapeConstruction.h"
#include "render/TextRendering.h"
#include "render/ViewTransform.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

namespace {

// Point lists count as the same only when they have equal length and every entry's data is bitwise
// equal.
bool samePoints(const std::vector<PointEntry>& a, const std::vector<PointEntry>& b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](const PointEntry& x, const PointEntry& y) {
               return std::memcmp(&x.data, &y.data, sizeof x.data) == 0;
           });
}

// Whether `set` would change the item: tried on a scratch copy of what it may touch.
bool wouldChange(const ItemRecord& item, const ItemChange& change)
{
    // Only body, point list and text are copied and compared, so a change counts only by what it
    // does to these three.
    auto trial = std::make_unique<ItemRecord>();
    trial->body = item.body;
    trial->pointList = item.pointList;
    trial->text = item.text;
    change.set(*trial);
    return std::memcmp(&trial->body, &item.body, sizeof item.body) != 0
        || !samePoints(trial->pointList, item.pointList) || trial->text != item.text;
}

void include(PaintRect& area, bool& any, const PaintRect& rect)
{
    // The first rectangle taken replaces whatever `area` held and later ones widen it; `any`
    // records whether one has been taken yet.
    if (!any)
        area = rect;
    else
        area.include(rect);
    any = true;
}

} // namespace

PaintRect screenRectOf(const ItemRecord& item, const ApplyContext& context)
{
    // Margin example: a line weight of 3 pixels at this zoom and 8x8 handles give max(3, 4) = 4
    // pixels on each side, plus one more on the right and bottom, whose edges are exclusive.
    const PaintRect box = paintBox(item, context.screen).normalised();
    const int margin = std::max(weightToPixels(context.zoom, item.body.lineWeight, context.screen),
        std::max(context.handleWidth, context.handleHeight) / 2);
    // The right column and the bottom row are the first ones left out.
    return { addClamped(docToScreen(context.zoom, box.left, context.tileX), -margin),
        addClamped(docToScreen(context.zoom, box.top, context.tileY), -margin),
        addClamped(docToScreen(context.zoom, box.right, context.tileX), std::int64_t(margin) + 1),
        addClamped(docToScreen(context.zoom, box.bottom, context.tileY), std::int64_t(margin) + 1) };
}

void refreshDerivedFields(ItemRecord& item, const ApplyContext& context)
{
    ItemBody& b = item.body;
    // Only lines and shapes carry a pen width derived from the line weight.
    if (b.kind == kinds::kLine || kinds::isShape(b.kind))
        b.penWidth = penWidthOf(b.lineWeight, context.screen);
    // Shapes return after shapeBox, without the real-coordinate and extent sync the other kinds
    // get below.
    if (kinds::isShape(b.kind)) {
        shapeBox(item, context.screen, context.handleWidth, context.handleHeight);
        return;
    }
    syncRealCoordinates(&item, context.screen);
    if (b.kind == kinds::kText) {
        textBox(item, context.screen);
        return;
    }
    // A group frame's angle is the group's turn, not the direction of its points.
    const double frameAngle = b.lineAngle;
    syncExtentFields(&item);
    if (b.kind == kinds::kGroupFrame)
        b.lineAngle = frameAngle;
    if (b.kind == kinds::kClip)
        freeChildren(item.children);
}

ApplyResult applyChange(ApplyContext& context, const ItemChange& change)
{
    ApplyResult result;
    std::set<const ItemRecord*> changing;
    bool any = false;
    for (const ItemRecord& r : context.items) {
        // An item counts only if it is selected, drawable, concerned and actually altered; any
        // other item adds nothing to the area.
        if (isSelected(&r) && kinds::isDrawable(r.body.kind) && change.concerns(r)
            && wouldChange(r, change)) {
            changing.insert(&r);
            include(result.area, any, screenRectOf(r, context));
        }
    }
    // Returning before beginEditStep means no empty undo step is recorded and the drawing is not
    // marked modified.
    if (changing.empty())
        return result;
    // made[i] is the copy of superseded[i]; copies of items outside `changing` are left as they
    // were lifted.
    result.step = beginEditStep(context.items, context.screen);
    for (std::size_t i = 0; i < result.step.made.size(); ++i) {
        if (!changing.count(result.step.superseded[i]))
            continue;
        ItemRecord& copy = *result.step.made[i];
        change.set(copy);
        // Derived fields are refreshed before the after-rectangle is taken, so the area covers the
        // new box.
        refreshDerivedFields(copy, context);
        include(result.area, any, screenRectOf(copy, context));
    }
    setModified(context.items, true);
    return result;
}
