#pragma once

#include "canvas/GridModel.h"
#include "settings/DefaultsRecords.h"

#include <QString>

struct HeaderBody;

// The working copy the grid and snap options page edits is a defaults_t:
// for new files the defaults themselves, for a drawing these functions make
// it from and write it back to the drawing's header.

// The defaults with the drawing's units, pixels per unit, angle units and
// grid switches, and in the record of its units its canvas rectangle and
// grid densities, as numbers and as texts.
defaults_t gridOptionsOfDrawing(const defaults_t& defaults, const HeaderBody& header);

// A number as the options show it: up to 15 significant digits, with the
// system's decimal separator ("0.25", "10").
QString optionNumberText(double value);

// Reads the grid density texts of every units' record into its numbers. A
// text that does not read as a positive number keeps the number it had: a
// grid of no width would have no gridlines, or endless ones.
void readDensityTexts(defaults_t& options);

// What writing the options into a drawing changed.
struct GridOptionsChange {
    bool any = false;
    // The directions whose density changed: their gridlines are made anew.
    GridChoice densities = GridChoice::None;
};

// Writes units, pixels per unit and angle units, the canvas rectangle and
// densities of the record of the options' units, and the six switches into
// the drawing's header.
GridOptionsChange writeGridOptions(const defaults_t& options, HeaderBody& header);
