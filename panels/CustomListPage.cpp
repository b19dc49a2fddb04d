/*
 * A page for a fixed set of kNamedEntries named entries: a left column lists each entry with its
 * name and sample icon, and the right side holds a form of fields, hidden until an entry is
 * chosen, above a hint box. A subclass adds its fields, then calls addEntryRows, and supplies the
 * names, samples, hints and loadFields. selectEntry loads an entry with loading_ set so the
 * fields' setters do not write back; bindText and bindUnits then write each edit into the current
 * entry and refresh its row.
 */
#include "panels/CustomListPage.h"

#include "panels/HintBox.h"
#include "settings/CustomListRecords.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr int kColumnWidth = 190;
constexpr QSize kSampleSize { 48, 16 };
// Shown in bold wherever an entry's hint holds it.
const QString kRemovalWords = QStringLiteral("zero to remove");

const char* const kSaveOrCancel = "When done, click on the Save button. Click on the Cancel button to close "
                                  "this window without applying any changes.";

HintLine hintLine(const QString& text)
{
    // Only entry hints pass through here; the first hint and the save hint stay plain.
    return text.contains(kRemovalWords) ? HintLine::term(text, kRemovalWords) : HintLine::plain(text);
}

} // namespace

CustomListPage::CustomListPage(const QString& firstHint, QWidget* parent)
    : QWidget(parent)
    , entryColumn_(new QListWidget(this))
    , fieldArea_(new QWidget(this))
    , fields_(new QFormLayout(fieldArea_))
    , belowFields_(new QVBoxLayout)
    , hints_(new HintBox(this))
{
    entryColumn_->setObjectName(QStringLiteral("entries"));
    entryColumn_->setIconSize(kSampleSize);
    entryColumn_->setFixedWidth(kColumnWidth);
    entryColumn_->setSelectionMode(QAbstractItemView::SingleSelection);
    fieldArea_->setObjectName(QStringLiteral("fields"));
    fieldArea_->hide();
    hints_->setObjectName(QStringLiteral("hints"));
    hints_->setMinimumWidth(260);
    // Before any entry is chosen: the subclass's first hint and the save or cancel line.
    hints_->setLines({ HintLine::plain(firstHint), HintLine::plain(saveOrCancelHint()) });

    auto* right = new QVBoxLayout;
    right->addWidget(fieldArea_);
    right->addLayout(belowFields_);
    right->addWidget(hints_);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(entryColumn_);
    layout->addLayout(right, 1);

    connect(entryColumn_, &QListWidget::currentRowChanged, this, &CustomListPage::selectEntry);
}

QString CustomListPage::saveOrCancelHint()
{
    return tr(kSaveOrCancel);
}

void CustomListPage::addEntryRows()
{
    for (int i = 0; i < kNamedEntries; ++i)
        entryColumn_->addItem(new QListWidgetItem(entrySample(i), entryName(i)));
    // One row's height per entry plus both frame edges and 2 pixels, so every row shows without
    // scrolling.
    entryColumn_->setMinimumHeight(
        entryColumn_->sizeHintForRow(0) * kNamedEntries + 2 * entryColumn_->frameWidth() + 2);
    // Room for the fields and the longer hints of an entry from the start,
    // so that clicking one does not squeeze the window.
    fieldArea_->setVisible(true);
    const std::vector<HintLine> general = hints_->lines();
    hints_->setLines(entryHintLines());
    // Invalidated so sizeHint measures the temporary fields and hints, not a cached layout.
    layout()->invalidate();
    const QSize fit = sizeHint();
    // The larger of the hint height and the height for that width, since hint text can wrap.
    setMinimumSize(fit.width(), std::max(fit.height(), heightForWidth(fit.width())));
    hints_->setLines(general);
    fieldArea_->setVisible(false);
}

void CustomListPage::selectEntry(int entry)
{
    // current_ is set before setCurrentRow, so the currentRowChanged it fires comes back here and
    // stops at this check.
    if (entry < 0 || entry >= kNamedEntries || entry == current_)
        return;
    current_ = entry;
    entryColumn_->setCurrentRow(entry);
    {
        // loading_ returns to its earlier value when the block ends.
        const QScopedValueRollback filling(loading_, true);
        loadFields(entry);
    }
    fieldArea_->show();
    hints_->setLines(entryHintLines());
}

void CustomListPage::refreshEntry(int entry)
{
    // A row out of range has no item and is skipped.
    if (QListWidgetItem* row = entryColumn_->item(entry)) {
        row->setText(entryName(entry));
        row->setIcon(entrySample(entry));
    }
}

QLineEdit* CustomListPage::addTextField(const QString& label, const QString& name)
{
    auto* field = new QLineEdit(fieldArea_);
    field->setObjectName(name);
    fields_->addRow(label, field);
    return field;
}

QComboBox* CustomListPage::addChoiceField(const QString& label, const QString& name, const QStringList& captions)
{
    auto* field = new QComboBox(fieldArea_);
    field->setObjectName(name);
    field->addItems(captions);
    fields_->addRow(label, field);
    return field;
}

QComboBox* CustomListPage::addLengthUnitsField()
{
    return addChoiceField(tr("Units"), QStringLiteral("units"), { tr("Pixels"), tr("Millimeters"), tr("Inches") });
}

void CustomListPage::bindText(QLineEdit* field, std::function<void(const QString&)> store)
{
    connect(field, &QLineEdit::textChanged, this, [this, store = std::move(store)](const QString& text) {
        // Ignored while fields load or before any entry is chosen.
        if (loading_ || current_ < 0)
            return;
        store(text.trimmed());
        refreshEntry(current_);
    });
}

void CustomListPage::bindUnits(QComboBox* field, std::function<void(int)> store)
{
    connect(field, &QComboBox::currentIndexChanged, this, [this, store = std::move(store)](int index) {
        if (loading_ || current_ < 0 || index < 0)
            return;
        // Units are stored from 1; index -1, an emptied combo, is not stored.
        store(index + 1);
        refreshEntry(current_);
    });
}

std::vector<HintLine> CustomListPage::entryHintLines() const
{
    std::vector<HintLine> lines;
    // Each of the subclass's hints gets the bold removal words if it holds them.
    for (const QString& text : entryHints())
        lines.push_back(hintLine(text));
    return lines;
}
