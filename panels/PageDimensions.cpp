/*
 * Builds the orientation boxes, the quick-select list, the units combo, a grid of ten label and
 * box pairs and two fold boxes, then binds them to the page setup handed in by edit. Which miry_t
 * text each box edits depends on the design type and the units. showValues takes the field from
 * boxTable, keeps it in fields_ and hides the boxes past shownBoxes. Every user change writes into
 * setup_->current(), matches the quick-select entry again and emits changed. Updates made in code
 * are wrapped in QSignalBlocker, so they never re-enter presetChosen.
 */
#include "panels/PageDimensions.h"

#include "output/PagePresets.h"
#include "output/SwapOrientation.h"
#include "panels/DesignTypeTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using namespace designtypes;

// A member pointer into miry_t lets one loop read and write the text of any box; name becomes the
// box's object name and label goes through tr.
struct BoxField {
    QString miry_t::*field;
    const char* name; // object name of the box
    const char* label;
};

using BoxTable = std::array<BoxField, PageDimensions::kBoxes>;

constexpr BoxField kPaperWidth { &miry_t::paperWidth, "paperWidthBox", "Paper width" };
constexpr BoxField kPaperHeight { &miry_t::paperHeight, "paperHeightBox", "Paper height" };
constexpr BoxField kLeft { &miry_t::leftMargin, "leftMarginBox", "Left margin" };
constexpr BoxField kTop { &miry_t::topMargin, "topMarginBox", "Top margin" };
constexpr BoxField kRight { &miry_t::rightMargin, "rightMarginBox", "Right margin" };
constexpr BoxField kBottom { &miry_t::bottomMargin, "bottomMarginBox", "Bottom margin" };
constexpr BoxField kColumns { &miry_t::columns, "columnsBox", "Columns" };
constexpr BoxField kRows { &miry_t::rows, "rowsBox", "Rows" };
constexpr BoxField kColumnGap { &miry_t::columnGap, "columnGapBox", "Column gap" };
constexpr BoxField kRowGap { &miry_t::rowGap, "rowGapBox", "Row gap" };

// The boxes in reading order: left 1, right 1, left 2, ... right 5.
const BoxTable& boxTable(int designType)
{
    // Cards and labels differ only in the titles of boxes 2 and 3, which edit the card size.
    // Brochures trade the gaps for the right and bottom margins. Sheets have no card size.
    static const BoxTable cards
        = { kPaperWidth, kPaperHeight, { &miry_t::cardWidth, "cardWidthBox", "Card width" },
              { &miry_t::cardHeight, "cardHeightBox", "Card height" }, kLeft, kTop, kColumns, kRows,
              kColumnGap, kRowGap };
    static const BoxTable labels
        = { kPaperWidth, kPaperHeight, { &miry_t::cardWidth, "cardWidthBox", "Label width" },
              { &miry_t::cardHeight, "cardHeightBox", "Label height" }, kLeft, kTop, kColumns, kRows,
              kColumnGap, kRowGap };
    static const BoxTable brochures
        = { kPaperWidth, kPaperHeight, { &miry_t::cardWidth, "cardWidthBox", "Brochure width" },
              { &miry_t::cardHeight, "cardHeightBox", "Brochure height" }, kLeft, kTop, kRight, kBottom,
              kColumns, kRows };
    static const BoxTable sheets
        = { kPaperWidth, kPaperHeight, kLeft, kTop, kRight, kBottom, kColumns, kRows, kColumnGap, kRowGap };
    if (designType == kLabels)
        return labels;
    if (designType == kBrochures)
        return brochures;
    // Labels and brochures are tested first, so they keep their own tables whatever isCardFamily
    // says of them.
    return isCardFamily(designType) ? cards : sheets;
}

// How many boxes of the table show: in Pixels only the image size, for
// Illustrations the paper and its margins.
int shownBoxes(int designType, int units)
{
    // Example: with units 1 only boxes 0 and 1 show, and showValues titles them Image width and
    // Image height.
    if (units == 1)
        return 2;
    if (designType == kIllustrations)
        return 6;
    return PageDimensions::kBoxes;
}

} // namespace

PageDimensions::PageDimensions(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pageDimensions"));
    buildControls();
}

