#pragma once

#include "output/PageSetup.h"

struct ItemRecord;

// Where the page-setup wizard starts: the page setups it edits and the step
// it opens on.
struct PageSetupStart {
    // The defaults, with the drawing's own setup in place of its type's.
    pagesetArr_t setups {};
    // The type whose dimensions show; 0 when there is none.
    int designType = 0;
    // The design-type menu comes first.
    bool chooseType = false;
};

// Loads a drawing header into a copy of `defaults`: the header's type takes
// the header's units and orientation, and in the set of those units its
// quick-select index, the 14 texts and the folds. A confirmed type opens on
// its dimensions; an unconfirmed one (negative) or none opens on the menu.
// Without a header (the defaults of new files are edited) the wizard opens
// on the default type of new files, or Digital Images when that is none.
PageSetupStart readPageSetup(const ItemRecord* header, const pagesetArr_t& defaults, int defaultDesignType);

// The 14 texts kept in a header's text, each ended by U+07EC; parts the text
// does not hold are empty.
miry_t pageSetupTexts(const std::u16string& text);
