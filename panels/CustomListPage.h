#pragma once

#include "settings/CustomListRecords.h"

#include <QIcon>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class HintBox;
struct HintLine;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QListWidget;
class QVBoxLayout;

// What the editors of the user's named lists share: the twelve entries in a
// column on the left, each with its name and a small sample; the fields of
// the entry clicked there on the right; hints below them. A page works on
// its own copy of the list, which reaches the preferences only through
// `save` (the host's Save button); closing the page any other way drops it.
class CustomListPage : public QWidget {
    Q_OBJECT
public:
    // The entry whose fields are shown; -1 until the user clicks one.
    int currentEntry() const { return current_; }
    // What clicking row `entry` does.
    void selectEntry(int entry);

    QListWidget* entryColumn() const { return entryColumn_; }
    HintBox* hints() const { return hints_; }
    QWidget* fieldArea() const { return fieldArea_; }

    // Writes the copy into the preferences.
    virtual void save() = 0;

protected:
    // `firstHint` tells how to start; it is shown above the general hint
    // about Save and Cancel until an entry is clicked.
    CustomListPage(const QString& firstHint, QWidget* parent);

    // Adds the twelve rows; call once the subclass can name and draw them.
    void addEntryRows();
    // The labelled fields of the current entry.
    QFormLayout* fields() const { return fields_; }
    // A labelled text field and a labelled list among the fields, named
    // `name` for tests.
    QLineEdit* addTextField(const QString& label, const QString& name);
    QComboBox* addChoiceField(const QString& label, const QString& name, const QStringList& captions);
    // The units lists of weights and patterns: 1 pixels, 2 millimetres, 3 inches.
    QComboBox* addLengthUnitsField();
    // What the user changes in a field goes to the current entry of the
    // copy through `store` (the trimmed text; the units number 1, 2, ...),
    // and the entry's row is redrawn.
    void bindText(QLineEdit* field, std::function<void(const QString&)> store);
    void bindUnits(QComboBox* field, std::function<void(int)> store);
    // Writes the copy of a weights, patterns, angles or sizes list into the
    // preferences' list: each entry as `normalise` gives it, unmarked, named
    // `baseName` and its letter when left without a name (it could not be
    // told apart in the lists, nor read back), and stored when `convert`
    // accepts it; the stored entry current in the dialog is marked as the
    // last edited.
    template <class Entry, class Normalise, class Convert>
    void saveEntries(const std::array<Entry, kNamedEntries>& copy, std::array<Entry, kNamedEntries>& saved,
        const char* baseName, Normalise normalise, Convert convert) const
    {
        for (int i = 0; i < kNamedEntries; ++i) {
            Entry entry = normalise(copy[static_cast<std::size_t>(i)]);
            entry.stored = 0;
            entry.lastEdited = 0;
            if (entry.name.isEmpty())
                entry.name = defaultEntryName(baseName, i);
            if (convert(entry)) {
                entry.stored = 1;
                entry.lastEdited = i == current_ ? 1 : 0;
            }
            saved[static_cast<std::size_t>(i)] = entry;
        }
    }
    // Controls below the fields, shown whether or not an entry is current.
    QVBoxLayout* belowFields() const { return belowFields_; }
    // Redraws a row after its entry changed.
    void refreshEntry(int entry);
    // True while the fields are filled from an entry: their change
    // handlers then leave the copy alone.
    bool loading() const { return loading_; }

    // "When done, click on the Save button..."
    static QString saveOrCancelHint();

    virtual QString entryName(int entry) const = 0;
    virtual QIcon entrySample(int entry) const = 0;
    virtual void loadFields(int entry) = 0;
    // The two hints of the current entry.
    virtual std::vector<QString> entryHints() const = 0;

private:
    std::vector<HintLine> entryHintLines() const;

    QListWidget* entryColumn_;
    QWidget* fieldArea_;
    QFormLayout* fields_;
    QVBoxLayout* belowFields_;
    HintBox* hints_;
    int current_ = -1;
    bool loading_ = false;
};
