#pragma once

#include <span>

// The built-in "Quick select" entries of the page setup, as data. A null
// text is one the entry leaves empty; how an entry is written into a set
// and compared with one depends on its kind (PagePresets.h).

enum class PresetKind {
    Image, // Pixels: only the image size, and the orientation where one is given
    Sheet, // Illustrations: the paper size, and the margins
    Layout, // cards, labels, tent cards and brochures: every text from the paper to the gaps
};

// Two texts of an entry: width and height, rows and columns, or the row and column gaps.
struct PresetPair {
    const char* first = nullptr;
    const char* second = nullptr;
};

struct PresetMargins {
    const char* left = nullptr;
    const char* top = nullptr;
    const char* right = nullptr;
    const char* bottom = nullptr;
};

struct PresetRow {
    const char* label; // UTF-8, as the list shows it
    int orientation; // 1 portrait, 2 landscape, 0 kept as it is
    PresetPair paper; // width, height
    PresetPair card; // width, height
    PresetMargins margins;
    PresetPair counts; // rows, columns
    PresetPair gaps; // row gap, column gap
    bool rowFold;
    bool columnFold;
};

// What kind of entries the list of `units` (1..3) and `designType` holds.
PresetKind presetKind(int units, int designType);

// The entries of `units` (1..3) and `designType` (1..11), in list order;
// empty for other codes and for the types without presets.
std::span<const PresetRow> presetRows(int units, int designType);
