#pragma once

#include "platform/Bitmap24.h"

#include <QSize>

struct ScreenMetrics;

// How a shadow looks: a small coloured box on white paper, lifted by
// `elevation` with its shadow faded by `fade` and lightened by `lightness`
// (each 0 .. 255), lit from `lightDirection` (0 .. 3), drawn by the
// painter that draws the drawings.
Bitmap24 renderShadowSample(QSize size, int elevation, int fade, int lightness, int lightDirection,
    const ScreenMetrics& screen);
