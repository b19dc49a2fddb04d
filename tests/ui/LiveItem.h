#pragma once

#include "model/ItemList.h"
#include "model/ItemRecord.h"

// The live record an item became after the edits that superseded it (the
// item itself while it is live); null when an edit dropped it.
inline ItemRecord* liveItem(const ItemList& items, ItemRecord* r)
{
    while (r && r->body.hidden) {
        ItemRecord* next = nullptr;
        for (ItemRecord& c : items)
            if (c.body.replacesStep == r->body.stepNumber)
                next = &c;
        r = next;
    }
    return r;
}
