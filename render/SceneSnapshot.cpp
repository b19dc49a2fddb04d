/*
 * Captures a SceneSnapshot: the list's identity and revision, the screen metrics, the live grid
 * record and a set of paint resources. It also fills two entry tables, one in SceneOrder's
 * stacking order and one of live drawing records in list order. Each entry stores the item's
 * paintBox at capture time together with its selected and in-progress flags. boxOf recomputes the
 * box only for entries that were selected.
 */
#include "render/SceneSnapshot.h"

#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "render/SceneOrder.h"
#include "render/ScenePainter.h"

namespace {

SceneSnapshot::Entry entryOf(const ItemRecord& r, const ScreenMetrics& screen)
{
    return { &r, paintBox(r, screen), r.body.selected != 0, r.body.inProgress != 0 };
}

} // namespace

SceneSnapshot::SceneSnapshot(const ItemList& items, const ScreenMetrics& screen)
    : items_(&items)
    , revision_(items.revision)
    , screen_(screen)
    , grid_(findLiveOfKind(items, kinds::kGrid))
    , resources_(items, screen)
{
    for (const ItemRecord* r : SceneOrder(items))
        order_.push_back(entryOf(*r, screen));
    for (const ItemRecord& r : items) {
        const ItemBody& b = r.body;
        // The same test the painter uses for a live drawing record: item class, drawable kind, not
        // hidden.
        if (b.recordClass != kinds::kClassItem || !kinds::isDrawable(b.kind) || b.hidden)
            continue;
        live_.push_back(entryOf(r, screen));
        // Shadows are counted only among live drawing records, as the painter's own anyShadow
        // does.
        anyShadow_ = anyShadow_ || b.shadowElevation != 0;
    }
}

PaintRect SceneSnapshot::boxOf(const Entry& e) const
{
    // Selected entries are the ones expected to move, so their stored box may be stale.
    return e.moving ? paintBox(*e.item, screen_) : e.box;
}
