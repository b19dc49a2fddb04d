#pragma once

#include <functional>

struct ItemRecord;
struct ScreenMetrics;

// Changes a text line's font by `change` and lets its baseline follow the
// new width of its widest line, anchored by the justification: a left-aligned
// text keeps its start, a centred one its middle, a right-aligned one its
// end. A baseline as long as the text grows and shrinks with it; a longer one
// (a text box) only grows when the text no longer fits.
void changeTextFont(
    ItemRecord& text, const ScreenMetrics& screen, const std::function<void(ItemRecord&)>& change);
