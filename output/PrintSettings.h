#pragma once

#include <QMap>
#include <QString>

// How far a printer's output must be moved to sit where the sheet says, in
// millimetres (right and down positive): label stock that a printer feeds
// a little off-centre is printed true by moving every sheet back.
struct PrinterCalibration {
    double offsetXMm = 0.0;
    double offsetYMm = 0.0;

    bool operator==(const PrinterCalibration&) const = default;
};

// What the user set up for printing, kept between runs: each printer's
// calibration by its name, and whether card sheets get crop marks.
struct PrintSettings {
    QMap<QString, PrinterCalibration> calibrations;
    bool cropMarks = false;

    // A printer never calibrated prints where the sheet says.
    PrinterCalibration calibrationOf(const QString& printer) const { return calibrations.value(printer); }
    bool operator==(const PrintSettings&) const = default;
};
