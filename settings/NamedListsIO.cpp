/*
 * Reads and writes the named lists of the settings file: widths, patterns, shadows and the three
 * direction-style lists. Each entry is stored under value names built from a base word and the
 * entry's letter. Readers take an entry only when its name, units and text read and its texts
 * convert; they edit a copy and commit it with stored set, so a bad entry leaves the in-memory one
 * as it was. Writers first remove every entry's values from the group and then write back only
 * stored entries, so entries no longer stored vanish from the file. Shadows are the exception:
 * they are kept as one packed integer and always written.
 */
#include "platform/SettingsStore.h"
#include "settings/ListConversions.h"
#include "settings/SettingsSections.h"
#include "settings/Preferences.h"

namespace {

using namespace settingsgroups;

// The base word followed by entryLetter(entry); reading, removing and writing all build their
// names this way, so they must stay in step.
QString valueName(const char* base, int entry)
{
    return QString::fromLatin1(base) + entryLetter(entry);
}

// Pattern lengths have no plain value name: length 0 of an entry is its value name followed by 1,
// length 1 by 2, and so on.
QString patternValueName(int entry, int length)
{
    return valueName("value", entry) + QString::number(length + 1);
}

// A missing value and one made only of whitespace are both treated as blank.
bool nonBlank(const std::optional<QString>& text)
{
    return text && !text->trimmed().isEmpty();
}

// The name and units of entry i, when both read and the units are in lo..hi.
struct EntryHead {
    QString name;
    std::int32_t units = 0;
};
// Gives nothing when the name is missing or blank, the units are missing, or the units fall
// outside lo..hi. Directions accept 1..2; widths and patterns accept 1..3.
std::optional<EntryHead> readHead(const SettingsStore& store, const QString& group, int i, int lo, int hi)
{
    const auto name = store.readString(group, valueName("name", i));
    const auto units = store.readInt(group, valueName("units", i));
    if (!nonBlank(name) || !units || *units < lo || *units > hi)
        return std::nullopt;
    return EntryHead { *name, *units };
}

// Used before writing, so that entries whose stored flag was cleared leave no values behind in the
// group.
void removeEntryValues(SettingsStore& store, const QString& group, int i)
{
    store.remove(group, valueName("name", i));
    store.remove(group, valueName("value", i));
    store.remove(group, valueName("units", i));
}

void readDirectionList(custDirectionList_t& list, const SettingsStore& store, const QString& group,
    bool (*convert)(custDirectionRec_t&))
{
    for (int i = 0; i < kNamedEntries; ++i) {
        const auto head = readHead(store, group, i, 1, 2);
        const auto value = store.readString(group, valueName("value", i));
        if (!head || !nonBlank(value))
            continue;
        // Starts from the current entry, so fields the file does not hold keep their in-memory
        // values; the list entry is replaced only after convert succeeds.
        custDirectionRec_t entry = list[static_cast<std::size_t>(i)];
        entry.name = head->name;
        entry.units = head->units;
        entry.text = *value;
        if (!convert(entry))
            continue;
        entry.stored = 1;
        list[static_cast<std::size_t>(i)] = entry;
    }
}

void writeDirectionList(const custDirectionList_t& list, SettingsStore& store, const QString& group)
{
    for (int i = 0; i < kNamedEntries; ++i)
        removeEntryValues(store, group, i);
    for (int i = 0; i < kNamedEntries; ++i) {
        const custDirectionRec_t& e = list[static_cast<std::size_t>(i)];
        if (!e.stored)
            continue;
        store.writeString(group, valueName("name", i), e.name);
        store.writeString(group, valueName("value", i), e.text);
        store.writeInt(group, valueName("units", i), e.units);
    }
}

} // namespace

