#pragma once

#include "panels/CustomListPage.h"
#include "settings/CustomListRecords.h"

class Preferences;

// Customize Line Weights: the name, thickness and units of the user's twelve
// line weights. A thickness that does not read as a length other than zero
// takes the weight out of the lists; a double quote in it means inches.
class LineWeightsPage : public CustomListPage {
    Q_OBJECT
public:
    explicit LineWeightsPage(Preferences& preferences, QWidget* parent = nullptr);

    void save() override;
    const custThicknessList_t& entries() const { return entries_; }

protected:
    QString entryName(int entry) const override;
    QIcon entrySample(int entry) const override;
    void loadFields(int entry) override;
    std::vector<QString> entryHints() const override;

private:
    // The entry as Save takes it: trimmed, and in inches when typed with a quote.
    static custThicknessRec_t asSaved(custThicknessRec_t entry);
    custThicknessRec_t& current() { return entries_[static_cast<std::size_t>(currentEntry())]; }

    Preferences& preferences_;
    custThicknessList_t entries_;
    QLineEdit* name_;
    QLineEdit* value_;
    QComboBox* units_;
};
