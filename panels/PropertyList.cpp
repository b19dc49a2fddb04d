/*
 * A combo box that tells the user's picks apart from changes made by code. Only `activated`, which
 * Qt emits for user actions, leads to `chosen`, so filling and selecting through setCurrentIndex
 * stay silent. shownIndex_ keeps the last entry other than "Customize...". A click on
 * "Customize..." restores that entry before asking for the editor, and key or wheel steps, flagged
 * by stepping_, jump over "Customize..." instead.
 */
#include "panels/PropertyList.h"

#include <QAbstractItemView>
#include <QScopedValueRollback>

namespace {
// The panel is narrow; the open list may be wider so that the captions of
// the user's entries can be read whole.
constexpr int kPopupMinWidth = 170;
// Holds a user entry's slot number, apart from Qt::UserRole, where addItem stores the entry's
// value.
constexpr int kSlotRole = Qt::UserRole + 1;
} // namespace

PropertyList::PropertyList(QWidget* parent)
    : QComboBox(parent)
{
    // Matches the 28 by 14 pictures that propertylists draws.
    setIconSize({ 28, 14 });
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
    view()->setMinimumWidth(kPopupMinWidth);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Landing on "Customize..." leaves shownIndex_ alone, so it still names the entry to go
        // back to; -1 (no selection) is recorded.
        if (index != customizeIndex_ || index < 0)
            shownIndex_ = index;
    });
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index < 0)
            return;
        if (index != customizeIndex_) {
            emit chosen(index);
            return;
        }
        customizeActivated();
    });
}

void PropertyList::keyPressEvent(QKeyEvent* event)
{
    // The rollback clears stepping_ on return, so a key press that lands on "Customize..." is told
    // apart from a click in the open list.
    const QScopedValueRollback stepping(stepping_, true);
    QComboBox::keyPressEvent(event);
}

void PropertyList::wheelEvent(QWheelEvent* event)
{
    const QScopedValueRollback stepping(stepping_, true);
    QComboBox::wheelEvent(event);
}

void PropertyList::customizeActivated()
{
    if (!stepping_) {
        setCurrentIndex(shownIndex_);
        emit customizeRequested(customList_);
        return;
    }
    // Steps over "Customize..." in the direction of travel: shown 4 with Customize at 5 gives 6,
    // shown 6 gives 4.
    const int next = shownIndex_ < customizeIndex_ ? customizeIndex_ + 1 : customizeIndex_ - 1;
    // With no entry beyond "Customize..." on that side, the list returns to what it showed.
    if (next < 0 || next >= count() || next == shownIndex_) {
        setCurrentIndex(shownIndex_);
        return;
    }
    setCurrentIndex(next);
    emit chosen(next);
}

void PropertyList::clearEntries()
{
    clear();
    // All three markers are reset so a refill does not keep stale indices.
    customizeIndex_ = -1;
    customList_ = CustomList::None;
    shownIndex_ = -1;
}

void PropertyList::addEntry(const QString& caption, const QVariant& value, const QIcon& picture)
{
    addItem(picture, caption, value);
}

void PropertyList::addUserEntry(int slot, const QString& caption, const QVariant& value, const QIcon& picture)
{
    addItem(picture, caption, value);
    setItemData(count() - 1, slot, kSlotRole);
}

void PropertyList::addCustomizeEntry(CustomList list)
{
    // Read before addItem, so it is the new entry's position.
    customizeIndex_ = count();
    customList_ = list;
    addItem(tr("Customize..."));
}

int PropertyList::indexOfSlot(int slot) const
{
    // Only entries after "Customize..." are searched; without that entry the loop never runs and
    // the result is -1.
    for (int i = customizeIndex_ + 1; customizeIndex_ >= 0 && i < count(); ++i) {
        const QVariant stored = itemData(i, kSlotRole);
        if (stored.isValid() && stored.toInt() == slot)
            return i;
    }
    return -1;
}

int PropertyList::select(const std::function<bool(const QVariant&)>& match)
{
    for (int i = 0; i < count(); ++i) {
        if (i != customizeIndex_ && match(itemData(i))) {
            setCurrentIndex(i);
            return i;
        }
    }
    setCurrentIndex(-1);
    return -1;
}

int PropertyList::selectPreferring(int index, const std::function<bool(const QVariant&)>& match)
{
    // Otherwise falls back to the first match, for an index out of range, on "Customize..." or
    // holding another value.
    if (index >= 0 && index < count() && index != customizeIndex_ && match(itemData(index))) {
        setCurrentIndex(index);
        return index;
    }
    return select(match);
}

void PropertyList::pick(int index)
{
    if (index < 0 || index >= count() || index == customizeIndex_)
        return;
    setCurrentIndex(index);
    emit chosen(index);
}
