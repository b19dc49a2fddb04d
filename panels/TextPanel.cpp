/*
 * Builds the text panel's rows, a weight slider and seven style buttons. On the text tool each
 * choice becomes a text default in Preferences. On a text item page each choice is run on the
 * selected lines through the ItemPageLink, and selectItemValues then re-reads what they share. The
 * weight shows in three places, the list, the slider in hundreds and the bold button, and
 * showWeight keeps them in step. Character sets depend on the family, so each family change
 * refills charSet_ and falls back to entry 0 when a set is missing. memory_ remembers each
 * family's set for the run.
 */
#include "panels/TextPanel.h"

#include "canvas/CommonValues.h"
#include "panels/CommonSelection.h"
#include "panels/HintBox.h"
#include "panels/PanelMemory.h"
#include "panels/PropertyList.h"
#include "panels/PropertyLists.h"
#include "panels/ToolSteps.h"
#include "platform/FontList.h"
#include "settings/Preferences.h"

#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QToolButton>

#include <cmath>

using namespace propertylists;

namespace {

// The bold button shows as pressed from kBoldWeight up; clicking it sets kBoldWeight or
// kNormalWeight.
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;
constexpr int kButtonPicture = 16;

// The picture of a style button: a letter in its style, or the lines of a
// justification.
QIcon stylePicture(TextPanel::StyleButton which)
{
    QPixmap pixmap(kButtonPicture, kButtonPicture);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // Buttons from Left on are justifications: four rows, alternately 12 and 8 pixels long. Centre
    // puts an 8-pixel row at x = 4 and ends it at 11; Right puts it at x = 6 and ends it at 13;
    // Left always starts at 2.
    if (which >= TextPanel::Left) {
        for (int row = 0; row < 4; ++row) {
            const int length = row % 2 ? 8 : 12;
            const int x = which == TextPanel::Left ? 2
                : which == TextPanel::Center       ? 8 - length / 2
                                                   : 14 - length;
            painter.drawLine(x, 3 + row * 3, x + length - 1, 3 + row * 3);
        }
        return pixmap;
    }
    QFont font(QStringLiteral("Serif"));
    font.setPixelSize(13);
    font.setBold(which == TextPanel::Bold);
    font.setItalic(which == TextPanel::Italic);
    font.setUnderline(which == TextPanel::Underline);
    font.setStrikeOut(which == TextPanel::StrikeOut);
    painter.setFont(font);
    // Indexed by `which`, so it covers only the four letter styles before Left.
    static const char* const letters[] = { "B", "I", "U", "S" };
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromLatin1(letters[which]));
    return pixmap;
}

} // namespace

TextPanel::TextPanel(Page page, Preferences& preferences, PanelMemory& memory, QWidget* parent)
    : TextPanel(page, preferences, memory, {}, parent)
{
}

TextPanel::TextPanel(Page page, Preferences& preferences, PanelMemory& memory, ItemPageLink link, QWidget* parent)
    : PanelFrame(page, page == Page::TextProperties ? tr("Fine-tune") : tr("Text"), tr("Font"), tr("Effects"),
        memory.textTab, parent)
    , preferences_(preferences)
    , memory_(memory)
    , link_(std::move(link))
{
    setObjectName(QStringLiteral("TextPanel"));
    color_ = addRow(0, tr("Color"), QStringLiteral("color"));
    font_ = addRow(0, tr("Name"), QStringLiteral("fontName"));
    charSet_ = addRow(0, tr("Character Set"), QStringLiteral("charSet"));
    size_ = addRow(0, tr("Size"), QStringLiteral("size"));
    weight_ = addRow(0, tr("Weight"), QStringLiteral("weight"));
    createStyleButtons();
    angle_ = addRow(0, tr("Angle"), QStringLiteral("angle"));
    surface_ = addRow(1, tr("Surface"), QStringLiteral("surface"));
    shadow_ = addRow(1, tr("Shadow"), QStringLiteral("shadow"));
    finishRows();

    // Item pages start with the not-editing hints. The typing tool marks "pointer" as a term in
    // its steps.
    if (itemPage()) {
        setEditing(false);
    } else {
        std::vector<HintLine> lines;
        for (const QString& step : toolSteps(page))
            lines.push_back(page == Page::TextTyping && step.contains(QStringLiteral("pointer"))
                    ? HintLine::term(step, QStringLiteral("pointer"))
                    : HintLine::plain(step));
        hints()->setLines(std::move(lines));
    }
    fillLists();
    if (itemPage())
        connectItemChanges();
    else
        connectToolDefaults();
}

