/*
 * Drives loading and saving of the whole settings file through the section readers and writers.
 * loadSettings loads the store, asks it to create the listed groups, and runs every reader only
 * when the file was readable. saveSettings runs every writer and then saves the store, returning
 * that result.
 */
#include "settings/SettingsIO.h"

#include "platform/SettingsStore.h"
#include "settings/SettingsSections.h"
#include "settings/Preferences.h"

using namespace settingssections;

bool loadSettings(Preferences& preferences, SettingsStore& store)
{
    const bool readable = store.load();
    for (const QString& group :
        { settingsgroups::kCustomSettings, settingsgroups::kCustomWidths, settingsgroups::kCustomShadows,
            settingsgroups::kCustomPatterns, settingsgroups::kCustomDirections, settingsgroups::kCustomAngles,
            settingsgroups::kCustomSizes, settingsgroups::kCustomColors, settingsgroups::kDialogColors })
        store.createGroup(group);
    // The groups are created even when the file did not load; on false, the preferences are left
    // exactly as they were.
    if (!readable)
        return false;
    readCustomSettings(preferences, store);
    readWidths(preferences, store);
    readShadows(preferences, store);
    readPatterns(preferences, store);
    readDirectionLists(preferences, store);
    readRecentColors(preferences, store);
    readDialogColors(preferences, store);
    readPrinting(preferences, store);
    return true;
}

bool saveSettings(const Preferences& preferences, SettingsStore& store)
{
    writeShadows(preferences, store);
    writeWidths(preferences, store);
    writePatterns(preferences, store);
    writeDirections(preferences, store);
    writeAngles(preferences, store);
    writeSizes(preferences, store);
    writeRecentColors(preferences, store);
    writeCustomSettings(preferences, store);
    writeDialogColors(preferences, store);
    writePrinting(preferences, store);
    // The result is that of store.save alone, since the writers report nothing.
    return store.save();
}
