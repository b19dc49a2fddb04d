/*
 * Keeps every built-in quick-select entry as constexpr data and hands out the table that fits a
 * units code and a design type. The pixel entries form one list used for every valid type.
 * Millimetre and inch entries are split by type and picked by two parallel switches, which give an
 * empty span for types without presets. The small constructor functions fill the shape a family of
 * rows shares and leave the groups an entry does not name as null texts; presetKind tells the
 * caller which groups a row sets.
 */
#include "output/PresetTable.h"

#include "output/PageSetup.h"

namespace {

using namespace designtypes;

// Short orientation codes keep each row on one line; kKept is the 0 that leaves the set's
// orientation unchanged.
constexpr int P = orientations::kPortrait;
constexpr int L = orientations::kLandscape;
constexpr int kKept = 0;

// Sizes are texts, not numbers: whole millimetres here, mixed fractions such as "8 1/2" for
// inches.
constexpr PresetPair kA4Portrait { "210", "297" };
constexpr PresetPair kA4Landscape { "297", "210" };
constexpr PresetPair kLetterPortrait { "8 1/2", "11" };
constexpr PresetPair kLetterLandscape { "11", "8 1/2" };
// Explicit "0" texts, unlike an empty PresetMargins or PresetPair whose members stay null; the
// millimetre layouts use these so zero margins and gaps are written rather than left empty.
constexpr PresetMargins kNoMargins { "0", "0", "0", "0" };
constexpr PresetMargins kQuarters { "1/4", "1/4", "1/4", "1/4" };
constexpr PresetPair kNoGaps { "0", "0" };

// An image size; the other texts stay as they are.
constexpr PresetRow image(const char* label, const char* w, const char* h, int orientation)
{
    // The card, margin, count and gap groups are value-initialised to null and the folds to false;
    // only the label, the orientation (P, L or kKept) and the paper texts are set.
    return { label, orientation, { w, h }, {}, {}, {}, {}, false, false };
}

// One margin text goes to all four sides, and a null margin leaves all four null. Orientation is
// always kKept, and the card, count and gap texts are null.
constexpr PresetRow sheet(const char* label, const char* w, const char* h, const char* margin)
{
    return { label, kKept, { w, h }, {}, { margin, margin, margin, margin }, {}, {}, false, false };
}

// Pixel sizes. Entries wider than tall carry L and taller ones P, except the three photo sizes,
// which keep the current orientation as the squares do.
constexpr PresetRow kImages[] = {
    image("Small Photo 250 x 350", "250", "350", kKept),
    image("Medium Photo 350 x 500", "350", "500", kKept),
    image("Large Photo 500 x 700", "500", "700", kKept),
    image("Leaderboard 728 x 90", "728", "90", L),
    image("Banner 468 x 60", "468", "60", L),
    image("Half Banner 234 x 60", "234", "60", L),
    image("Skyscraper 120 x 600", "120", "600", P),
    image("Wide Skyscraper 160 x 600", "160", "600", P),
    image("Vertical Banner 120 x 240", "120", "240", P),
    image("Button 125 x 125", "125", "125", kKept),
    image("Medium Rectangle 300 x 250", "300", "250", L),
    image("Square 250 x 250", "250", "250", kKept),
    image("Large Rectangle 336 x 280", "336", "280", L),
    image("Small Rectangle 180 x 150", "180", "150", L),
};

// Portrait paper sizes in millimetres with a 7 mm margin on every side; the two photo rows pass
// null, so their margins stay empty.
constexpr PresetRow kMillimetreSheets[] = {
    sheet("A0 - drawings, posters", "841", "1189", "7"),
    sheet("A1 - drawings, posters, flip charts", "594", "841", "7"),
    sheet("A2 - flip charts, diagrams", "420", "594", "7"),
    sheet("A3 - newspapers, large tables", "297", "420", "7"),
    sheet("A4 - letters, magazines, forms, catalogs", "210", "297", "7"),
    sheet("A5 - note pads, books", "148", "210", "7"),
    sheet("A6 - books, postcards", "105", "148", "7"),
    sheet("A7 - index cards", "74", "105", "7"),
    sheet("C4 - envelopes for A4 letters unfolded", "229", "324", "7"),
    sheet("C5 - envelopes for A5 letters unfolded", "162", "229", "7"),
    sheet("C6 - envelopes for A6 postcards", "114", "162", "7"),
    sheet("C6/C5 - envelopes for A4 letters folded twice", "114", "229", "7"),
    sheet("DL - envelopes for A4 letters folded twice", "110", "220", "7"),
    sheet("B4 - newspapers, envelopes for C4", "250", "353", "7"),
    sheet("B5 - books, envelopes for C5", "176", "250", "7"),
    sheet("B6 - books, envelopes for C6", "125", "176", "7"),
    sheet("B7 - passports", "88", "125", "7"),
    sheet("B8 - playing cards", "62", "88", "7"),
    sheet("Photo - 90 x 130", "90", "130", nullptr),
    sheet("Photo - 130 x 180", "130", "180", nullptr),
};

// The inch counterpart: a quarter-inch margin on every side, and none named for the photo sizes.
constexpr PresetRow kInchSheets[] = {
    sheet("Letter 8 1/2 x 11", "8 1/2", "11", "1/4"),
    sheet("Legal 8 1/2 x 14", "8 1/2", "14", "1/4"),
    sheet("Executive 7 1/4 x 10 1/2", "7 1/4", "10 1/2", "1/4"),
    sheet("Ledger/Tabloid 11 x 17", "11", "17", "1/4"),
    sheet("Envelope #10 4 1/8 x 9 1/2", "4 1/8", "9 1/2", "1/4"),
    sheet("Envelope Monarch 3 7/8 x 7 1/2", "3 7/8", "7 1/2", "1/4"),
    sheet("Photo 4 x 6", "4", "6", nullptr),
    sheet("Photo 5 x 7", "5", "7", nullptr),
};

// Millimetre layouts: every margin and gap is named, "0" where the sheet has none.

constexpr PresetRow kMillimetreBrochures[] = {
    { "Half-fold brochures, A4 paper", P, kA4Portrait, { "210", "148" }, kNoMargins, { "2", "1" }, kNoGaps,
        true, false },
    { "Tri-fold brochures, A4 paper", P, kA4Portrait, { "210", "99" }, kNoMargins, { "3", "1" }, kNoGaps,
        true, false },
};

// The cards tile the A4 page without margins or gaps: two rows of 148 mm make 296 of 297, three
// rows of 99 make exactly 297, and two columns of 105 make 210.
constexpr PresetRow kMillimetrePostcards[] = {
    { "A5 postcards, 2 per A4 page", P, kA4Portrait, { "210", "148" }, kNoMargins, { "2", "1" }, kNoGaps,
        false, false },
    { "A6 postcards, 4 per A4 page", P, kA4Portrait, { "105", "148" }, kNoMargins, { "2", "2" }, kNoGaps,
        false, false },
    { "210 x 99 postcards, 3 per A4 page", P, kA4Portrait, { "210", "99" }, kNoMargins, { "3", "1" }, kNoGaps,
        false, false },
};

// Entries 0 and 2 (1 and 3) read the same and differ only in the fold.
constexpr PresetRow kMillimetreGreetingCards[] = {
    { "A6 postcards, 2 per A4 page, vertical", P, kA4Portrait, { "105", "148" }, kNoMargins, { "2", "2" },
        kNoGaps, false, true },
    { "A6 postcards, 2 per A4 page, horizontal", L, kA4Landscape, { "148", "105" }, kNoMargins, { "2", "2" },
        kNoGaps, true, false },
    { "A6 postcards, 2 per A4 page, vertical", P, kA4Portrait, { "105", "148" }, kNoMargins, { "2", "2" },
        kNoGaps, true, false },
    { "A6 postcards, 2 per A4 page, horizontal", L, kA4Landscape, { "148", "105" }, kNoMargins, { "2", "2" },
        kNoGaps, false, true },
};

// Margins are left, top, right, bottom, with right and bottom given as "0". For the 10-per-page A8
// row: 31 + 2 × 74 = 179 of 210 mm across, and 18 + 5 × 52 = 278 of 297 down. Each fold row
// repeats the 10-per-page geometry of its orientation, with columnFold set on the portrait sheets
// and rowFold on the landscape ones.
constexpr PresetRow kMillimetreBusinessCards[] = {
    { "A8 business cards, 8 per page", P, kA4Portrait, { "74", "52" }, { "26", "25", "0", "0" }, { "4", "2" },
        { "10", "10" }, false, false },
    { "A8 business cards, 10 per page", P, kA4Portrait, { "74", "52" }, { "31", "18", "0", "0" },
        { "5", "2" }, kNoGaps, false, false },
    { "A8 fold business cards, 5 per page", P, kA4Portrait, { "74", "52" }, { "31", "18", "0", "0" },
        { "5", "2" }, kNoGaps, false, true },
    { "A8 vertical cards, 8 per page", L, kA4Landscape, { "52", "74" }, { "25", "26", "0", "0" },
        { "2", "4" }, { "10", "10" }, false, false },
    { "A8 vertical cards, 10 per page", L, kA4Landscape, { "52", "74" }, { "18", "31", "0", "0" },
        { "2", "5" }, kNoGaps, false, false },
    { "A8 fold vertical cards, 5 per page", L, kA4Landscape, { "52", "74" }, { "18", "31", "0", "0" },
        { "2", "5" }, kNoGaps, true, false },
    { "85 \u00d7 54 business cards, 8 per page", P, kA4Portrait, { "85", "54" }, { "15", "25", "0", "0" },
        { "4", "2" }, { "10", "10" }, false, false },
    { "85 \u00d7 54 business cards, 10 per page", P, kA4Portrait, { "85", "54" }, { "20", "14", "0", "0" },
        { "5", "2" }, kNoGaps, false, false },
    { "85 \u00d7 54 fold business cards, 5 per page", P, kA4Portrait, { "85", "54" },
        { "20", "14", "0", "0" }, { "5", "2" }, kNoGaps, false, true },
    { "85 \u00d7 54 vertical cards, 8 per page", L, kA4Landscape, { "54", "85" }, { "25", "15", "0", "0" },
        { "2", "4" }, { "10", "10" }, false, false },
    { "85 \u00d7 54 vertical cards, 10 per page", L, kA4Landscape, { "54", "85" }, { "14", "20", "0", "0" },
        { "2", "5" }, kNoGaps, false, false },
    { "85 \u00d7 54 fold vertical cards, 5 per page", L, kA4Landscape, { "54", "85" },
        { "14", "20", "0", "0" }, { "2", "5" }, kNoGaps, true, false },
};

// An A4 portrait label sheet: the left margin is reused as the right and the top as the bottom,
// the gaps are "0" and nothing folds. The arguments after the size are left, top, rows, columns.
constexpr PresetRow label(const char* text, const char* w, const char* h, const char* left, const char* top,
    const char* rows, const char* columns)
{
    return { text, P, kA4Portrait, { w, h }, { left, top, left, top }, { rows, columns }, kNoGaps, false,
        false };
}

// Two columns of 100 mm between 5 mm side margins fill the 210 mm width exactly, as do the ten 20
// mm columns of the first row.
constexpr PresetRow kMillimetreLabels[] = {
    label("20 x 10 labels, A4 paper", "20", "10", "5", "9", "28", "10"),
    label("37 x 18 labels, A4 paper", "37", "18", "13", "5", "16", "5"),
    label("40 x 20 labels, A4 paper", "40", "20", "5", "9", "14", "5"),
    label("50 x 30 labels, A4 paper", "50", "30", "5", "14", "9", "4"),
    label("60 x 40 labels, A4 paper", "60", "40", "15", "9", "7", "3"),
    label("80 x 50 labels, A4 paper", "80", "50", "25", "24", "5", "2"),
    label("100 x 60 labels, A4 paper", "100", "60", "5", "29", "4", "2"),
    label("100 x 70 labels, A4 paper", "100", "70", "5", "9", "4", "2"),
    label("100 x 80 labels, A4 paper", "100", "80", "5", "29", "3", "2"),
    label("100 x 90 labels, A4 paper", "100", "90", "5", "14", "3", "2"),
};

// Each label counts one card per two rows, with rowFold set. For the first row: 10 + 4 × 69 + 10 =
// 296 of 297 mm down, and 10 + 190 + 10 = 210 across.
constexpr PresetRow kMillimetreTentCards[] = {
    { "Tent Cards, 2 per A4 page", P, kA4Portrait, { "190", "69" }, { "10", "10", "10", "10" }, { "4", "1" },
        kNoGaps, true, false },
    { "Tent Cards, 3 per A4 page", P, kA4Portrait, { "190", "46" }, { "10", "10", "10", "10" }, { "6", "1" },
        kNoGaps, true, false },
};

// Inch layouts: an unnamed value is left empty.

constexpr PresetRow kInchBrochures[] = {
    { "Half-fold brochures, letter-size paper", P, kLetterPortrait, { "8 1/2", "5 1/2" }, {}, { "2", "1" },
        {}, true, false },
    { "Tri-fold brochures, letter-size paper", P, kLetterPortrait, { "8 1/2", "3 2/3" }, {}, { "3", "1" }, {},
        true, false },
};

// A null member leaves that text empty, as with the column gap of the first row. Its figures fill
// the page: 1 1/4 + 6 + 1 1/4 = 8 1/2 across, and 1 + 4 + 1 + 4 + 1 = 11 down with the 1-inch row
// gap.
constexpr PresetRow kInchPostcards[] = {
    { "4 x 6 postcards, 2 per page", P, kLetterPortrait, { "6", "4" }, { "1 1/4", "1", "1 1/4", "1" },
        { "2", "1" }, { "1", nullptr }, false, false },
    { "5 1/2 x 4 1/4 postcards, 4 per page", L, kLetterLandscape, { "5 1/2", "4 1/4" }, {}, { "2", "2" }, {},
        false, false },
};

// Two by two cells of 4 1/4 × 5 1/2 inches fill letter paper exactly with no margins. Each
// orientation appears once with a column fold and once with a row fold.
constexpr PresetRow kInchGreetingCards[] = {
    { "4 1/4 x 5 1/2 greeting cards, 2 per page, vertical", P, kLetterPortrait, { "4 1/4", "5 1/2" }, {},
        { "2", "2" }, {}, false, true },
    { "5 1/2 x 4 1/4 greeting cards, 2 per page, horizontal", L, kLetterLandscape, { "5 1/2", "4 1/4" }, {},
        { "2", "2" }, {}, true, false },
    { "4 1/4 x 5 1/2 greeting cards, 2 per page, vertical", P, kLetterPortrait, { "4 1/4", "5 1/2" }, {},
        { "2", "2" }, {}, true, false },
    { "5 1/2 x 4 1/4 greeting cards, 2 per page, horizontal", L, kLetterLandscape, { "5 1/2", "4 1/4" }, {},
        { "2", "2" }, {}, false, true },
};

// For the 8-per-page row: 1/2 + 3 1/2 + 1/2 + 3 1/2 + 1/2 = 8 1/2 inches across, counting the
// column gap, and 3/4 + 4 × 2 + 3 × 1/2 + 3/4 = 11 down. The two fold rows repeat the 10-per-page
// geometry of their orientation.
constexpr PresetRow kInchBusinessCards[] = {
    { "Business Cards, 8 per page", P, kLetterPortrait, { "3 1/2", "2" }, { "1/2", "3/4", "1/2", "3/4" },
        { "4", "2" }, { "1/2", "1/2" }, false, false },
    { "Business Cards, 10 per page", P, kLetterPortrait, { "3 1/2", "2" }, { "3/4", "1/2", "3/4", "3/4" },
        { "5", "2" }, {}, false, false },
    { "Business Cards, 12 per page", L, kLetterLandscape, { "3 1/2", "2" }, kQuarters, { "4", "3" }, {},
        false, false },
    { "Vertical business cards, 8 per page", L, kLetterLandscape, { "2", "3 1/2" },
        { "3/4", "1/2", "3/4", "1/2" }, { "2", "4" }, { "1/2", "1/2" }, false, false },
    { "Vertical business cards, 10 per page", L, kLetterLandscape, { "2", "3 1/2" },
        { "1/2", "3/4", "3/4", "3/4" }, { "2", "5" }, {}, false, false },
    { "Vertical business cards, 12 per page", P, kLetterPortrait, { "2", "3 1/2" }, kQuarters, { "3", "4" },
        {}, false, false },
    { "Fold business cards, 5 per page", P, kLetterPortrait, { "3 1/2", "2" }, { "3/4", "1/2", "3/4", "3/4" },
        { "5", "2" }, {}, false, true },
    { "Fold vertical business cards, 5 per page", L, kLetterLandscape, { "2", "3 1/2" },
        { "1/2", "3/4", "3/4", "3/4" }, { "2", "5" }, {}, true, false },
};

// The letter-size twin of label(), with the same argument order, but the gaps stay null instead of
// "0".
constexpr PresetRow inchLabel(const char* text, const char* w, const char* h, const char* left,
    const char* top, const char* rows, const char* columns)
{
    return { text, P, kLetterPortrait, { w, h }, { left, top, left, top }, { rows, columns }, {}, false,
        false };
}

// The 1 × 1/2 row fills letter paper: 1/4 + 8 × 1 + 1/4 = 8 1/2 across and 1/4 + 21 × 1/2 + 1/4 =
// 11 down.
constexpr PresetRow kInchLabels[] = {
    inchLabel("1/2 x 1/4 labels, letter-size paper", "1/2", "1/4", "1/4", "1/4", "42", "16"),
    inchLabel("3/4 x 1/4 labels, letter-size paper", "3/4", "1/4", "1/2", "1/4", "42", "10"),
    inchLabel("1 x 1/2 labels, letter-size paper", "1", "1/2", "1/4", "1/4", "21", "8"),
    inchLabel("1 1/4 x 3/4 labels, letter-size paper", "1 1/4", "3/4", "1/2", "1/4", "14", "6"),
    inchLabel("1 1/2 x 3/4 labels, letter-size paper", "1 1/2", "3/4", "1/2", "1/4", "14", "5"),
    inchLabel("1 3/4 x 3/4 labels, letter-size paper", "1 3/4", "3/4", "3/4", "1/4", "14", "4"),
    inchLabel("2 x 1 labels, letter-size paper", "2", "1", "1/4", "1/2", "10", "4"),
    inchLabel("2 1/2 x 1 1/4 labels, letter-size paper", "2 1/2", "1 1/4", "1/2", "1/2", "8", "3"),
    inchLabel("3 x 1 1/2 labels, letter-size paper", "3", "1 1/2", "1 1/4", "1/4", "7", "2"),
};

// Only the top and bottom margins are named, and left and right stay null. Four rows of 2 1/2
// between 1/2-inch margins make the full 11-inch height.
constexpr PresetRow kInchTentCards[] = {
    { "Tent Cards 8 1/2 x 2 1/2", P, kLetterPortrait, { "8 1/2", "2 1/2" },
        { nullptr, "1/2", nullptr, "1/2" }, { "4", "1" }, {}, true, false },
    { "Tent Cards 11 x 3 1/2", L, kLetterLandscape, { "11", "3 1/2" }, { nullptr, "3/4", nullptr, "3/4" },
        { "2", "1" }, {}, true, false },
};

// One table per design type; any other type gets an empty span, which presetRows passes on.
std::span<const PresetRow> millimetreRows(int designType)
{
    switch (designType) {
    case kIllustrations:
        return kMillimetreSheets;
    case kPostcards:
        return kMillimetrePostcards;
    case kGreetingCards:
        return kMillimetreGreetingCards;
    case kBusinessCards:
        return kMillimetreBusinessCards;
    case kLabels:
        return kMillimetreLabels;
    case kBrochures:
        return kMillimetreBrochures;
    case kTentCards:
        return kMillimetreTentCards;
    default:
        return {};
    }
}

// Covers the same seven types as millimetreRows, so a type has inch presets exactly when it has
// millimetre ones.
std::span<const PresetRow> inchRows(int designType)
{
    switch (designType) {
    case kIllustrations:
        return kInchSheets;
    case kPostcards:
        return kInchPostcards;
    case kGreetingCards:
        return kInchGreetingCards;
    case kBusinessCards:
        return kInchBusinessCards;
    case kLabels:
        return kInchLabels;
    case kBrochures:
        return kInchBrochures;
    case kTentCards:
        return kInchTentCards;
    default:
        return {};
    }
}

} // namespace

// Units code 1 means the pixel list whatever the type; otherwise only Illustrations has sheet
// entries. The type is not validated here.
PresetKind presetKind(int units, int designType)
{
    if (units == 1)
        return PresetKind::Image;
    return designType == kIllustrations ? PresetKind::Sheet : PresetKind::Layout;
}

std::span<const PresetRow> presetRows(int units, int designType)
{
    // The type is checked before the units, so an invalid type yields no entries even for pixels.
    if (!isValid(designType))
        return {};
    switch (units) {
    case 1:
        return kImages;
    case 2:
        return millimetreRows(designType);
    case 3:
        return inchRows(designType);
    default:
        return {};
    }
}
