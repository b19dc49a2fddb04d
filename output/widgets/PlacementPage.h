#pragma once

#include "output/PrintSettings.h"

#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;

// The printer dialog's options page for where the sheet lands: how far to
// move it on the selected printer, and crop marks on card sheets.
class PlacementPage : public QWidget {
    Q_OBJECT
public:
    PlacementPage(const PrintSettings& settings, const QString& printer, QWidget* parent = nullptr);

    // Shows the calibration kept for `printer`, keeping the values typed
    // for the printer shown before.
    void showPrinter(const QString& printer);
    // The settings with the values on show stored under `printer`, the
    // printer the user finally chose.
    PrintSettings chosenFor(const QString& printer) const;

    QDoubleSpinBox* offsetXBox() const { return offsetX_; }
    QDoubleSpinBox* offsetYBox() const { return offsetY_; }
    QCheckBox* cropMarksBox() const { return cropMarks_; }

private:
    void keepShownValues();

    PrintSettings settings_;
    QString printer_;
    QLabel* printerLabel_ = nullptr;
    QDoubleSpinBox* offsetX_ = nullptr;
    QDoubleSpinBox* offsetY_ = nullptr;
    QCheckBox* cropMarks_ = nullptr;
};
