#pragma once

#include <functional>

struct ItemRecord;
struct ScreenMetrics;

// The advance width of a text line's widest line at zoom 1, in canvas units.
int widestTextLine(const ItemRecord& item, const ScreenMetrics& screen);

// Puts an edited text line's baseline back where its justification holds it:
// a left-justified text keeps its start, a centred one its middle, a
// right-justified one its end. A baseline that fitted the text before the
// change (as long as its widest line, `widestBefore`) fits it again; a longer
// one, drawn as a box, keeps its length unless the text now outgrows it. The
// text's box follows.
void reanchorText(ItemRecord& item, int widestBefore, const ScreenMetrics& screen);

// Changes a text line's font by `change` and re-anchors it as above.
void changeTextFont(ItemRecord& text, const ScreenMetrics& screen, const std::function<void(ItemRecord&)>& change);