namespace settingssections {

void readWidths(Preferences& preferences, const SettingsStore& store)
{
    for (int i = 0; i < kNamedEntries; ++i) {
        const auto head = readHead(store, kCustomWidths, i, 1, 3);
        const auto value = store.readString(kCustomWidths, valueName("value", i));
        if (!head || !nonBlank(value))
            continue;
        custThicknessRec_t entry = preferences.customWeights[static_cast<std::size_t>(i)];
        entry.name = head->name;
        entry.units = head->units;
        entry.text = *value;
        // Pixels come from the screen's current pixels per millimetre, because the file holds only
        // the text and units.
        if (!convertWeight(entry, preferences.screen().pixelsPerMmX()))
            continue;
        entry.stored = 1;
        preferences.customWeights[static_cast<std::size_t>(i)] = entry;
    }
}

void writeWidths(const Preferences& preferences, SettingsStore& store)
{
    for (int i = 0; i < kNamedEntries; ++i)
        removeEntryValues(store, kCustomWidths, i);
    for (int i = 0; i < kNamedEntries; ++i) {
        const custThicknessRec_t& e = preferences.customWeights[static_cast<std::size_t>(i)];
        if (!e.stored)
            continue;
        store.writeString(kCustomWidths, valueName("name", i), e.name);
        store.writeString(kCustomWidths, valueName("value", i), e.text);
        store.writeInt(kCustomWidths, valueName("units", i), e.units);
    }
}

void readPatterns(Preferences& preferences, const SettingsStore& store)
{
    for (int i = 0; i < kNamedEntries; ++i) {
        const auto head = readHead(store, kCustomPatterns, i, 1, 3);
        // An entry needs a non-blank first length; later lengths may be absent.
        if (!head || !nonBlank(store.readString(kCustomPatterns, patternValueName(i, 0))))
            continue;
        custPatternRec_t entry = preferences.customPatterns[static_cast<std::size_t>(i)];
        entry.name = head->name;
        entry.units = head->units;
        // Lengths after the first may be missing from a hand-written file: they read as unused.
        for (int n = 0; n < custPatternRec_t::kLengths; ++n) {
            const auto text = store.readString(kCustomPatterns, patternValueName(i, n));
            entry.texts[static_cast<std::size_t>(n)] = text.value_or(QString());
        }
        // convertPattern clears and recomputes lengths, pixels and count, so no numbers from the
        // copied entry survive.
        if (!convertPattern(entry, preferences.screen().pixelsPerMmX()))
            continue;
        entry.stored = 1;
        preferences.customPatterns[static_cast<std::size_t>(i)] = entry;
    }
}

void writePatterns(const Preferences& preferences, SettingsStore& store)
{
    for (int i = 0; i < kNamedEntries; ++i) {
        store.remove(kCustomPatterns, valueName("name", i));
        store.remove(kCustomPatterns, valueName("units", i));
        // Every length name of every entry is removed, matching the full set of names that the
        // loop below writes back.
        for (int n = 0; n < custPatternRec_t::kLengths; ++n)
            store.remove(kCustomPatterns, patternValueName(i, n));
    }
    for (int i = 0; i < kNamedEntries; ++i) {
        const custPatternRec_t& e = preferences.customPatterns[static_cast<std::size_t>(i)];
        if (!e.stored)
            continue;
        store.writeString(kCustomPatterns, valueName("name", i), e.name);
        // Every length text is written, blank ones included, so each stored entry always has the
        // same set of names in the file.
        for (int n = 0; n < custPatternRec_t::kLengths; ++n)
            store.writeString(kCustomPatterns, patternValueName(i, n), e.texts[static_cast<std::size_t>(n)]);
        store.writeInt(kCustomPatterns, valueName("units", i), e.units);
    }
}

void readShadows(Preferences& preferences, const SettingsStore& store)
{
    for (int i = 0; i < kNamedEntries; ++i) {
        const auto name = store.readString(kCustomShadows, valueName("name", i));
        const auto value = store.readInt(kCustomShadows, valueName("value", i));
        // Unlike the other lists there is no units or conversion check: any readable name and
        // integer are taken, and the entry is changed in place.
        if (!name || !value)
            continue;
        custShadowRec_t& e = preferences.customShadows[static_cast<std::size_t>(i)];
        // The integer is reread as unsigned so the shifts see its bit pattern. The low byte is
        // elevation, then fade, then lightness; the top byte is the menu flag, set only when it is
        // exactly 1.
        const auto packed = static_cast<std::uint32_t>(*value);
        e.name = *name;
        e.elevation = static_cast<std::int32_t>(packed & 0xFF);
        e.fade = static_cast<std::int32_t>((packed >> 8) & 0xFF);
        e.lightness = static_cast<std::int32_t>((packed >> 16) & 0xFF);
        e.showInMenus = (packed >> 24) == 1 ? 1 : 0;
    }
}

void writeShadows(const Preferences& preferences, SettingsStore& store)
{
    for (int i = 0; i < kNamedEntries; ++i) {
        const custShadowRec_t& e = preferences.customShadows[static_cast<std::size_t>(i)];
        // Packs the layout that readShadows unpacks: elevation 5, fade 10, lightness 200 and
        // showInMenus give 5 + 10·256 + 200·65536 + 16777216 = 29886981. Each part is masked to
        // one byte, so values above 255 lose their high bits.
        const std::uint32_t packed = (std::uint32_t(e.elevation) & 0xFF) | (std::uint32_t(e.fade) & 0xFF) << 8
            | (std::uint32_t(e.lightness) & 0xFF) << 16 | std::uint32_t(e.showInMenus ? 1 : 0) << 24;
        // Every entry is written, stored or not, and nothing is removed first.
        store.writeString(kCustomShadows, valueName("name", i), e.name);
        store.writeInt(kCustomShadows, valueName("value", i), static_cast<std::int32_t>(packed));
    }
}

void readDirectionLists(Preferences& preferences, const SettingsStore& store)
{
    readDirectionList(preferences.customLineAngles, store, kCustomDirections, convertDirection);
    readDirectionList(preferences.customTextAngles, store, kCustomAngles, convertDirection);
    // Font sizes share the direction record and reader but use convertFontSize, which never looks
    // at the units once readHead has limited them to 1..2.
    readDirectionList(preferences.customFontSizes, store, kCustomSizes, convertFontSize);
}

void writeDirections(const Preferences& preferences, SettingsStore& store)
{
    writeDirectionList(preferences.customLineAngles, store, kCustomDirections);
}

void writeAngles(const Preferences& preferences, SettingsStore& store)
{
    writeDirectionList(preferences.customTextAngles, store, kCustomAngles);
}

void writeSizes(const Preferences& preferences, SettingsStore& store)
{
    writeDirectionList(preferences.customFontSizes, store, kCustomSizes);
}

} // namespace settingssections
