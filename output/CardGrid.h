#pragma once

struct HeaderBody;

// The rows and columns of cards a sheet holds, counting a folded card (two
// halves) as one position.
struct CardGrid {
    int rows = 1;
    int columns = 1;

    int positions() const { return rows * columns; }
    bool operator==(const CardGrid&) const = default;
};

// The most rows or columns a sheet is taken to have: more than any real
// sheet of labels, few enough that a damaged header cannot make the
// imposition or the area choice run for ages.
inline constexpr int kMaxGridSide = 1000;

// The design type as a positive code: a type the user has not confirmed is
// stored negative and is printed like the confirmed one.
int effectiveDesignType(const HeaderBody& header);

// Rows and columns of the header, each halved (integer division) when its
// fold is set and it is above 1, and held to 1 .. kMaxGridSide.
CardGrid effectiveGrid(const HeaderBody& header);

// True for a card-family drawing whose sheet has more than one position:
// the user picks the positions to print first. No header needs no choice.
bool needsAreaChoice(const HeaderBody* header);