void PageDimensions::buildControls()
{
    auto* column = new QVBoxLayout(this);
    auto* orientation = new QHBoxLayout;
    portrait_ = new QCheckBox(tr("Portrait"), this);
    portrait_->setObjectName(QStringLiteral("portraitBox"));
    landscape_ = new QCheckBox(tr("Landscape"), this);
    landscape_->setObjectName(QStringLiteral("landscapeBox"));
    orientation->addWidget(portrait_);
    orientation->addWidget(landscape_);
    orientation->addStretch(1);
    column->addLayout(orientation);
    connect(portrait_, &QCheckBox::clicked, this,
        [this](bool checked) { orientationClicked(orientations::kPortrait, checked); });
    connect(landscape_, &QCheckBox::clicked, this,
        [this](bool checked) { orientationClicked(orientations::kLandscape, checked); });

    column->addWidget(new QLabel(tr("Quick select"), this));
    quickSelect_ = new QListWidget(this);
    quickSelect_->setObjectName(QStringLiteral("quickSelect"));
    quickSelect_->setMinimumWidth(300);
    // Room for sixteen rows of text plus 8 pixels.
    quickSelect_->setFixedHeight(quickSelect_->fontMetrics().height() * kQuickSelectRows + 8);
    column->addWidget(quickSelect_);
    connect(quickSelect_, &QListWidget::currentRowChanged, this, &PageDimensions::presetChosen);

    auto* units = new QHBoxLayout;
    units->addWidget(new QLabel(tr("Measuring Units"), this));
    unitsList_ = new QComboBox(this);
    unitsList_->setObjectName(QStringLiteral("unitsList"));
    for (int u = 1; u <= 3; ++u)
        unitsList_->addItem(designtypetexts::unitsName(u));
    units->addWidget(unitsList_, 1);
    column->addLayout(units);
    // activated is emitted only for a choice made by the user, not for setCurrentIndex in
    // showValues.
    connect(unitsList_, &QComboBox::activated, this, &PageDimensions::unitsChosen);

    auto* grid = new QGridLayout;
    for (int i = 0; i < kBoxes; ++i) {
        labels_[i] = new QLabel(this);
        boxes_[i] = new QLineEdit(this);
        labels_[i]->setBuddy(boxes_[i]);
        // Example: box 5 sits in grid row 2, label in column 2 and box in column 3; even boxes go
        // left and odd ones right, in table order.
        grid->addWidget(labels_[i], i / 2, (i % 2) * 2);
        grid->addWidget(boxes_[i], i / 2, (i % 2) * 2 + 1);
        // textEdited is not emitted by setText, so filling the boxes in showValues writes nothing
        // back.
        connect(
            boxes_[i], &QLineEdit::textEdited, this, [this, i](const QString& text) { boxEdited(i, text); });
    }
    column->addLayout(grid);

    auto* folds = new QHBoxLayout;
    rowFold_ = new QCheckBox(tr("Row fold"), this);
    rowFold_->setObjectName(QStringLiteral("rowFoldBox"));
    columnFold_ = new QCheckBox(tr("Column fold"), this);
    columnFold_->setObjectName(QStringLiteral("columnFoldBox"));
    folds->addWidget(rowFold_);
    folds->addWidget(columnFold_);
    folds->addStretch(1);
    column->addLayout(folds);
    column->addStretch(1);
    connect(rowFold_, &QCheckBox::clicked, this, &PageDimensions::foldToggled);
    connect(columnFold_, &QCheckBox::clicked, this, &PageDimensions::foldToggled);
}

void PageDimensions::edit(int designType, pageset_t* setup)
{
    designType_ = designType;
    setup_ = setup;
    showSetup();
}

QLineEdit* PageDimensions::boxLabelled(const QString& label) const
{
    for (int i = 0; i < kBoxes; ++i)
        if (!boxes_[i]->isHidden() && labels_[i]->text() == label)
            return boxes_[i];
    return nullptr;
}

void PageDimensions::showSetup()
{
    // Nothing shows before edit supplies a setup.
    if (!setup_)
        return;
    showValues();
    showPresets();
}

