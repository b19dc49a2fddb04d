#pragma once

#include "panels/CustomListPage.h"
#include "settings/CustomListRecords.h"

#include <array>

class Preferences;

// Customize Line Patterns: the name, units and dash and space lengths of the
// user's twelve dash patterns. A pattern needs a first dash and a first
// space longer than zero to stay in the lists; a double quote in the first
// length means inches for all of them.
class LinePatternsPage : public CustomListPage {
    Q_OBJECT
public:
    explicit LinePatternsPage(Preferences& preferences, QWidget* parent = nullptr);

    void save() override;
    const custPatternList_t& entries() const { return entries_; }

protected:
    QString entryName(int entry) const override;
    QIcon entrySample(int entry) const override;
    void loadFields(int entry) override;
    std::vector<QString> entryHints() const override;

private:
    static custPatternRec_t asSaved(custPatternRec_t entry);
    custPatternRec_t& current() { return entries_[static_cast<std::size_t>(currentEntry())]; }

    Preferences& preferences_;
    custPatternList_t entries_;
    QLineEdit* name_;
    QComboBox* units_;
    std::array<QLineEdit*, custPatternRec_t::kLengths> lengths_ {};
};
