#pragma once

#include "base/ScreenMetrics.h"
#include "model/ItemList.h"
#include "render/PaintRect.h"
#include "render/PaintResources.h"

#include <cstdint>
#include <vector>

struct ItemRecord;

// What every repaint of a drawing otherwise gathers from all its records:
// the items in stacking order with their boxes, whether any item casts a
// shadow, the grid record, and the paint resources with their fonts. Taken
// once for a run of repaints in which only the selected items change, and
// only their geometry (a drag): their boxes are worked out afresh each
// time, every other one is kept in a compact table, so a repaint need not
// visit every record. It stands for the drawing only while no record has
// joined or left the list since; the painter looks everything up otherwise.
class SceneSnapshot {
public:
    SceneSnapshot(const ItemList& items, const ScreenMetrics& screen);

    struct Entry {
        const ItemRecord* item = nullptr;
        PaintRect box; // paintBox when the snapshot was taken
        bool moving = false; // selected: its box is worked out afresh
        bool inProgress = false;
    };

    bool currentFor(const ItemList& items) const { return &items == items_ && items.revision == revision_; }
    // The painted items in stacking order, as SceneOrder lists them.
    const std::vector<Entry>& order() const { return order_; }
    // Every live drawing record, group frames included, in list order.
    const std::vector<Entry>& live() const { return live_; }
    PaintRect boxOf(const Entry& e) const;
    bool anyShadow() const { return anyShadow_; }
    const ItemRecord* grid() const { return grid_; }
    PaintResources& resources() { return resources_; }

private:
    const ItemList* items_;
    std::uint64_t revision_;
    ScreenMetrics screen_;
    std::vector<Entry> order_;
    std::vector<Entry> live_;
    bool anyShadow_ = false;
    const ItemRecord* grid_ = nullptr;
    PaintResources resources_;
};
