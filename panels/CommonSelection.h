#pragma once

#include "canvas/CommonValues.h"

#include <cstdint>

class Preferences;
class PropertyList;
struct custPatternRec_t;

// Showing the values a selection shares in the property lists: the entry of
// the value, or no entry when the items differ (the value is the mixed
// marker) or the list has no entry for it.
namespace propertylists {

void selectCommonInt(PropertyList& list, std::int32_t value, std::int32_t marker = mixed::kInteger);
void selectCommonNumber(PropertyList& list, double value, double marker = mixed::kWeight);
void selectCommonShadow(PropertyList& list, const CommonValues& common);
// The user's pattern with the same dashes, or the built-in one.
void selectCommonPattern(
    PropertyList& list, const std::optional<LinePatternValue>& pattern, const Preferences& preferences);
// The user's pattern a pattern list value stands for; null for a built-in one.
const custPatternRec_t* userPatternOf(const Preferences& preferences, int value);

} // namespace propertylists
