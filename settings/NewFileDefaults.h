#pragma once

#include "output/PageSetup.h"

class Preferences;

// Makes the page setups of the wizard the defaults of new files: stores all
// 11, makes `designType` (1..11) the confirmed default type, and makes its
// units the default units of new drawings, with their pixels per unit. When
// that setup's paper width and height both read, they also become the
// default canvas of new drawings in those units, as typed (or as the number,
// for a text the settings cannot read back) and as numbers. Other types'
// units stay as the wizard left them. A type outside 1..11 changes nothing.
void applyNewFileDefaults(Preferences& preferences, const pagesetArr_t& setups, int designType);
