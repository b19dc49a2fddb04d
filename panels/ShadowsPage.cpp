/*
 * The page of the customisation dialog where the user edits the stored shadows and the shared
 * light direction. The base page calls loadFields to copy the chosen entry into the name field,
 * the three sliders and the check box. The page's handlers then write user edits back into that
 * entry and redraw the list row and the sample. The first change to an untouched entry also turns
 * its "show in menus" flag on. save writes the entries and the light direction into the
 * preferences.
 */
#include "panels/ShadowsPage.h"

#include "panels/PropertyLists.h"
#include "render/ShadowSample.h"
#include "settings/Preferences.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Slider positions run from 0 to 255, which matches the byte each shadow value is packed into.
constexpr int kMaxPosition = 255;
constexpr QSize kSampleSize { 160, 100 };

QLabel* helpLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    label->setFont(small);
    return label;
}

ShadowPreset presetOf(const custShadowRec_t& entry)
{
    // The record's fields are ints; clamping keeps the cast to a byte from wrapping around.
    const auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, kMaxPosition)); };
    return { byte(entry.elevation), byte(entry.fade), byte(entry.lightness) };
}

} // namespace

ShadowsPage::ShadowsPage(Preferences& preferences, QWidget* parent)
    : CustomListPage(tr("Click on the shadow name in the left column to make or edit a shadow."), parent)
    , preferences_(preferences)
    , entries_(preferences.customShadows)
    , lightDirection_(std::clamp(preferences.lightDirection, 0, 3))
{
    setObjectName(QStringLiteral("ShadowsPage"));
    name_ = addTextField(tr("Name"), QStringLiteral("name"));
    addSlider(Elevation, tr("Elevation"), QStringLiteral("elevation"),
        tr("Imagine that you are lifting the object from the surface. Higher elevation makes a longer shadow."));
    addSlider(Fade, tr("Fade"), QStringLiteral("fade"),
        tr("The shadow edges should fade when the object is elevated from the surface to make a realistic "
           "shadow."));
    addSlider(Lightness, tr("Lightness"), QStringLiteral("lightness"),
        tr("You can make the shadow darker or lighter to deepen or soften the shadow."));
    showInMenus_ = new QCheckBox(fieldArea());
    showInMenus_->setObjectName(QStringLiteral("showInMenus"));
    fields()->addRow(showInMenus_);
    fields()->addRow(helpLabel(tr("Check this option to add the shadow into the pull-down menus in the "
                                  "fine-tune and preview screens."),
        fieldArea()));

    auto* below = new QHBoxLayout;
    below->addWidget(addLightGroup(), 1);
    auto* sampleBox = new QGroupBox(tr("Sample"), this);
    sample_ = new QLabel(sampleBox);
    sample_->setObjectName(QStringLiteral("sample"));
    sample_->setFixedSize(kSampleSize);
    (new QVBoxLayout(sampleBox))->addWidget(sample_);
    below->addWidget(sampleBox);
    belowFields()->addLayout(below);
    addEntryRows();
    drawSample();

    bindText(name_, [this](const QString& text) {
        // touch runs before the name is stored, so the first rename also turns the entry's menu
        // flag on.
        touch();
        current().name = text;
        showCheckCaption();
    });
    connect(showInMenus_, &QCheckBox::toggled, this, [this](bool on) {
        // Also skipped while loadFields sets the box from an entry.
        if (loading())
            return;
        // The user's own answer, first change or not.
        current().edited = 1;
        current().showInMenus = on ? 1 : 0;
    });
}

void ShadowsPage::addSlider(Slider slider, const QString& label, const QString& name, const QString& hint)
{
    auto* row = new QWidget(fieldArea());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QSlider(Qt::Horizontal, row);
    bar->setObjectName(name);
    bar->setRange(0, kMaxPosition);
    auto* value = new QLabel(row);
    value->setObjectName(name + QStringLiteral("Value"));
    // The label is as wide as its widest caption, so the slider does not shift when the caption
    // changes.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("100%  ")));
    value->setText(sliderCaption(0));
    layout->addWidget(bar, 1);
    layout->addWidget(value);
    fields()->addRow(label, row);
    fields()->addRow(helpLabel(hint, fieldArea()));
    sliders_[slider] = bar;
    sliderValues_[slider] = value;
    connect(bar, &QSlider::valueChanged, this, [this, slider](int position) { sliderMoved(slider, position); });
}

