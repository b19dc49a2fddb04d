#pragma once

#include "panels/CustomList.h"
#include "panels/CustomListPage.h"
#include "settings/CustomListRecords.h"

class Preferences;

// Customize Line Angles, Customize Text Angles and Customize Font Sizes: the
// name and value of the user's twelve angles (degrees or radians, saved in
// degrees from 0 to 360) or font sizes (whole points, the sign dropped). An
// empty or unreadable value takes the entry out of the lists.
class AnglesAndSizesPage : public CustomListPage {
    Q_OBJECT
public:
    // `list` is CustomList::LineAngles, TextAngles or FontSizes.
    AnglesAndSizesPage(CustomList list, Preferences& preferences, QWidget* parent = nullptr);

    void save() override;
    CustomList list() const { return list_; }
    const custDirectionList_t& entries() const { return entries_; }

protected:
    QString entryName(int entry) const override;
    QIcon entrySample(int entry) const override;
    void loadFields(int entry) override;
    std::vector<QString> entryHints() const override;

private:
    bool sizes() const { return list_ == CustomList::FontSizes; }
    custDirectionList_t& target() const;
    // The entry's value as Save would take it; false when Save drops it.
    bool convert(custDirectionRec_t& entry) const;
    custDirectionRec_t& current() { return entries_[static_cast<std::size_t>(currentEntry())]; }

    CustomList list_;
    Preferences& preferences_;
    custDirectionList_t entries_;
    QLineEdit* name_;
    QLineEdit* value_;
    QComboBox* units_;
};
