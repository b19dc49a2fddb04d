#pragma once

#include <QByteArray>
#include <QRect>

class Bitmap24;
struct SheetLayout;

// Copies the first card of a card-family sheet, painted at the layout's
// origin, to every other position of the grid that `selection` prints and
// whitens the positions it leaves out (the first one too), then blanks the
// strips left of and above the first card. The card is copied from a copy
// of itself, so copies that overlap it (negative gaps) do not spread.
void imposeCards(Bitmap24& sheet, const SheetLayout& layout, const QByteArray& selection);

// Fills the part of `rect` that lies on the bitmap with white.
void fillWhite(Bitmap24& bitmap, const QRect& rect);
