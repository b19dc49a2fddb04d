#pragma once

#include "output/CardGrid.h"

#include <QRect>
#include <QSize>

struct DeviceGeometry;
struct HeaderBody;
struct ScreenMetrics;

// A rectangle of device pixels that a damaged header may put anywhere:
// left and top included, right and bottom excluded, in 64 bits.
struct WideRect {
    qint64 left = 0, top = 0, right = 0, bottom = 0;

    WideRect movedBy(qint64 dx, qint64 dy) const { return { left + dx, top + dy, right + dx, bottom + dy }; }
    // The part that lies within `bounds`, which a QRect can hold.
    QRect within(const QRect& bounds) const;
};

// Where a drawing lands on a sheet bitmap, in device pixels: the scale and
// origin it is painted at and, for the card family, the cards to copy.
struct SheetLayout {
    QSize bitmapSize;
    double scaleX = 1.0;
    double scaleY = 1.0;
    int originX = 0;
    int originY = 0;

    // Card family only: the card is painted once at the origin and copied to
    // the other positions of the grid.
    bool cards = false;
    CardGrid grid;
    int cardWidth = 0;
    int cardHeight = 0;
    int gapX = 0;
    int gapY = 0;
    // How far the copied card reaches into the gaps around it: half a gap at
    // most, and never past the sheet's edge before the first card.
    int bleedX = 0;
    int bleedY = 0;

    // The first card with its bleed: what is copied to every other position.
    WideRect cardSource() const;
    // How far position (row, column), from 1, lies from the first card.
    // Wide, since a damaged header can put positions far off the sheet.
    qint64 stepX(int column) const { return qint64(column - 1) * (qint64(cardWidth) + gapX); }
    qint64 stepY(int row) const { return qint64(row - 1) * (qint64(cardHeight) + gapY); }
};

// Lays out a drawing on the sheet of a device. Card-family drawings start
// at the margins (less the printable area's offset) and repeat every card
// and gap; a folded card is two cards wide or high whatever the count of
// rows or columns. Digital images start at the sheet's corner; every other
// type puts its point 0,0 on the paper's corner, so what lies in the
// printer's unprintable border is lost.
SheetLayout layoutSheet(const HeaderBody& header, const DeviceGeometry& device, const ScreenMetrics& screen);
