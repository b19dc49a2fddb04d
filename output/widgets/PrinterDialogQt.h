#pragma once

#include "output/widgets/PrinterDialog.h"

// The platform's printer dialog with a "Placement" page among its options:
// the calibration of the printer selected in the dialog (followed as the
// user picks another) and the crop marks.
class PrinterDialogQt : public PrinterDialog {
public:
    bool exec(QPrinter& printer, PrintSettings& settings, QWidget* parent) override;
};