// The orientation, units, boxes and folds, from the page setup.
void PageDimensions::showValues()
{
    const int units = setup_->units;
    const miry_t& m = setup_->current();
    {
        const QSignalBlocker blockUnits(unitsList_);
        // Units 1 to 3 map to combo indexes 0 to 2.
        unitsList_->setCurrentIndex(units - 1);
    }
    // Any orientation other than landscape checks Portrait, so exactly one box stays checked.
    portrait_->setChecked(setup_->orientation != orientations::kLandscape);
    landscape_->setChecked(setup_->orientation == orientations::kLandscape);

    const BoxTable& table = boxTable(designType_);
    const int shown = shownBoxes(designType_, units);
    for (int i = 0; i < kBoxes; ++i) {
        const BoxField& f = table[static_cast<std::size_t>(i)];
        const bool visible = i < shown && f.field;
        // Hidden boxes get no field, so boxEdited ignores them.
        fields_[i] = visible ? f.field : nullptr;
        labels_[i]->setVisible(visible);
        boxes_[i]->setVisible(visible);
        if (!visible)
            continue;
        const bool image = units == 1 && i < 2;
        labels_[i]->setText(image ? (i == 0 ? tr("Image width") : tr("Image height")) : tr(f.label));
        boxes_[i]->setObjectName(QString::fromLatin1(f.name));
        boxes_[i]->setText(m.*f.field);
    }
    // The folds show for card types and brochures, never in Pixels; their checked state is set
    // from the setup even while hidden.
    const bool folds = units != 1 && (isCardFamily(designType_) || designType_ == kBrochures);
    rowFold_->setVisible(folds);
    columnFold_->setVisible(folds);
    rowFold_->setChecked(m.rowFold != 0);
    columnFold_->setChecked(m.columnFold != 0);
}

void PageDimensions::showPresets()
{
    {
        // Blocked so that clearing and refilling the list cannot reach presetChosen and apply an
        // entry.
        const QSignalBlocker block(quickSelect_);
        quickSelect_->clear();
        quickSelect_->addItems(presetList(setup_->units, designType_));
    }
    selectMatchingPreset();
}

// After every edit the list shows the entry the values equal, or none.
void PageDimensions::selectMatchingPreset()
{
    // The match, or -1 for none, is kept in the setup as presetIndex. Row -1 leaves no current
    // row, and clearSelection also drops any highlight.
    const int match = matchPreset(*setup_, designType_);
    setup_->current().presetIndex = match;
    const QSignalBlocker block(quickSelect_);
    quickSelect_->setCurrentRow(match);
    if (match < 0)
        quickSelect_->clearSelection();
}

void PageDimensions::orientationClicked(int orientation, bool checked)
{
    if (!setup_)
        return;
    const int other
        = orientation == orientations::kPortrait ? orientations::kLandscape : orientations::kPortrait;
    // Unchecking a box picks the other orientation, so clicking a checked Portrait switches to
    // landscape; showValues then sets both boxes again.
    swapOrientation(*setup_, checked ? orientation : other);
    showValues();
    selectMatchingPreset();
    emit changed();
}

void PageDimensions::presetChosen(int row)
{
    // A refused or negative row leaves the setup and the boxes as they were.
    if (!setup_ || row < 0 || !applyPreset(*setup_, designType_, row))
        return;
    // The chosen entry stays on show even where another one reads the same.
    showValues();
    emit changed();
}

void PageDimensions::unitsChosen(int index)
{
    // Choosing the units already set does nothing. Otherwise showSetup refills the list too, since
    // presetList depends on the units.
    if (!setup_ || index + 1 == setup_->units)
        return;
    setup_->units = index + 1;
    showSetup();
    emit changed();
}

void PageDimensions::boxEdited(int box, const QString& text)
{
    if (!setup_ || !fields_[box])
        return;
    // The text is stored as typed, with no check.
    setup_->current().*fields_[box] = text;
    selectMatchingPreset();
    emit changed();
}

void PageDimensions::foldToggled()
{
    if (!setup_)
        return;
    // Both folds are written from their boxes, whichever one was clicked.
    setup_->current().rowFold = rowFold_->isChecked() ? 1 : 0;
    setup_->current().columnFold = columnFold_->isChecked() ? 1 : 0;
    selectMatchingPreset();
    emit changed();
}
