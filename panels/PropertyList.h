#pragma once

#include "panels/CustomList.h"

#include <QComboBox>
#include <QVariant>

#include <functional>

// A list of a property panel: entries with a picture, a caption and a value,
// and the "Customize..." entry that separates the built-in entries from the
// user's own. Only choices the user makes are reported (`chosen`); filling
// and selecting from code stay silent, so a panel never mistakes its own
// refill for a change.
class PropertyList : public QComboBox {
    Q_OBJECT
public:
    explicit PropertyList(QWidget* parent = nullptr);

    // Empties the list, "Customize..." included.
    void clearEntries();
    void addEntry(const QString& caption, const QVariant& value, const QIcon& picture = {});
    // An entry of the user's list, from its slot (0 .. 11) in that list.
    void addUserEntry(int slot, const QString& caption, const QVariant& value, const QIcon& picture = {});
    // The "Customize..." entry, which opens the editor of `list`.
    void addCustomizeEntry(CustomList list);
    int customizeIndex() const { return customizeIndex_; }
    CustomList customList() const { return customList_; }
    // The entry of the user's slot, or -1 when the list does not show it.
    int indexOfSlot(int slot) const;

    QVariant valueAt(int index) const { return itemData(index); }
    QVariant value() const { return currentData(); }
    // Selects the first entry whose value satisfies `match`; shows no entry
    // when none does. Returns the index, or -1.
    int select(const std::function<bool(const QVariant&)>& match);
    // Selects `index` when it is a real entry whose value satisfies `match`,
    // else the first entry that does: a remembered choice wins among entries
    // of equal value (a custom weight equal to a built-in one).
    int selectPreferring(int index, const std::function<bool(const QVariant&)>& match);
    void selectNone() { setCurrentIndex(-1); }
    // Selects the entry and reports it as the user's choice: what a panel
    // does with an entry just made for it in a customisation dialog.
    void pick(int index);

signals:
    // The user picked the entry at `index` (never "Customize...").
    void chosen(int index);
    // The user picked "Customize...". The list shows again what it showed
    // before, so the panel's value stays.
    void customizeRequested(CustomList list);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void customizeActivated();

    int customizeIndex_ = -1;
    CustomList customList_ = CustomList::None;
    // The entry shown before the user opened the list.
    int shownIndex_ = -1;
    // Set while keys or the wheel step through the closed list: they pass
    // over "Customize..." instead of opening a dialog at every step.
    bool stepping_ = false;
};
