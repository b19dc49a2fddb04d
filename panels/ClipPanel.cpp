/*
 * Shows and edits what the selected, visible picture clips have in common. The constructor builds
 * tab 0 (three adjustment sliders) and tab 1 (frame, frame colour, shadow and surface lists), then
 * fills them once from the item list through showCommonValues, whose Common helpers keep a value
 * only while every clip agrees. Edits never touch the items: each slider, list or turn button
 * builds a ClipChange naming one field and emits changeRequested. The hint box's lines follow the
 * current tab and forward the two clip links as page requests.
 */
#include "panels/ClipPanel.h"

#include "model/ItemKinds.h"
#include "model/ItemList.h"
#include "model/ItemRecord.h"
#include "panels/HintBox.h"
#include "panels/PictureDialogIcons.h"
#include "panels/PropertyList.h"
#include "panels/PropertyLists.h"
#include "settings/Preferences.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>


using namespace propertylists;

namespace {

constexpr int kAdjustmentMin = -128;
constexpr int kAdjustmentMax = 512;
constexpr int kAdjustmentTicks = 32;

// A value the selected clips share, or none when two of them differ.
template <typename T> struct Common {
    T value {};
    bool seen = false;
    bool mixed = false;
    void take(T v)
    {
        if (seen && !(value == v))
            mixed = true;
        value = seen ? value : v;
        seen = true;
    }
    // One value all of them have.
    bool shared() const { return seen && !mixed; }
};

// Lightness is sent halved when it brightens: the slider shows it doubled
// again, so that sending the three values anew keeps the stored one.
int shownLightness(int stored)
{
    // A stored 40 shows as 80, and sentLightness turns 80 back into 40; zero and negative values
    // pass unchanged.
    return stored > 0 ? stored * 2 : stored;
}

int sentLightness(int shown)
{
    // Integer halving drops an odd shown value's half: 81 sends 40, and the slider's top of 512
    // sends 256.
    return shown > 0 ? shown / 2 : shown;
}

} // namespace

ClipPanel::ClipPanel(const Preferences& preferences, const ItemList& items, int& rememberedTab, QWidget* parent)
    : PanelFrame(Page::ClipProperties, tr("Fine-tune"), tr("Colors"), tr("Effects"), rememberedTab, parent)
    , preferences_(preferences)
{
    setObjectName(QStringLiteral("ClipPanel"));
    // Called before the other rows so the buttons exist when addTurnButtons inserts them into the
    // frame's column.
    addTurnButtons();
    saturation_ = addSlider(tr("Saturation"), QStringLiteral("saturation"));
    contrast_ = addSlider(tr("Contrast"), QStringLiteral("contrast"));
    lightness_ = addSlider(tr("Lightness"), QStringLiteral("lightness"));
    frame_ = addRow(1, tr("Frame"), QStringLiteral("frame"));
    frameColor_ = addRow(1, tr("Frame Color"), QStringLiteral("frameColor"));
    shadow_ = addRow(1, tr("Shadow"), QStringLiteral("shadow"));
    surface_ = addRow(1, tr("Frame 3-D"), QStringLiteral("frameSurface"));
    finishRows();
    // Filling happens after finishRows, with the sliders' signals blocked there, so opening the
    // page sends no change.
    showCommonValues(items);
    showHints();

    // Only the two clip links are forwarded, their text read as the page number, e.g. "510" gives
    // Page(510).
    connect(hints(), &HintBox::linkChosen, this, [this](const QString& link) {
        if (link == kNewClipLink || link == kEditClipLink)
            emit pageRequested(Page(link.toInt()));
    });
    connect(tabs(), &QTabWidget::currentChanged, this, &ClipPanel::showHints);
    // Each list sends just its own field, carrying the value stored with the chosen entry.
    connect(frame_, &PropertyList::chosen, this, [this](int index) {
        ClipChange c;
        c.field = ClipChange::Field::FrameWeight;
        c.weight = frame_->valueAt(index).toDouble();
        emit changeRequested(c);
    });
    connect(frameColor_, &PropertyList::chosen, this, [this](int index) {
        ClipChange c;
        c.field = ClipChange::Field::FrameColour;
        c.colour = frameColor_->valueAt(index).toInt();
        emit changeRequested(c);
    });
    connect(shadow_, &PropertyList::chosen, this, [this](int index) {
        ClipChange c;
        c.field = ClipChange::Field::Shadow;
        // The list stores the three shadow parts packed into one integer; unpackShadow splits them
        // for the change.
        c.shadow = unpackShadow(shadow_->valueAt(index).toInt());
        emit changeRequested(c);
    });
    connect(surface_, &PropertyList::chosen, this, [this](int index) {
        ClipChange c;
        c.field = ClipChange::Field::Surface;
        c.surface = surface_->valueAt(index).toInt();
        emit changeRequested(c);
    });
}

QSlider* ClipPanel::addSlider(const QString& label, const QString& name)
{
    auto* row = new QWidget(this);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    auto* caption = new QLabel(label, row);
    auto* slider = new QSlider(Qt::Horizontal, row);
    slider->setObjectName(name);
    // From -128 to 512 with a tick and page step of 32, twenty steps across the range.
    slider->setRange(kAdjustmentMin, kAdjustmentMax);
    slider->setTickInterval(kAdjustmentTicks);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setPageStep(kAdjustmentTicks);
    caption->setBuddy(slider);
    column->addWidget(caption);
    column->addWidget(slider);
    addWidget(0, row);
    // A drag sends once, when it ends; keys and clicks on the groove at once.
    connect(slider, &QSlider::sliderReleased, this, &ClipPanel::sendAdjustments);
    // During a drag valueChanged fires with the slider down and is skipped, so only the release
    // sends.
    connect(slider, &QSlider::valueChanged, this, [this, slider] {
        if (!slider->isSliderDown())
            sendAdjustments();
    });
    return slider;
}

