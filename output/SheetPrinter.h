#pragma once

#include "output/RenderDrawing.h"
#include "output/SheetGeometry.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

class Bitmap24;
struct ItemList;
struct ScreenMetrics;

// A printer as the print command drives it, in the order a job needs:
// the printer dialog, the job, the device's geometry, the tiles, the end.
// The platform's printing implements it; tests record what it is sent.
class SheetPrinter {
public:
    // What the printer dialog settled: the device and how to place the sheet on it.
    struct Setup {
        DeviceGeometry device;
        // Device pixels every tile is moved by: the printer's calibration,
        // for stock that it feeds off-centre.
        QPoint calibration;
        SheetOptions options;
    };

    virtual ~SheetPrinter() = default;
    // Shows the printer dialog for a job titled `title`: false when the user
    // cancels it or asks for fewer than one copy. Otherwise the copies and
    // the title are set for the job.
    virtual bool choose(const QString& title) = 0;
    // Starts the job; false when the printer refuses it.
    virtual bool begin() = 0;
    // The device chosen, read once the job has begun.
    virtual Setup setup() const = 0;
    // Sends a part of the sheet with its top left corner at `at` (device pixels).
    virtual void sendTile(QPoint at, const Bitmap24& tile) = 0;
    // Ends the job; false when it failed.
    virtual bool end() = 0;
    // Drops a job that has begun, printing nothing.
    virtual void abort() = 0;
    // How many times the job must send the sheet: once where the printer
    // makes the copies itself.
    virtual int sheets() const { return 1; }
    // Starts the next sheet of a job that sends several.
    virtual void nextSheet() { }
};

enum class PrintOutcome {
    Printed,
    NoHeader, // the drawing has nothing to lay out a sheet by: nothing was asked
    Cancelled, // the dialog was cancelled: nothing printed, nothing changed
    Refused, // the printer did not start the job
    TooLarge, // the sheet is too large to render at the printer's resolution
    Failed, // the job failed on its way
};

// Prints the drawing's sheet: dialog, job, geometry, the sheet rendered at
// the device's resolution with the positions of `selection`, sent in tiles
// of at most 512 x 512 pixels at their own place moved by the calibration,
// and the end of the job.
PrintOutcome printDrawing(const ItemList& items, const QString& title, const QByteArray& selection,
    const ScreenMetrics& screen, SheetPrinter& printer);
