#pragma once

#include "canvas/ApplySelection.h"

namespace apply {

// Mirrors (left to right), flips (top to bottom) and turns by quarter turns
// (+1 clockwise, -1 counter-clockwise, as the Rotate right and Rotate left
// buttons turn) every selected item round the middle of the selection's box,
// as one undo step; a zero leaves that part out.
// Text stays readable: its box goes where the transform takes it, and it
// reads along the mirrored or turned direction. Clips mirror their picture;
// preset line and text directions follow the items.
ApplyResult mirrorFlipRotate(ApplyContext& context, int mirror, int flip, int turn);

} // namespace apply
