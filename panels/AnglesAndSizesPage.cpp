/*
 * Edits one of three user lists of named angles or font sizes on a working copy, entries_, taken
 * from the Preferences list that target() picks, and writes it back only in save(). The base
 * page's fields write into the current entry through bindText and bindUnits, and each row of the
 * entry column shows a sample icon drawn from the value as convert() reads it. Angle lists get a
 * Degrees/Radians choice; the font size list hides it.
 */
#include "panels/AnglesAndSizesPage.h"

#include "panels/PropertyLists.h"
#include "settings/ListConversions.h"
#include "settings/Preferences.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <numbers>

namespace {

constexpr QSize kSampleSize { 28, 14 };

// The hint shown before any entry is chosen; both angle lists share the angle wording.
QString firstHintOf(CustomList list)
{
    return list == CustomList::FontSizes
        ? AnglesAndSizesPage::tr("Click on the name in the left column to enter or change the font size.")
        : AnglesAndSizesPage::tr("Click on the name in the left column to enter or change the angle.");
}

// A short line through the middle at `degrees`, counter-clockwise from the
// right as the drawings measure angles.
QIcon angleSample(double degrees)
{
    QPixmap pixmap(kSampleSize);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The y part is negated below because pixmap y grows downward, so 90 degrees points up.
    const double radians = degrees * std::numbers::pi / 180.0;
    const QPointF middle(kSampleSize.width() / 2.0, kSampleSize.height() / 2.0);
    // Half the 14-pixel height less one, so 6 pixels: the line stays one pixel inside the icon at
    // any angle, e.g. 45 degrees ends near (18.2, 2.8) from the middle (14, 7).
    const double reach = kSampleSize.height() / 2.0 - 1.0;
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(middle, middle + QPointF(std::cos(radians) * reach, -std::sin(radians) * reach));
    // A small dot marks the centre the angle turns about.
    painter.drawEllipse(middle, 1.0, 1.0);
    return pixmap;
}

QIcon sizeSample(double points)
{
    QPixmap pixmap(kSampleSize);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    // The size appears as its number in the painter's default font, not drawn at that size.
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::number(points));
    return pixmap;
}

} // namespace

// entries_ is a copy made from target(), which reads list_ and preferences_; it works only because
// those members are declared, and so set, before entries_.
AnglesAndSizesPage::AnglesAndSizesPage(CustomList list, Preferences& preferences, QWidget* parent)
    : CustomListPage(firstHintOf(list), parent)
    , list_(list)
    , preferences_(preferences)
    , entries_(target())
{
    setObjectName(QStringLiteral("AnglesAndSizesPage"));
    name_ = addTextField(tr("Name"), QStringLiteral("name"));
    value_ = addTextField(sizes() ? tr("Size") : tr("Angle"), QStringLiteral("value"));
    units_ = addChoiceField(tr("Units"), QStringLiteral("units"), { tr("Degrees"), tr("Radians") });
    // Sizes are points: their units row is not shown at all.
    fields()->setRowVisible(units_, !sizes());
    // Called after every field exists, since it sizes the page with the field area shown.
    addEntryRows();

    // Each edit writes straight into the current entry; the base trims the text first and adds 1
    // to the units index.
    bindText(name_, [this](const QString& text) { current().name = text; });
    bindText(value_, [this](const QString& text) { current().text = text; });
    bindUnits(units_, [this](int units) { current().units = units; });
}

custDirectionList_t& AnglesAndSizesPage::target() const
{
    switch (list_) {
    case CustomList::TextAngles:
        return preferences_.customTextAngles;
    case CustomList::FontSizes:
        return preferences_.customFontSizes;
    default:
        // LineAngles and any other value fall here.
        return preferences_.customLineAngles;
    }
}

bool AnglesAndSizesPage::convert(custDirectionRec_t& entry) const
{
    return sizes() ? convertFontSize(entry) : convertDirection(entry);
}

void AnglesAndSizesPage::save()
{
    // Takes the entry by value, so the working copy keeps its text as typed.
    const auto trimmed = [](custDirectionRec_t entry) {
        entry.name = entry.name.trimmed();
        entry.text = entry.text.trimmed();
        return entry;
    };
    // The working entries, the Preferences list to write, the word for the value, the trimming
    // step and the conversion go to saveEntries together.
    saveEntries(entries_, target(), sizes() ? "Size" : "Angle", trimmed,
        [this](custDirectionRec_t& entry) { return convert(entry); });
}

QString AnglesAndSizesPage::entryName(int entry) const
{
    return entries_[static_cast<std::size_t>(entry)].name;
}

QIcon AnglesAndSizesPage::entrySample(int entry) const
{
    // A copy is converted so the working entry keeps what the user typed; a value convert()
    // rejects gets the blank picture.
    custDirectionRec_t value = entries_[static_cast<std::size_t>(entry)];
    if (!convert(value))
        return propertylists::blankPicture();
    return sizes() ? sizeSample(value.value) : angleSample(value.value);
}

void AnglesAndSizesPage::loadFields(int entry)
{
    const custDirectionRec_t& value = entries_[static_cast<std::size_t>(entry)];
    name_->setText(value.name);
    value_->setText(value.text);
    // Units are stored from 1, so 1 selects Degrees at index 0 and 2 Radians; the base sets
    // loading_ around this call, so these setters do not write back.
    units_->setCurrentIndex(value.units - 1);
}

// The hints shown once an entry is chosen, worded for the list being edited.
std::vector<QString> AnglesAndSizesPage::entryHints() const
{
    switch (list_) {
    case CustomList::FontSizes:
        return { tr("Enter a new name in the Name field. You will be able to select the font size by this name."),
            tr("Then, enter the font size. Leave the font size field empty to remove the size from the pull-down "
               "list.") };
    case CustomList::TextAngles:
        return { tr("Enter a new name in the Name field. You will be able to select the angle by this name."),
            tr("Then, enter the angle of the text. Leave the angle field empty to remove this item from the "
               "pull-down list.") };
    default:
        return { tr("Enter a new name in the Name field. You will be able to select the angle by this name."),
            tr("Then, enter the angle of the line. Leave the angle field empty to remove the direction from the "
               "pull-down list.") };
    }
}
