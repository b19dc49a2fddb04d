#pragma once

#include "canvas/Handles.h"

#include <QPoint>

#include <vector>

struct ItemBody;
struct ItemRecord;

// The corner and side handles of a selected picture clip, in canvas-bitmap
// pixels: a rectangular clip's corners 101 ... 104 (top left, top right,
// bottom right, bottom left), turned with the clip, and while it is upright
// the middles of its sides 105 ... 108 (top, right, bottom, left); a round
// clip's rim below, right of, above and left of its centre as 105 ... 108.
void addClipHandles(std::vector<Handle>& out, const ItemRecord& clip, const DeviceMapping& view);

// What a clip turns round and where its rotation dot points from: a
// rectangular clip's middle, a round clip's centre; its angle.
QPoint clipCentre(const ItemBody& clip);

// A clip's corner or side handle dragged by `d` (canvas units) from where it
// was when the drag began (`start`): a corner scales the clip about the
// opposite corner keeping its proportions, a side moves alone; a round clip's
// radius becomes the distance from its centre to `mouse`. The clip keeps a
// least size and its mirroring; its scales follow its size.
void scaleClip(ItemRecord& clip, const ItemBody& start, int code, QPoint d, QPoint mouse);

// Turns a clip by `delta` radians round `pivot`: its centre goes round the
// pivot, its size stays, and its angle grows by `delta`.
void turnClip(ItemRecord& clip, QPoint pivot, double delta);
