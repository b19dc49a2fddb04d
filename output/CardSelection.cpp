/*
 * Reads and edits the position string: prints and toggle index it from 1, while allAreas and
 * noAreas build whole strings of a given length.
 */
#include "output/CardSelection.h"

#include <algorithm>

namespace cardselection {

bool prints(const QByteArray& selection, int position)
{
    if (position < 1)
        return false;
    // With selection "x ", position 1 is left out, 2 prints, and 3 lies past the end, so it
    // prints.
    return position > selection.size() || selection[position - 1] != kLeftOut;
}

void toggle(QByteArray& selection, int position)
{
    if (position < 1)
        return;
    if (selection.size() < position)
        selection.append(QByteArray(position - selection.size(), kPrinted));
    char& c = selection[position - 1];
    c = c == kLeftOut ? kPrinted : kLeftOut;
}

QByteArray allAreas(int count)
{
    return QByteArray(std::max(count, 0), kPrinted);
}

QByteArray noAreas(int count)
{
    return QByteArray(std::max(count, 0), kLeftOut);
}

} // namespace cardselection
