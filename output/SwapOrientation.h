#pragma once

#include "output/PageSetup.h"

// Stores a new orientation (1 portrait, 2 landscape) and turns the current
// set with it: paper, card, margins, rows and columns, gaps, the extra pair
// and the folds change places. The same orientation, or another code,
// changes nothing. The other units' sets stay as they are.
void swapOrientation(pageset_t& setup, int orientation);
