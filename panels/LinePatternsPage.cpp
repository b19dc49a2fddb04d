/*
 * Edits the user's custom line patterns on a working copy of the preferences' list. Choosing an
 * entry loads its name, units and six dash and space lengths into the fields, and each field
 * writes back into the current entry as it is typed. asSaved normalizes entries both for the
 * samples and before saveEntries writes them into the preferences. Conversion to screen pixels
 * uses the horizontal pixels per millimetre.
 */
#include "panels/LinePatternsPage.h"

#include "panels/PropertyLists.h"
#include "settings/ListConversions.h"
#include "settings/Preferences.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
// The units value asSaved sets when a length carries an inch quote. loadFields shows units at
// index units - 1, so this is the third choice.
constexpr int kInches = 3;
constexpr int kSampleWeight = 2;
} // namespace

LinePatternsPage::LinePatternsPage(Preferences& preferences, QWidget* parent)
    : CustomListPage(tr("Click on the pattern name in the left column to enter new values."), parent)
    , preferences_(preferences)
    , entries_(preferences.customPatterns)
{
    setObjectName(QStringLiteral("LinePatternsPage"));
    name_ = addTextField(tr("Name"), QStringLiteral("name"));
    units_ = addLengthUnitsField();
    // Dash and space side by side, six pairs.
    auto* lengths = new QWidget(fieldArea());
    auto* grid = new QGridLayout(lengths);
    grid->setContentsMargins(0, 0, 0, 0);
    // Even indices are dashes and odd ones spaces. Index i goes on row i/2, with its label in
    // column (i%2)*2; for example, i = 3 is the second row's space, in columns 2 and 3.
    for (int i = 0; i < custPatternRec_t::kLengths; ++i) {
        auto* field = new QLineEdit(lengths);
        field->setObjectName(QStringLiteral("length%1").arg(i + 1));
        // Wide enough for about eleven digits.
        field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000000000")));
        auto* label = new QLabel(i % 2 == 0 ? tr("Dash") : tr("Space"), lengths);
        label->setBuddy(field);
        grid->addWidget(label, i / 2, (i % 2) * 2);
        grid->addWidget(field, i / 2, (i % 2) * 2 + 1);
        lengths_[static_cast<std::size_t>(i)] = field;
        // i is captured by value, so each field's binding writes its own slot of the current
        // entry.
        bindText(field, [this, i](const QString& text) { current().texts[static_cast<std::size_t>(i)] = text; });
    }
    fields()->addRow(lengths);
    addEntryRows();

    bindText(name_, [this](const QString& text) { current().name = text; });
    bindUnits(units_, [this](int units) { current().units = units; });
}

custPatternRec_t LinePatternsPage::asSaved(custPatternRec_t entry)
{
    entry.name = entry.name.trimmed();
    for (QString& text : entry.texts)
        text = text.trimmed();
    // The units are the pattern's, not one length's: a quote on the first
    // length is taken off all of them.
    if (entry.texts[0].contains(u'"')) {
        for (QString& text : entry.texts)
            text.remove(u'"');
        entry.units = kInches;
    }
    return entry;
}

void LinePatternsPage::save()
{
    const double pixelsPerMm = preferences_.screen().pixelsPerMmX();
    saveEntries(entries_, preferences_.customPatterns, "Pattern", asSaved,
        [pixelsPerMm](custPatternRec_t& entry) { return convertPattern(entry, pixelsPerMm); });
}

QString LinePatternsPage::entryName(int entry) const
{
    return entries_[static_cast<std::size_t>(entry)].name;
}

QIcon LinePatternsPage::entrySample(int entry) const
{
    custPatternRec_t pattern = asSaved(entries_[static_cast<std::size_t>(entry)]);
    // A pattern that fails to convert shows a blank picture instead of a sample.
    if (!convertPattern(pattern, preferences_.screen().pixelsPerMmX()))
        return propertylists::blankPicture();
    std::vector<int> dashes;
    // Only the first count pixel lengths form the dashes of the sample.
    for (int i = 0; i < pattern.count; ++i)
        dashes.push_back(pattern.pixels[static_cast<std::size_t>(i)]);
    return propertylists::lineSample(kSampleWeight, dashes, 0);
}

void LinePatternsPage::loadFields(int entry)
{
    const custPatternRec_t& pattern = entries_[static_cast<std::size_t>(entry)];
    name_->setText(pattern.name);
    // Units are numbered from 1, so unit 1 is index 0 in the combo box.
    units_->setCurrentIndex(pattern.units - 1);
    for (int i = 0; i < custPatternRec_t::kLengths; ++i)
        lengths_[static_cast<std::size_t>(i)]->setText(pattern.texts[static_cast<std::size_t>(i)]);
}

std::vector<QString> LinePatternsPage::entryHints() const
{
    return { tr("Enter a new name for the line pattern in the Name field. You will be able to select the "
                "pattern by this name."),
        tr("Then, select the measuring units and enter the lengths of the dashes and spaces. Make the first "
           "dash equal to zero to remove the pattern from the pull-down list.") };
}
