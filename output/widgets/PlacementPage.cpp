/*
 * Builds the Placement page: two millimetre offset boxes and a crop-marks box. The page keeps a
 * working copy of the settings. showPrinter files the shown offsets under the previous printer's
 * key before loading the next printer's. chosenFor folds the final values into a copy for the
 * printer finally chosen.
 */
#include "output/widgets/PlacementPage.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QDoubleSpinBox* offsetBox(QWidget* parent, const QString& name)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    // Offsets run from -50 to 50 mm in half-millimetre steps, shown to one decimal.
    box->setRange(-50.0, 50.0);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

} // namespace

PlacementPage::PlacementPage(const PrintSettings& settings, const QString& printer, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
{
    setObjectName(QStringLiteral("placementPage"));
    setWindowTitle(tr("Placement"));
    auto* layout = new QVBoxLayout(this);
    printerLabel_ = new QLabel(this);
    printerLabel_->setWordWrap(true);
    layout->addWidget(printerLabel_);
    auto* form = new QFormLayout;
    offsetX_ = offsetBox(this, QStringLiteral("offsetXBox"));
    offsetY_ = offsetBox(this, QStringLiteral("offsetYBox"));
    form->addRow(tr("Move right by:"), offsetX_);
    form->addRow(tr("Move down by:"), offsetY_);
    layout->addLayout(form);
    auto* hint = new QLabel(tr("Negative values move the print left or up. Use them when this printer "
                               "prints labels or cards off their places on the sheet."),
        this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    cropMarks_ = new QCheckBox(tr("Crop marks on card and label sheets"), this);
    cropMarks_->setObjectName(QStringLiteral("cropMarksBox"));
    cropMarks_->setChecked(settings.cropMarks);
    layout->addWidget(cropMarks_);
    layout->addStretch(1);
    // Set before showPrinter so its first call does not store the boxes' initial zeros under
    // another key.
    printer_ = printer;
    showPrinter(printer);
}

void PlacementPage::keepShownValues()
{
    // insert replaces any calibration already kept under this key.
    settings_.calibrations.insert(printer_, { offsetX_->value(), offsetY_->value() });
}

void PlacementPage::showPrinter(const QString& printer)
{
    if (printer != printer_)
        keepShownValues();
    printer_ = printer;
    printerLabel_->setText(
        tr("Where the sheet lands on %1:").arg(printer.isEmpty() ? tr("this printer") : printer));
    const PrinterCalibration c = settings_.calibrationOf(printer);
    offsetX_->setValue(c.offsetXMm);
    offsetY_->setValue(c.offsetYMm);
}

PrintSettings PlacementPage::chosenFor(const QString& printer) const
{
    PrintSettings result = settings_;
    // Stored only in the returned copy; the page's own settings stay as they were.
    result.calibrations.insert(printer, { offsetX_->value(), offsetY_->value() });
    result.cropMarks = cropMarks_->isChecked();
    return result;
}
