#pragma once

#include "output/PageSetup.h"

struct ItemList;
struct ScreenMetrics;
class Preferences;

// Applies the page setup `p` of `designType` to a drawing: its header takes
// the setup (output/ApplyPageSetup.h) with the default grid densities of
// p's units. Unless `quiet`, the drawing is also marked modified, its screen
// extent follows the new canvas, its gridlines are laid out afresh over the
// new canvas as for a new drawing, and cached clip bitmaps are dropped. The
// page setup is no step of the undo history: the items stay as they are.
// False, changing nothing, without a header or with units outside 1..3.
bool applyPageSetup(ItemList& drawing, const pageset_t& p, int designType, bool quiet,
    const Preferences& preferences, const ScreenMetrics& screen);
