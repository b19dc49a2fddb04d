#pragma once

#include "panels/PrintSelection.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class DocumentWindow;
class EditorContext;
class PrinterDialog;
class PrintPreview;
class WizardWindow;
class QWidget;

// The File menu's Print, Print Preview and Export commands on a document
// window: a sheet of several cards goes through "Prepare Print" first, the
// window keeps the positions chosen there, and printing runs the printer
// dialog, renders the sheet at the printer's resolution and sends it.
class OutputCommands : public QObject {
    Q_OBJECT
public:
    OutputCommands(EditorContext& context, WizardWindow& host, QWidget* parentWindow);
    ~OutputCommands() override;

    // The printer dialog to use instead of the platform's (tests).
    void setPrinterDialog(PrinterDialog* dialog) { printerDialog_ = dialog; }

    // Print (printDocument) and Print Preview (previewDocument); nothing
    // happens without a window.
    void print(DocumentWindow* docWindow);
    void preview(DocumentWindow* docWindow);
    // Export: Exact renders at the screen's resolution and asks for a file;
    // Smooth opens the preview, which asks as soon as it shows.
    void exportExact(DocumentWindow* docWindow);
    void exportSmooth(DocumentWindow* docWindow);

    // Renders and prints the window's sheet with its stored positions now:
    // the printer dialog first. False when nothing was printed.
    bool printNow(DocumentWindow* docWindow);

    PrintPreview* openPreview(DocumentWindow* docWindow, bool exportWhenReady);

signals:
    // A print job ended, printed or not (tests wait for it).
    void printFinished(bool printed);

private:
    PrinterDialog& printerDialog();
    void printLater(DocumentWindow* docWindow);
    // Runs `then` on the window, after "Prepare Print" (chosen = true) when
    // its sheet has several positions, else at once.
    void afterAreaChoice(DocumentWindow* docWindow, PrintSelection::Mode mode,
        std::function<void(DocumentWindow*, bool)> then);

    EditorContext& context_;
    WizardWindow& host_;
    QWidget* parentWindow_;
    PrinterDialog* printerDialog_ = nullptr;
    std::unique_ptr<PrinterDialog> platformDialog_;
    QTimer printTimer_;
    QPointer<DocumentWindow> pendingPrint_;
};
