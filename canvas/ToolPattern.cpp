/*
 * Finds the drawing's pattern id for the user's own dash pattern chosen for the line tool.
 * toolPatternId picks the entry the preferences name, and customPatternId writes its lengths and
 * count into a scratch pattern record, which adoptPatternDefinition turns into the id the drawing
 * keeps for it.
 */
#include "canvas/ToolPattern.h"

#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "model/PatternDefinitions.h"
#include "settings/Preferences.h"

#include <algorithm>

namespace {

// The pattern list shows the five built-in patterns, "Customize..." and
// then the user's own patterns.
constexpr int kFirstCustomPattern = 6;

} // namespace

std::int32_t toolPatternId(ItemList& items, const Preferences& p)
{
    // Numbers below kFirstCustomPattern are built-in patterns or the Customize entry, which the
    // line keeps as its own number.
    if (p.linePattern < kFirstCustomPattern)
        return 0;
    // lineCustomPattern counts from 1: 2 names customPatterns[1], and 0 or a number past the list
    // gives 0.
    const int entry = p.lineCustomPattern - 1;
    if (entry < 0 || entry >= static_cast<int>(p.customPatterns.size()))
        return 0;
    return customPatternId(items, p.customPatterns[static_cast<std::size_t>(entry)]);
}

std::int32_t customPatternId(ItemList& items, const custPatternRec_t& pattern)
{
    const int count = std::clamp(pattern.count, 0, overlay::kPatternMaxLengths);
    if (count == 0)
        return 0;
    ItemList scratch;
    ItemRecord* definition = createItem(scratch, -1);
    definition->body.recordClass = kinds::kClassPattern;
    // Every length slot is written, 0.0 past the count; slots are doubles 8 bytes apart.
    for (int i = 0; i < overlay::kPatternMaxLengths; ++i)
        writeAt<double>(definition->bytes, overlay::kPatternLengths + 8 * i,
            i < count ? pattern.lengths[static_cast<std::size_t>(i)] : 0.0);
    writeAt<std::int32_t>(definition->bytes, overlay::kPatternCount, count);
    return adoptPatternDefinition(items, *definition);
}
