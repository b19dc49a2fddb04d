#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The words the page-setup wizard shows for the design types and units.
namespace designtypetexts {

// The design types of the menu, in its order; 6, 7 and 8 are not offered.
constexpr std::array<int, 8> kMenuOrder = { 1, 10, 2, 3, 4, 11, 5, 9 };

// "Illustrations" .. "Tent Cards" for 1..11; empty for other codes.
QString name(int designType);
// What the type is for, shown while the mouse rests on it in the menu.
QString description(int designType);
// The two hints of the dimensions step beside the type's setup.
QStringList hints(int designType);
// "Pixels", "Millimeters" or "Inches" for 1..3.
QString unitsName(int units);

} // namespace designtypetexts
