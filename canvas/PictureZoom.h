#pragma once

#include <QRect>
#include <QSize>

// The zoom rules of the picture dialog, apart from any widget: at which
// reduced size a JPEG is decoded and which part of it is shown at a zoom.

// The reduced sizes a JPEG is decoded at, by their codes: 0 full size, 1 half,
// 2 quarter, 3 eighth.
namespace jpegscale {
constexpr int kFull = 0;
constexpr int kHalf = 1;
constexpr int kQuarter = 2;
constexpr int kEighth = 3;
// 1, 2, 4 or 8.
constexpr int denominator(int scale)
{
    return 1 << (scale < kFull ? kFull : scale > kEighth ? kEighth : scale);
}
} // namespace jpegscale

// The first decode scale of a JPEG, from its eighth-size picture and the
// space the picture has (the panel less its scroll bars): with k the smaller
// of the whole times the picture fits across and down, an eighth for k < 2,
// a quarter for 2 and 3, half for 4 .. 7 and full size from 8.
int firstJpegScale(QSize space, QSize eighthSize);

// What a new zoom of d percent does to a JPEG decoded at `current`: the scale
// to decode it at, and whether that decode is shown as it is (d is exactly
// its size). Zooming out keeps a finer decode.
struct JpegZoomStep {
    int scale = jpegscale::kEighth;
    bool exact = false;
};
JpegZoomStep jpegZoomStep(int d, int current);

// What is shown of a decoded picture of `decoded` size when it is scaled by
// `factor`: the part of the decoded picture and the size it is scaled to.
// When both sides of the whole scaled picture would be longer than
// kLargestShownSide, only a top-left part is shown, its longer side that
// long, at the same factor.
inline constexpr int kLargestShownSide = 1600;
struct ShownPart {
    QRect source; // in decoded pixels
    QSize size; // shown pixels
    bool whole = true;
};
ShownPart shownPart(QSize decoded, double factor);
