#pragma once

#include "output/SheetGeometry.h"
#include "output/SheetPrinter.h"

#include <QPainter>
#include <QPrinter>

class PrinterDialog;
struct PrintSettings;
class QWidget;

// A SheetPrinter on the platform's print system (CUPS printers and PDF
// files): the printer dialog through `dialog`, which also edits `settings`
// (calibrations and crop marks), a job with its title and copies, and the
// tiles drawn 1:1 in device pixels from the printable area's corner.
class QtSheetPrinter : public SheetPrinter {
public:
    // `paper` (the drawing's) is the paper the dialog starts with.
    QtSheetPrinter(PrinterDialog& dialog, PrintSettings& settings, PaperInches paper, QWidget* parent);
    ~QtSheetPrinter() override;

    bool choose(const QString& title) override;
    bool begin() override;
    Setup setup() const override;
    void sendTile(QPoint at, const Bitmap24& tile) override;
    bool end() override;
    void abort() override;
    int sheets() const override;
    void nextSheet() override;

    QPrinter& printer() { return printer_; }

private:
    PrinterDialog& dialog_;
    PrintSettings& settings_;
    QWidget* parent_;
    QPrinter printer_ { QPrinter::HighResolution };
    QPainter painter_;
};
