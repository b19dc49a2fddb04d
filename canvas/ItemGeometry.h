#pragma once

struct ItemRecord;
struct ScreenMetrics;

// Recomputes what an item derives from its points after they were moved or
// reshaped in pixels: a curve's control points and a shape's box, a text
// line's box, a line's or clip's extent, and the real coordinates of all.
void refreshItemGeometry(ItemRecord& item, const ScreenMetrics& screen);
