/*
 * Picks the reduced size a JPEG is first decoded at, the size a new zoom needs next, and how much
 * of a decode is shown at a scale factor. The functions share no state. jpegZoomStep takes as
 * `current` a code that firstJpegScale or an earlier step returned, and a larger code is a coarser
 * decode.
 */
#include "canvas/PictureZoom.h"

#include "base/Rounding.h"

#include <algorithm>

int firstJpegScale(QSize space, QSize eighthSize)
{
    if (eighthSize.width() <= 0 || eighthSize.height() <= 0)
        return jpegscale::kEighth;
    // Negative space counts as none. For space 1000 by 700 and an eighth of 200 by 150, k is
    // min(5, 4) = 4, so half size.
    const int k = std::min(std::max(space.width(), 0) / eighthSize.width(),
        std::max(space.height(), 0) / eighthSize.height());
    if (k < 2)
        return jpegscale::kEighth;
    if (k < 4)
        return jpegscale::kQuarter;
    if (k < 8)
        return jpegscale::kHalf;
    return jpegscale::kFull;
}

JpegZoomStep jpegZoomStep(int d, int current)
{
    using namespace jpegscale;
    // A zoom of exactly a reduced size is that decode shown as it is.
    if (d == 25 && current == kEighth)
        return { kQuarter, true };
    if (d == 50 && current >= kQuarter)
        return { kHalf, true };
    if (d == 100 && current >= kHalf)
        return { kFull, true };
    int wanted = current;
    if (d >= 100)
        wanted = kFull;
    else if (d >= 50)
        wanted = kHalf;
    else if (d >= 25)
        wanted = kQuarter;
    // The min keeps a finer decode: current kHalf with d 30 wants kQuarter and stays half, and a
    // full decode at 50 falls through to here and stays full.
    return { std::min(current, wanted), false };
}

ShownPart shownPart(QSize decoded, double factor)
{
    ShownPart part;
    const int w = std::max(1, roundEven(decoded.width() * factor));
    const int h = std::max(1, roundEven(decoded.height() * factor));
    part.source = QRect(QPoint(0, 0), decoded);
    part.size = QSize(w, h);
    if (w <= kLargestShownSide || h <= kLargestShownSide)
        return part;
    // For 4000 by 3000 at factor 1, q is 0.4, so the top-left 1600 by 1200 decoded pixels are
    // shown at 1600 by 1200.
    const double q = double(kLargestShownSide) / std::max(w, h);
    part.whole = false;
    part.source = QRect(0, 0, std::clamp(roundEven(decoded.width() * q), 1, decoded.width()),
        std::clamp(roundEven(decoded.height() * q), 1, decoded.height()));
    part.size = QSize(std::max(1, roundEven(w * q)), std::max(1, roundEven(h * q)));
    return part;
}