void ClipPanel::addTurnButtons()
{
    auto* row = new QWidget(this);
    auto* buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(2);
    // Both rotate buttons share the tooltip "Rotate"; the object names tell them apart.
    const std::tuple<PictureButton, const char*, const char*> kinds[] = {
        { PictureButton::Mirror, "Mirror", "mirror" },
        { PictureButton::Flip, "Flip", "flip" },
        { PictureButton::RotateLeft, "Rotate", "rotateLeft" },
        { PictureButton::RotateRight, "Rotate", "rotateRight" },
    };
    for (int i = 0; i < 4; ++i) {
        const auto& [picture, hint, name] = kinds[i];
        auto* button = new QToolButton(row);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoRaise(true);
        button->setIcon(makePaintedIcon(pictureButtonIcon(picture)));
        button->setToolTip(tr(hint));
        buttons->addWidget(button);
        turnButtons_[i] = button;
        // The index picks the change: 0 mirrors, 1 flips, 2 turns by -1 and 3 by +1.
        connect(button, &QToolButton::clicked, this, [this, i] {
            ClipChange c;
            c.field = ClipChange::Field::Turn;
            c.mirror = i == 0;
            c.flip = i == 1;
            c.turn = i == 2 ? -1 : i == 3 ? 1 : 0;
            emit changeRequested(c);
        });
    }
    buttons->addStretch(1);
    // Above the title's hints, as the other item pages have them.
    if (auto* column = qobject_cast<QVBoxLayout*>(layout()))
        column->insertWidget(1, row);
}

void ClipPanel::showCommonValues(const ItemList& items)
{
    Common<int> saturation, contrast, lightness, colour, surface, shadow;
    Common<double> weight;
    for (const ItemRecord& r : items) {
        const ItemBody& b = r.body;
        // Only selected, visible clip items count; other kinds, record classes and hidden items
        // are skipped.
        if (b.kind != kinds::kClip || b.recordClass != kinds::kClassItem || !b.selected || b.hidden)
            continue;
        saturation.take(b.saturation);
        contrast.take(b.contrast);
        lightness.take(b.lightness);
        colour.take(b.lineColor);
        surface.take(b.surface);
        // Packing the three shadow parts lets one comparison decide whether the clips share a
        // shadow.
        shadow.take(packShadow({ b.shadowElevation, b.shadowFade, b.shadowLightness }));
        // A clip with its frame off counts as weight 0, so frameless and framed clips read as
        // mixed.
        weight.take(b.frameOn ? b.lineWeight : 0.0);
    }
    const std::pair<QSlider*, const Common<int>*> sliders[]
        = { { saturation_, &saturation }, { contrast_, &contrast }, { lightness_, &lightness } };
    for (const auto& [slider, common] : sliders) {
        const QSignalBlocker quiet(slider);
        const int v = common->value;
        // A mixed slider shows the first clip's value, since Common keeps it.
        slider->setValue(slider == lightness_ ? shownLightness(v) : v);
    }
    const Preferences& p = preferences_;
    // A mixed frame colour fills the frame and surface lists as for colour 0.
    const std::int32_t frameColour = colour.shared() ? colour.value : 0;
    fillFrames(*frame_, p, frameColour);
    fillColors(*frameColor_, p);
    fillShadows(*shadow_, p);
    fillFrameSurfaces(*surface_, frameColour);
    // A mixed value shows no entry.
    if (weight.shared())
        selectNumber(*frame_, weight.value);
    else
        frame_->selectNone();
    const std::pair<PropertyList*, const Common<int>*> lists[]
        = { { frameColor_, &colour }, { shadow_, &shadow }, { surface_, &surface } };
    for (const auto& [list, common] : lists) {
        if (common->shared())
            selectInt(*list, common->value);
        else
            list->selectNone();
    }
}

void ClipPanel::sendAdjustments()
{
    // All three slider values go together, whichever one moved, with lightness halved back to its
    // stored scale.
    ClipChange c;
    c.field = ClipChange::Field::Adjustments;
    c.saturation = saturation_->value();
    c.contrast = contrast_->value();
    c.lightness = sentLightness(lightness_->value());
    emit changeRequested(c);
}

void ClipPanel::showHints()
{
    std::vector<HintLine> lines {
        HintLine::linked(tr("Click on Insert new clip to add a new clip from the original picture."),
            tr("Insert new clip"), kNewClipLink),
        HintLine::linked(tr("Click on Edit this clip to change the clip boundary."), tr("Edit this clip"), kEditClipLink),
    };
    // Tab 0 adds the slider terms; any other tab adds the frame terms.
    if (tabs()->currentIndex() == 0) {
        lines.push_back(HintLine::term(tr("Change saturation to fade or intensify color."), tr("saturation")));
        lines.push_back(HintLine::term(tr("Change contrast to adjust the depth of light and dark areas."), tr("contrast")));
        lines.push_back(
            HintLine::term(tr("Change lightness to lighten or darken the colors in the clip."), tr("lightness")));
    } else {
        lines.push_back(HintLine::term(tr("Select the frame width to draw a frame around the clip."), tr("frame")));
        lines.push_back(HintLine::term(tr("Select the color of the frame to change the frame color."), tr("color")));
    }
    hints()->setLines(std::move(lines));
}