// Swaps the item page's hints between editing and not editing; tool pages keep their tool steps.
void TextPanel::setEditing(bool editing)
{
    if (!itemPage())
        return;
    if (editing)
        hints()->setLines({ HintLine::term(tr("To end edit, click outside the textbox."), tr("end edit")),
            HintLine::term(
                tr("Or, click on the pointer button (the button with the hand picture) in the upper menu."),
                tr("pointer")) });
    else
        hints()->setLines({ HintLine::term(tr("To edit the text, double-click on it."), tr("edit")),
            HintLine::term(tr("To move the text, place the cursor on the center point, hold down the mouse key "
                              "and move the mouse"),
                tr("move")) });
}

void TextPanel::connectToolDefaults()
{
    Preferences& p = preferences_;
    connect(color_, &PropertyList::chosen, this,
        [this, &p](int index) { p.textColor = color_->valueAt(index).toInt(); });
    // For example, a family not chosen earlier in the run looks up set 0. If the refilled list
    // does not offer the looked-up set, entry 0 is selected, and the stored set is whatever the
    // list then holds.
    connect(font_, &PropertyList::chosen, this, [this, &p](int index) {
        p.textFont = font_->valueAt(index).toString();
        fillCharSets(p.textFont);
        // The family's set from earlier in this run, or "n/a".
        const auto known = memory_.charSetOfFamily.find(p.textFont.toLower());
        const int set = known == memory_.charSetOfFamily.end() ? 0 : known->second;
        if (selectInt(*charSet_, set) < 0)
            selectInt(*charSet_, 0);
        p.textCharSet = charSet_->value().toInt();
    });
    // The set is remembered under the lower-cased family name, the key the font handler looks up.
    connect(charSet_, &PropertyList::chosen, this, [this, &p](int index) {
        p.textCharSet = charSet_->valueAt(index).toInt();
        memory_.charSetOfFamily[p.textFont.toLower()] = p.textCharSet;
    });
    // The size entry is rounded to whole units; its index is kept for selectNumber.
    connect(size_, &PropertyList::chosen, this, [this, &p](int index) {
        p.textSize = int(std::lround(size_->valueAt(index).toDouble()));
        p.textSizeChoice = index;
    });
    connect(weight_, &PropertyList::chosen, this,
        [this](int index) { setWeight(weight_->valueAt(index).toInt()); });
    // Slider positions are hundreds, 1 to 9, so position 3 sets a weight of 300.
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        // Moving the slider to where the weight already is changes nothing,
        // so that a weight of 750 is not rounded away by showing it.
        if (value != int(std::lround(preferences_.textWeight / 100.0)))
            setWeight(value * 100);
    });
    // One angle is stored three ways. For example, 22.5 degrees gives textAngleTenths 225 and
    // textDirection 23. fillLists shows kAnyAngle for a negative direction.
    connect(angle_, &PropertyList::chosen, this, [this, &p](int index) {
        const double degrees = angle_->valueAt(index).toDouble();
        p.textAngleChoice = index;
        p.textAngleTenths = int(std::lround(degrees * 10));
        p.textDirection = int(std::lround(degrees));
    });
    connect(surface_, &PropertyList::chosen, this,
        [this, &p](int index) { p.textSurface = surface_->valueAt(index).toInt(); });
    connect(shadow_, &PropertyList::chosen, this,
        [this, &p](int index) { p.textShadow = unpackShadow(shadow_->valueAt(index).toInt()); });
    // On a checkable button, clicked comes after the toggle, so the handlers read the new checked
    // state.
    for (int i = 0; i < kStyleButtons; ++i)
        connect(buttons_[std::size_t(i)], &QToolButton::clicked, this, [this, i] { styleClicked(StyleButton(i)); });
}

