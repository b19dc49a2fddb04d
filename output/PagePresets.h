#pragma once

#include "output/PageSetup.h"

#include <QStringList>

// The "Quick select" list of the page setup: labels, choosing an entry, and
// finding the entry the current values equal.

// The labels of the list for `units` (1..3) and `designType`: the same image
// sizes for every type in Pixels; none for types 6 .. 9 in millimetres and inches.
QStringList presetList(int units, int designType);

// Writes entry `index` of the current units' list into the current set and
// stores the index in its presetIndex. Pixels set the image size (and the
// orientation where the entry has one), Illustrations the paper and the
// margins; every other entry sets all texts from the paper to the gaps, both
// folds and the orientation. A size without an orientation of its own is
// written as listed in Portrait and turned in Landscape. False, changing
// nothing, for an index outside the list.
bool applyPreset(pageset_t& setup, int designType, int index);

// The index of the entry whose values the current set equals, or -1. Values
// compare as numbers in the set's units; an empty text counts as 0 and one
// that cannot be read matches nothing. Illustrations compare only the paper,
// either way round; photo sizes follow the orientation, the other image
// sizes compare as listed; layouts compare paper, card, left and top margin,
// rows, columns, gaps (not for brochures) and folds, under the entry's own
// orientation or transposed under the other. When several entries match,
// the one the set names in presetIndex wins.
int matchPreset(const pageset_t& setup, int designType);
