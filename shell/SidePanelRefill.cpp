/*
 * Follows a custom-list editor's Save through the side panel. takeLastEdited first reads and
 * clears the Save's mark in the preferences, then has rebuild remake the frame on show so its
 * lists hold the new entries, and picks the marked entry only when a tool page is on show. rebuild
 * finds the new frame's list by name, else by kind; pickValue picks an entry by its value.
 */
#include "shell/SidePanelRefill.h"

#include "panels/PropertyList.h"
#include "settings/Preferences.h"
#include "shell/SidePanel.h"

namespace sidepanelrefill {

namespace {

    // The slot marked by the last Save, -1 for none; `clear` removes the mark.
    template <class List> int lastEditedSlot(List& entries, bool clear)
    {
        // The lowest marked index wins; with clear set every entry's mark is reset, including
        // those after the one found.
        int slot = -1;
        for (int i = 0; i < kNamedEntries; ++i) {
            auto& entry = entries[static_cast<std::size_t>(i)];
            if (entry.lastEdited && slot < 0)
                slot = i;
            if (clear)
                entry.lastEdited = 0;
        }
        return slot;
    }

    int takeMark(Preferences& p, CustomList list)
    {
        switch (list) {
        case CustomList::Weights:
            return lastEditedSlot(p.customWeights, true);
        case CustomList::Patterns:
            return lastEditedSlot(p.customPatterns, true);
        case CustomList::LineAngles:
            return lastEditedSlot(p.customLineAngles, true);
        case CustomList::TextAngles:
            return lastEditedSlot(p.customTextAngles, true);
        case CustomList::FontSizes:
            return lastEditedSlot(p.customFontSizes, true);
        // Other list kinds carry no marks and report none.
        default:
            return -1;
        }
    }

} // namespace

PropertyList* rebuild(SidePanel& sidePanel, CustomList list, const QString& listName)
{
    const Page page = sidePanel.currentPage();
    // The select page and no page have no frame to remake; show of the page already on show makes
    // a fresh frame from the current preferences.
    if (page == Page::Select || page == Page::None || !sidePanel.show(page) || !sidePanel.currentFrame())
        return nullptr;
    PropertyList* first = nullptr;
    for (PropertyList* candidate : sidePanel.currentFrame()->findChildren<PropertyList*>()) {
        if (candidate->customList() != list)
            continue;
        // A list of the right kind with the given name wins at once; otherwise the first list of
        // that kind is kept as the answer.
        if (!listName.isEmpty() && candidate->objectName() == listName)
            return candidate;
        if (!first)
            first = candidate;
    }
    return first;
}

void takeLastEdited(SidePanel& sidePanel, Preferences& preferences, CustomList list, const QString& listName)
{
    // The mark is taken before rebuilding, so it is cleared even when no list is found.
    const int slot = takeMark(preferences, list);
    PropertyList* target = rebuild(sidePanel, list, listName);
    // An item page keeps showing what its items have: nothing is applied
    // to them that the user did not pick.
    if (!target || slot < 0 || !isToolPage(sidePanel.currentPage()))
        return;
    // Stored slots and list rows differ, so the slot is turned into a row before picking.
    target->pick(target->indexOfSlot(slot));
}

void pickValue(PropertyList& target, const std::function<bool(const QVariant&)>& match)
{
    for (int i = 0; i < target.count(); ++i) {
        // The "Customize..." row is never picked, whatever its value.
        if (i != target.customizeIndex() && match(target.valueAt(i))) {
            target.pick(i);
            return;
        }
    }
}

} // namespace sidepanelrefill
