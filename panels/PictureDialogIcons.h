#pragma once

#include "platform/PaintedIcon.h"

// The buttons of the picture dialog's toolbar, and the zoom buttons beside
// its track bar.
enum class PictureButton {
    Select,
    Outline,
    OutlineRound,
    Erase,
    Mirror,
    Flip,
    RotateLeft,
    RotateRight,
    Undo,
    Redo,
    Redraw,
    ZoomOut,
    ZoomIn,
};
inline constexpr int kPictureButtonCount = 13;

IconPainter pictureButtonIcon(PictureButton button);
