#pragma once

#include "canvas/Handles.h"

#include <Qt>

#include <optional>

struct ItemList;

// The pointer's shape over the canvas while nothing is held: the arrow away
// from the handles, the four-way move over a handle, and over a corner or side
// of a single upright picture clip the resize arrow of that corner or side,
// since those stretch the clip rather than move it.
Qt::CursorShape hoverCursor(const ItemList& list, const std::optional<HandleHit>& hit);
