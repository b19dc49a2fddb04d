#pragma once

#include "base/ScreenMetrics.h"
#include "model/EditStep.h"
#include "model/ItemRecord.h"
#include "render/PaintRect.h"

#include <cstdint>
#include <functional>

struct ItemList;

// Where the selection being changed lives and how it is shown: the drawing,
// the screen its coordinates are pixels of, and the window's zoom, tile and
// handle size, which decide the repaint area.
struct ApplyContext {
    ItemList& items;
    ScreenMetrics screen;
    double zoom = 1.0;
    std::int32_t tileX = 0;
    std::int32_t tileY = 0;
    int handleWidth = 8;
    int handleHeight = 8;
};

// What an apply operation did: the recorded step (empty when nothing
// changed, and then nothing was recorded) and the canvas-bitmap pixels to
// repaint, right column and bottom row excluded.
struct ApplyResult {
    EditStep step;
    PaintRect area;

    bool changed() const { return !step.empty(); }
};

// One change to the selected items. `set` changes what the user asked for
// (and geometry that must follow it at once: a line that takes a direction);
// whether it changed anything decides whether the item counts as changed.
// What is derived from it (boxes, real coordinates, pen widths) is then
// recomputed by refreshDerivedFields.
struct ItemChange {
    std::function<bool(const ItemRecord&)> concerns;
    std::function<void(ItemRecord&)> set;
};

// Lifts the selection as one undo step and changes every selected item the
// change concerns; the step's made records are the changed copies. Nothing
// is recorded when no concerned item would change. The repaint area is the
// union of the changed items' screen rectangles before and after, each
// widened by the larger of its pen width at the zoom and half the handle size.
ApplyResult applyChange(ApplyContext& context, const ItemChange& change);

// The usual refresh after a change: a shape's box from its points, a text's
// box from its baseline and font, a line's, clip's or group frame's extent;
// the real coordinates of all; the pen width from the line weight; and a
// clip's prepared bitmaps dropped.
void refreshDerivedFields(ItemRecord& item, const ApplyContext& context);

// The canvas-bitmap rectangle an item covers, widened as applyChange widens it.
PaintRect screenRectOf(const ItemRecord& item, const ApplyContext& context);
