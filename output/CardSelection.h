#pragma once

#include <QByteArray>

// The card positions a document window prints, as a string kept with the
// window: character k (from 1) stands for position k, counted row by row
// ((row - 1) x columns + column). "x" marks a position left out; any other
// character, and every position past the end, prints.
namespace cardselection {

inline constexpr char kLeftOut = 'x';
inline constexpr char kPrinted = ' ';

// Position k (from 1) of the row and column (from 1) in a grid of `columns`.
inline int positionOf(int row, int column, int columns)
{
    return (row - 1) * columns + column;
}

// Whether position k prints; positions below 1 never do.
bool prints(const QByteArray& selection, int position);

// Switches position k between printed and left out, padding the string with
// printed positions up to it. Positions below 1 are ignored.
void toggle(QByteArray& selection, int position);

// Every one of `count` positions printed, or every one left out.
QByteArray allAreas(int count);
QByteArray noAreas(int count);

} // namespace cardselection
