/*
 * Edits a copy of the user's custom line weights taken from the preferences and writes it back
 * only in save. The base page lists the entries by entryName, draws entrySample beside each, and
 * calls loadFields when another entry is picked. From then on, each edit in a bound field goes
 * into current(). asSaved is applied both to the sample and at save, so the sample shows what
 * saving would keep.
 */
#include "panels/LineWeightsPage.h"

#include "panels/PropertyLists.h"
#include "settings/ListConversions.h"
#include "settings/Preferences.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
// The units value forced by a typed quote; loadFields shows units as combo index units - 1, so
// this picks index 2.
constexpr int kInches = 3;
} // namespace

LineWeightsPage::LineWeightsPage(Preferences& preferences, QWidget* parent)
    : CustomListPage(tr("Click on the line weight name in the left column to enter new values."), parent)
    , preferences_(preferences)
    , entries_(preferences.customWeights)
{
    setObjectName(QStringLiteral("LineWeightsPage"));
    name_ = addTextField(tr("Name"), QStringLiteral("name"));
    value_ = addTextField(tr("Thickness"), QStringLiteral("value"));
    units_ = addLengthUnitsField();
    addEntryRows();

    // Each binding writes into current(), the entry picked at the moment of the edit.
    bindText(name_, [this](const QString& text) { current().name = text; });
    bindText(value_, [this](const QString& text) { current().text = text; });
    bindUnits(units_, [this](int units) { current().units = units; });
}

custThicknessRec_t LineWeightsPage::asSaved(custThicknessRec_t entry)
{
    entry.name = entry.name.trimmed();
    entry.text = entry.text.trimmed();
    // Example: "0.5\"" becomes text "0.5" with units 3, whatever the units field showed.
    if (entry.text.contains(u'"')) {
        entry.text.remove(u'"');
        entry.units = kInches;
    }
    return entry;
}

void LineWeightsPage::save()
{
    // The screen's horizontal density is read once and captured, so every entry converts with the
    // same factor.
    const double pixelsPerMm = preferences_.screen().pixelsPerMmX();
    saveEntries(entries_, preferences_.customWeights, "Weight", asSaved,
        [pixelsPerMm](custThicknessRec_t& entry) { return convertWeight(entry, pixelsPerMm); });
}

QString LineWeightsPage::entryName(int entry) const
{
    return entries_[static_cast<std::size_t>(entry)].name;
}

QIcon LineWeightsPage::entrySample(int entry) const
{
    custThicknessRec_t weight = asSaved(entries_[static_cast<std::size_t>(entry)]);
    // An entry that does not convert gets a blank picture in place of a line sample.
    if (!convertWeight(weight, preferences_.screen().pixelsPerMmX()))
        return propertylists::blankPicture();
    return propertylists::lineSample(weight.pixels, {}, 0);
}

void LineWeightsPage::loadFields(int entry)
{
    const custThicknessRec_t& weight = entries_[static_cast<std::size_t>(entry)];
    name_->setText(weight.name);
    value_->setText(weight.text);
    // Units are stored from 1, while combo indexes start at 0.
    units_->setCurrentIndex(weight.units - 1);
}

std::vector<QString> LineWeightsPage::entryHints() const
{
    return { tr("Enter a new name for the thickness in the Name field. You will be able to select the "
                "thickness by this name."),
        tr("Then, enter the value of the thickness and select the measuring units. Enter the thickness of "
           "zero to remove the thickness from the pull-down list.") };
}
