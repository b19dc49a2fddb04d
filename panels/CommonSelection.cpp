/*
 * Selects in a property list the entry for a value a selection shares, or clears the list's choice
 * when the value is the mixed marker or no entry matches. Line patterns are matched either by a
 * built-in number or by comparing dashes with the user's stored patterns, whose list values
 * userPatternOf maps back to a slot.
 */
#include "panels/CommonSelection.h"

#include "panels/PropertyList.h"
#include "panels/PropertyLists.h"
#include "settings/Preferences.h"

namespace propertylists {

void selectCommonInt(PropertyList& list, std::int32_t value, std::int32_t marker)
{
    if (value == marker)
        list.selectNone();
    else
        selectInt(list, value);
}

void selectCommonNumber(PropertyList& list, double value, double marker)
{
    // Doubles are compared with sameValue, not ==.
    if (sameValue(value, marker))
        list.selectNone();
    else
        selectNumber(list, value);
}

void selectCommonShadow(PropertyList& list, const CommonValues& common)
{
    const std::int32_t parts[] = { common.shadowElevation, common.shadowFade, common.shadowLightness };
    for (std::int32_t part : parts) {
        // One mixed part of the three makes the whole shadow mixed.
        if (part == mixed::kInteger) {
            list.selectNone();
            return;
        }
    }
    selectInt(list,
        packShadow({ std::uint8_t(common.shadowElevation), std::uint8_t(common.shadowFade),
            std::uint8_t(common.shadowLightness) }));
}

void selectCommonPattern(
    PropertyList& list, const std::optional<LinePatternValue>& pattern, const Preferences& preferences)
{
    if (!pattern) {
        list.selectNone();
        return;
    }
    // A non-negative builtIn names a built-in pattern by its list value.
    if (pattern->builtIn >= 0) {
        selectInt(list, pattern->builtIn);
        return;
    }
    for (int slot = 0; slot < kNamedEntries; ++slot) {
        const custPatternRec_t& entry = preferences.customPatterns[std::size_t(slot)];
        LinePatternValue dashes { -1, {} };
        // Dash count is capped at the record's capacity, and only stored slots can match.
        for (int i = 0; i < entry.count && i < custPatternRec_t::kLengths; ++i)
            dashes.lengths.push_back(entry.lengths[std::size_t(i)]);
        if (entry.stored && dashes == *pattern) {
            // Slot 0 has list value kCustomPattern + 1; userPatternOf undoes this.
            selectInt(list, kCustomPattern + slot + 1);
            return;
        }
    }
    list.selectNone();
}

const custPatternRec_t* userPatternOf(const Preferences& preferences, int value)
{
    // Values at or below kCustomPattern, or past the last slot, give null.
    const int slot = value - kCustomPattern - 1;
    if (slot < 0 || slot >= kNamedEntries)
        return nullptr;
    return &preferences.customPatterns[std::size_t(slot)];
}

} // namespace propertylists
