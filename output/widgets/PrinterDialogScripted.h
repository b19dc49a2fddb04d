#pragma once

#include "output/widgets/PrinterDialog.h"

#include <QList>
#include <QPageSize>

#include <optional>

// A printer dialog for tests: each call takes the next queued answer (an
// empty queue cancels) and records what the dialog was shown.
class PrinterDialogScripted : public PrinterDialog {
public:
    struct Answer {
        bool accept = true;
        QString pdfFile; // prints to this PDF file
        int copies = 1;
        // Typed on the options page; none leaves what the settings hold.
        std::optional<PrinterCalibration> calibration;
        std::optional<bool> cropMarks;
    };
    struct Call {
        QString title;
        QPageSize pageSize;
        PrinterCalibration shownCalibration;
    };

    bool exec(QPrinter& printer, PrintSettings& settings, QWidget* parent) override;

    void queueAnswer(const Answer& answer) { answers_.append(answer); }
    QList<Call> calls;

private:
    QList<Answer> answers_;
};
