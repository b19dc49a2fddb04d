#pragma once

#include "panels/CustomList.h"

#include <QString>
#include <QVariant>

#include <functional>

class Preferences;
class PropertyList;
class SidePanel;

// Rebuilding the side panel's lists after the user's lists changed.
namespace sidepanelrefill {

// Makes the frame on show again, so every list shows the user's lists as
// they are now. Returns the list of the new frame that stands for the one
// named `listName`, else its first list of kind `list`; null when none.
PropertyList* rebuild(SidePanel& sidePanel, CustomList list, const QString& listName);

// The entry that the last Save of `list`'s editor left marked: the list
// shows it and, on a tool page, takes it as the tool's default. The marks
// are cleared once looked at, whether or not a list took one.
void takeLastEdited(SidePanel& sidePanel, Preferences& preferences, CustomList list, const QString& listName);

// The first entry of `target` whose value satisfies `match`, picked as the
// user's choice.
void pickValue(PropertyList& target, const std::function<bool(const QVariant&)>& match);

} // namespace sidepanelrefill