QWidget* ShadowsPage::addLightGroup()
{
    auto* group = new QGroupBox(tr("Direction of Light"), this);
    group->setObjectName(QStringLiteral("lightDirection"));
    auto* layout = new QVBoxLayout(group);
    light_ = new QButtonGroup(this);
    const QString captions[]
        = { tr("From top left"), tr("From top right"), tr("From bottom left"), tr("From bottom right") };
    for (int direction = 0; direction < 4; ++direction) {
        auto* choice = new QRadioButton(captions[direction], group);
        choice->setObjectName(QStringLiteral("light%1").arg(direction));
        light_->addButton(choice, direction);
        layout->addWidget(choice);
    }
    // Checking this button before connecting the signal means the start-up choice does not cause
    // an extra redraw.
    light_->button(lightDirection_)->setChecked(true);
    layout->addWidget(helpLabel(tr("The source of the imaginary light determines where the shadow casts."), group));
    layout->addWidget(helpLabel(tr("The light direction applies to all shadows in your design."), group));
    connect(light_, &QButtonGroup::idToggled, this, [this](int direction, bool on) {
        // idToggled fires for the button turned off too; only the one turned on counts.
        if (!on)
            return;
        lightDirection_ = direction;
        drawSample();
    });
    return group;
}

QString ShadowsPage::sliderCaption(int position)
{
    if (position == 0)
        return tr("None");
    // Position 128 gives 128 × 100 / 255 = 50.2, rounded to "50%".
    return QString::number(std::lround(position * 100.0 / kMaxPosition)) + u'%';
}

void ShadowsPage::touch()
{
    custShadowRec_t& entry = current();
    // Only the first edit of an entry switches its menu flag on; after that the user's own setting
    // stays.
    if (entry.edited)
        return;
    entry.showInMenus = 1;
    entry.edited = 1;
    // The blocker keeps the toggled handler from running for this programmatic check.
    const QSignalBlocker quiet(showInMenus_);
    showInMenus_->setChecked(true);
}

void ShadowsPage::sliderMoved(Slider slider, int position)
{
    // The caption follows the slider even while loading, when no entry is changed.
    sliderValues_[slider]->setText(sliderCaption(position));
    if (loading() || currentEntry() < 0)
        return;
    touch();
    custShadowRec_t& entry = current();
    // All three values are read again from the sliders, not only the one that moved.
    entry.elevation = sliders_[Elevation]->value();
    entry.fade = sliders_[Fade]->value();
    entry.lightness = sliders_[Lightness]->value();
    // Updates the entry's row in the list, whose picture comes from entrySample.
    refreshEntry(currentEntry());
    drawSample();
}

void ShadowsPage::showCheckCaption()
{
    // With no current entry the caption shows empty quotes.
    const QString name = currentEntry() < 0 ? QString() : current().name;
    showInMenus_->setText(tr("Show") + u' ' + u'\'' + name + u'\'' + u' ' + tr("in the shadows selection menu"));
}

void ShadowsPage::drawSample()
{
    const int entry = currentEntry();
    const custShadowRec_t none { {}, 0, 0, 0, 0, 0, 0 };
    // With no entry selected, the sample is drawn from a record whose fields are all zero.
    const custShadowRec_t& shadow = entry < 0 ? none : entries_[static_cast<std::size_t>(entry)];
    const Bitmap24 picture = renderShadowSample(
        kSampleSize, shadow.elevation, shadow.fade, shadow.lightness, lightDirection_, preferences_.screen());
    sample_->setPixmap(QPixmap::fromImage(picture.image()));
}

void ShadowsPage::save()
{
    preferences_.customShadows = entries_;
    preferences_.lightDirection = lightDirection_;
}

QString ShadowsPage::entryName(int entry) const
{
    return entries_[static_cast<std::size_t>(entry)].name;
}

QIcon ShadowsPage::entrySample(int entry) const
{
    return propertylists::shadowSample(presetOf(entries_[static_cast<std::size_t>(entry)]));
}

void ShadowsPage::loadFields(int entry)
{
    // Only the loaded entry keeps its `current` flag set.
    for (custShadowRec_t& each : entries_)
        each.current = 0;
    custShadowRec_t& shadow = entries_[static_cast<std::size_t>(entry)];
    shadow.current = 1;
    name_->setText(shadow.name);
    // Each setValue reaches sliderMoved, which updates the caption; the entry itself is left alone
    // while loading() holds.
    sliders_[Elevation]->setValue(shadow.elevation);
    sliders_[Fade]->setValue(shadow.fade);
    sliders_[Lightness]->setValue(shadow.lightness);
    showInMenus_->setChecked(shadow.showInMenus != 0);
    showCheckCaption();
    drawSample();
}

std::vector<QString> ShadowsPage::entryHints() const
{
    return { saveOrCancelHint() };
}