// Every change goes to the selected text lines; the controls then show what
// the lines share.
void TextPanel::connectItemChanges()
{
    const auto after = [this] { selectItemValues(); };
    link_.connectList(this, color_, entryChange(apply::setTextColor), after);
    link_.connectList(this, font_, entryChange(apply::setFontName), after);
    link_.connectList(this, charSet_, entryChange(apply::setCharSet), after);
    // Size entries are doubles, so they are rounded before setFontSize.
    link_.connectList(
        this, size_, [](const QVariant& v) { return entryChange(apply::setFontSize)(int(std::lround(v.toDouble()))); },
        after);
    link_.connectList(this, weight_, entryChange(apply::setFontWeight), after);
    link_.connectList(this, angle_, entryChange(apply::setTextAngle), after);
    link_.connectList(this, surface_, entryChange(apply::setSurface), after);
    link_.connectList(this, shadow_, shadowChange(apply::setTextShadow), after);
    // A negative common weight never matches, so moving the slider then always applies a weight to
    // every line.
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        const int weight = link_.common().fontWeight;
        if (weight >= 0 && value == int(std::lround(weight / 100.0)))
            return;
        link_.run(entryChange(apply::setFontWeight)(value * 100));
        selectItemValues();
    });
    for (int i = 0; i < kStyleButtons; ++i)
        connect(
            buttons_[std::size_t(i)], &QToolButton::clicked, this, [this, i] { itemStyleClicked(StyleButton(i)); });
}

// The grid holds the "Custom" label in row 0, the slider in row 1, the letter styles in row 2 and
// the justifications in row 3.
void TextPanel::createStyleButtons()
{
    auto* holder = new QWidget(this);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    auto* customLabel = new QLabel(tr("Custom"), holder);
    slider_ = new QSlider(Qt::Horizontal, holder);
    slider_->setObjectName(QStringLiteral("weightSlider"));
    slider_->setRange(1, 9);
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    customLabel->setBuddy(slider_);
    grid->addWidget(customLabel, 0, 0, 1, 4);
    grid->addWidget(slider_, 1, 0, 1, 4);

    // The bold button's hint says what a click gives back: normal weight.
    static const char* const hints[] = { "Normal", "Italic", "Underline", "Strikeout", "Left Justified",
        "Center Justified", "Right Justified" };
    // Both tables follow the StyleButton order and must hold kStyleButtons names.
    static const char* const names[]
        = { "bold", "italic", "underline", "strikeOut", "justifyLeft", "justifyCenter", "justifyRight" };
    for (int i = 0; i < kStyleButtons; ++i) {
        auto* button = new QToolButton(holder);
        const auto which = StyleButton(i);
        button->setObjectName(QString::fromLatin1(names[i]));
        button->setIcon(stylePicture(which));
        button->setIconSize({ kButtonPicture, kButtonPicture });
        button->setToolTip(tr(hints[i]));
        button->setCheckable(true);
        button->setAutoRaise(true);
        buttons_[std::size_t(i)] = button;
        // Letter styles take columns 0 to 3 of row 2; justifications start again at column 0 in
        // row 3.
        grid->addWidget(button, i < Left ? 2 : 3, i < Left ? i : i - Left);
    }
    addWidget(0, holder);
}

void TextPanel::fillLists()
{
    const Preferences& p = preferences_;
    fillColors(*color_, p);
    fillFontNames(*font_, scalableFontFamilies());
    fillFontSizes(*size_, p);
    fillFontWeights(*weight_);
    fillDirections(*angle_, p.customTextAngles, CustomList::TextAngles);
    fillSurfaces(*surface_);
    fillShadows(*shadow_, p);
    if (itemPage()) {
        selectItemValues();
        return;
    }
    selectInt(*color_, p.textColor);
    // selectFont fills the character-set list, so it must come before the set is selected.
    selectFont(p.textFont);
    if (selectInt(*charSet_, p.textCharSet) < 0)
        selectInt(*charSet_, 0);
    selectNumber(*size_, p.textSize, p.textSizeChoice);
    selectNumber(*angle_, p.textDirection < 0 ? kAnyAngle : p.textAngleTenths / 10.0, p.textAngleChoice);
    selectInt(*surface_, p.textSurface);
    selectInt(*shadow_, packShadow(p.textShadow));
    showWeight(p.textWeight);
    showToolStyle();
}

// Selects the family in the font list and offers its character sets. A name
// no installed family has (the "Arial" of new settings) shows the family the
// text is drawn in instead; the stored name stays as it is.
void TextPanel::selectFont(const QString& family)
{
    for (const QString& name : { family, QFontInfo(QFont(family)).family() })
        if (font_->select(
                [&name](const QVariant& v) { return v.toString().compare(name, Qt::CaseInsensitive) == 0; })
            >= 0)
            break;
    fillCharSets(family);
}

