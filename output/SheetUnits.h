#pragma once

#include "base/ScreenMetrics.h"

// Turns the lengths of a page setup into inches: pixels through the
// screen's resolution (horizontal lengths by its horizontal, vertical ones
// by its vertical pixels per inch), millimetres by 25.4; inches, and units
// no drawing should carry, as they stand.
class SheetUnits {
public:
    SheetUnits(int unitsCode, const ScreenMetrics& screen);

    double x(double length) const { return length / perInchX_; }
    double y(double length) const { return length / perInchY_; }

private:
    double perInchX_ = 1.0;
    double perInchY_ = 1.0;
};
