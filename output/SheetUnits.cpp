/*
 * Picks the pixels-per-inch divisors. Pixel units on a screen with a non-positive resolution keep
 * 1, as inches do.
 */
#include "output/SheetUnits.h"

#include "model/DrawingHeader.h"

SheetUnits::SheetUnits(int unitsCode, const ScreenMetrics& screen)
{
    if (unitsCode == units::kPixels && screen.dpiX > 0 && screen.dpiY > 0) {
        perInchX_ = screen.dpiX;
        perInchY_ = screen.dpiY;
    } else if (unitsCode == units::kMillimetres) {
        perInchX_ = perInchY_ = 25.4;
    }
}