// What the selected text lines share. The character set list is the one of
// their common family (none while they have several): "n/a" shows for a set
// the family does not offer.
void TextPanel::selectItemValues()
{
    const CommonValues c = link_.common();
    selectCommonInt(*color_, c.textColor, mixed::kColor);
    // An empty common name means the lines use several families, so no family is selected and no
    // sets are offered.
    if (c.fontName.isEmpty()) {
        font_->selectNone();
        charSet_->clearEntries();
    } else {
        selectFont(c.fontName);
    }
    if (c.charSet == mixed::kInteger)
        charSet_->selectNone();
    else if (selectInt(*charSet_, c.charSet) < 0)
        selectInt(*charSet_, 0);
    selectCommonNumber(*size_, c.fontSize == mixed::kInteger ? mixed::kWeight : double(c.fontSize));
    selectCommonNumber(*angle_,
        c.presetTextAngle == mixed::kPresetAngle ? mixed::kDirection : double(c.presetTextAngle), mixed::kDirection);
    selectCommonInt(*surface_, c.surface);
    selectCommonShadow(*shadow_, c);
    showWeight(c.fontWeight);
    showStyle(c.italic, c.underline, c.strikeOut, c.justification);
}

void TextPanel::fillCharSets(const QString& family)
{
    // Cleared first, so the list holds only this family's sets.
    charSet_->clearEntries();
    propertylists::fillCharSets(*charSet_, family);
}

// Stores the tool's weight and shows it; item pages send weights through the link instead.
void TextPanel::setWeight(int weight)
{
    preferences_.textWeight = weight;
    showWeight(weight);
}

// The weight list, the slider and the bold button follow the weight; a
// weight the selected lines do not share shows no entry and no bold.
void TextPanel::showWeight(int weight)
{
    selectCommonInt(*weight_, weight);
    // Mixed weights clear the bold button and leave the slider where it was.
    if (weight == mixed::kInteger) {
        buttons_[Bold]->setChecked(false);
        return;
    }
    // Blocks the slider's signals, so showing a weight does not run the valueChanged handlers and
    // write back a rounded weight. For example, 600 puts the slider at 6 with bold off; 700 puts
    // it at 7 with bold on.
    const QSignalBlocker quiet(slider_);
    slider_->setValue(int(std::lround(weight / 100.0)));
    buttons_[Bold]->setChecked(weight >= kBoldWeight);
}

void TextPanel::showStyle(int italic, int underline, int strikeOut, int justification)
{
    buttons_[Italic]->setChecked(italic > 0);
    buttons_[Underline]->setChecked(underline > 0);
    buttons_[StrikeOut]->setChecked(strikeOut > 0);
    // Justification 1 to 3 checks Left, Center or Right, so 2 checks Center; any other value
    // checks none.
    for (int j = Left; j <= Right; ++j)
        buttons_[std::size_t(j)]->setChecked(justification == j - Left + 1);
}

void TextPanel::showToolStyle()
{
    const TextOptions& style = preferences_.textStyle;
    showStyle(style.italic, style.underline, style.strikeOut, style.justification);
}

// A bold click returns after setWeight, which already updates the bold button. For a
// justification, showToolStyle checks the stored one again, so clicking a pressed justification
// button leaves it pressed.
void TextPanel::styleClicked(StyleButton which)
{
    TextOptions& style = preferences_.textStyle;
    const bool pressed = buttons_[which]->isChecked();
    switch (which) {
    case Bold:
        setWeight(pressed ? kBoldWeight : kNormalWeight);
        return;
    case Italic:
        style.italic = pressed;
        break;
    case Underline:
        style.underline = pressed;
        break;
    case StrikeOut:
        style.strikeOut = pressed;
        break;
    default:
        style.justification = std::uint8_t(which - Left + 1);
        break;
    }
    showToolStyle();
}

void TextPanel::itemStyleClicked(StyleButton which)
{
    const int pressed = buttons_[which]->isChecked() ? 1 : 0;
    using apply::FontStyle;
    if (which == Bold) {
        link_.run(entryChange(apply::setFontWeight)(pressed ? kBoldWeight : kNormalWeight));
    } else {
        const FontStyle style = which == Italic ? FontStyle::Italic
            : which == Underline               ? FontStyle::Underline
            : which == StrikeOut               ? FontStyle::StrikeOut
                                               : FontStyle::Justification;
        // A justification's value comes from the button's place, not its checked state.
        // selectItemValues then shows what the lines now share.
        const int value = style == FontStyle::Justification ? which - Left + 1 : pressed;
        link_.run([style, value](ApplyContext& context) { return apply::setFontStyle(context, style, value); });
    }
    selectItemValues();
}
