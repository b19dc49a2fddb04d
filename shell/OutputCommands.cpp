/*
 * Runs Print, Print Preview and both Exports on a document window. Print and preview pass through
 * afterAreaChoice, which shows "Prepare Print" only when the window's header needs an area choice
 * and stores the chosen selection on the window. A print started from that page waits on a
 * single-shot timer; otherwise it runs at once. printNow builds a QtSheetPrinter from the printer
 * dialog, printing preferences and paper size, calls printDrawing, reports failures and emits
 * printFinished. Exact export renders a bitmap unless the path is a PDF, and smooth export opens
 * the preview with exportWhenReady set.
 */
#include "shell/OutputCommands.h"

#include "base/UserPrompt.h"
#include "canvas/EditorContext.h"
#include "canvas/widgets/DocumentWindow.h"
#include "model/ItemRecord.h"
#include "output/CardGrid.h"
#include "output/SheetPdf.h"
#include "output/SheetPictures.h"
#include "output/SheetPrinter.h"
#include "output/widgets/PrinterDialogQt.h"
#include "output/widgets/QtSheetPrinter.h"
#include "panels/ExportDialog.h"
#include "panels/PrintPreview.h"
#include "panels/PrintSelection.h"
#include "shell/CommandIcons.h"

#include <QToolButton>

namespace {

// "Prepare Print" hands over to the print job after this long, so that its
// window is gone before the printer dialog shows.
constexpr int kPrintDelayMs = 100;

// The source holds the window and a pointer to its item list, so it must not outlive the window.
SheetSource sourceOf(DocumentWindow* docWindow)
{
    return { docWindow, &docWindow->items(), docWindow->title(), docWindow->printSelection() };
}

// What the user is told when a print job did not print; empty when nothing
// needs saying (printed, or cancelled by the user).
QString failureText(PrintOutcome outcome)
{
    // Any outcome not listed here, a successful print included, gives empty text and therefore no
    // prompt.
    switch (outcome) {
    case PrintOutcome::Refused:
        return OutputCommands::tr("The printer did not accept the print job.");
    case PrintOutcome::TooLarge:
        return OutputCommands::tr("The sheet is too large to print at this printer's resolution.");
    case PrintOutcome::Failed:
        return OutputCommands::tr("The print job failed.");
    default:
        return {};
    }
}

} // namespace

OutputCommands::OutputCommands(EditorContext& context, WizardWindow& host, QWidget* parentWindow)
    : QObject(parentWindow)
    , context_(context)
    , host_(host)
    , parentWindow_(parentWindow)
{
    // pendingPrint_ is a QPointer, so if the window closes during the delay the timeout finds null
    // and prints nothing.
    printTimer_.setSingleShot(true);
    printTimer_.setInterval(kPrintDelayMs);
    connect(&printTimer_, &QTimer::timeout, this, [this] {
        if (pendingPrint_)
            printNow(pendingPrint_);
    });
}

OutputCommands::~OutputCommands() = default;

PrinterDialog& OutputCommands::printerDialog()
{
    // An injected dialog always takes precedence; otherwise the platform dialog is created on
    // first use and kept for later jobs.
    if (printerDialog_)
        return *printerDialog_;
    if (!platformDialog_)
        platformDialog_ = std::make_unique<PrinterDialogQt>();
    return *platformDialog_;
}

void OutputCommands::print(DocumentWindow* docWindow)
{
    // chosen is true only when the "Prepare Print" callback fired, and only then is printing
    // delayed.
    afterAreaChoice(docWindow, PrintSelection::Mode::Print, [this](DocumentWindow* target, bool chosen) {
        // After "Prepare Print" the job waits for its window to go.
        if (chosen)
            printLater(target);
        else
            printNow(target);
    });
}

void OutputCommands::afterAreaChoice(
    DocumentWindow* docWindow, PrintSelection::Mode mode, std::function<void(DocumentWindow*, bool)> then)
{
    if (!docWindow)
        return;
    // With no area choice needed, then runs synchronously, with chosen false.
    if (!needsAreaChoice(docWindow->header())) {
        then(docWindow, false);
        return;
    }
    // The selection callback can run after the window has closed; the QPointer turns that case
    // into a silent return.
    QPointer<DocumentWindow> target = docWindow;
    showPrintSelection(host_, docWindow->header(), docWindow->printSelection(), mode,
        [target, then = std::move(then)](const QByteArray& selection) {
            if (!target)
                return;
            // The selection is stored before then runs, because printNow and the preview read it
            // back through printSelection().
            target->setPrintSelection(selection);
            then(target, true);
        });
}

void OutputCommands::printLater(DocumentWindow* docWindow)
{
    // QTimer::start restarts a running timer, so a second request within the delay replaces the
    // first window and only the last one is printed.
    pendingPrint_ = docWindow;
    printTimer_.start();
}

bool OutputCommands::printNow(DocumentWindow* docWindow)
{
    // With no window, or no header item in its list, this returns false without prompting or
    // emitting printFinished.
    const ItemRecord* header = docWindow ? findHeader(docWindow->items()) : nullptr;
    if (!header)
        return false;
    // The paper size comes from the drawing's header as measured on the current screen.
    QtSheetPrinter printer(printerDialog(), context_.preferences().printing,
        paperInches(header->header, context_.screen()), parentWindow_);
    const PrintOutcome outcome = printDrawing(
        docWindow->items(), docWindow->title(), docWindow->printSelection(), context_.screen(), printer);
    if (const QString text = failureText(outcome); !text.isEmpty())
        context_.prompt().ask(UserPrompt::Kind::Error, text, UserPrompt::Buttons::Ok);
    const bool printed = outcome == PrintOutcome::Printed;
    // Every job that reached printDrawing emits this once, whether it printed or not.
    emit printFinished(printed);
    return printed;
}

void OutputCommands::preview(DocumentWindow* docWindow)
{
    afterAreaChoice(docWindow, PrintSelection::Mode::Preview,
        [this](DocumentWindow* target, bool) { openPreview(target, false); });
}

PrintPreview* OutputCommands::openPreview(DocumentWindow* docWindow, bool exportWhenReady)
{
    if (!docWindow)
        return nullptr;
    QPointer<DocumentWindow> target = docWindow;
    // The preview's print button calls print, so "Prepare Print" can appear again before printing.
    PrintPreview* page
        = showPrintPreview(host_, context_, sourceOf(docWindow), exportWhenReady, [this, target] {
              // The window may have been closed while its preview showed.
              if (target)
                  print(target);
          });
    // showPrintPreview may return null; the icons are set only on a page it actually showed.
    if (page) {
        page->exportIcon()->setIcon(commandIcon(UpperButton::Export));
        page->printIcon()->setIcon(commandIcon(UpperButton::Print));
    }
    return page;
}

void OutputCommands::exportExact(DocumentWindow* docWindow)
{
    if (!docWindow)
        return;
    const QString path = chooseExportFile(parentWindow_, context_);
    // An empty path ends the export without writing anything.
    if (path.isEmpty())
        return;
    Bitmap24 picture;
    // For a PDF path the bitmap stays default-constructed, and writeExport works from the source
    // instead.
    if (!isPdfPath(path))
        picture = exactExportPicture(docWindow->items(), docWindow->printSelection(), context_.screen(),
            { context_.preferences().printing.cropMarks });
    writeExport(parentWindow_, context_, path, picture, sourceOf(docWindow));
}

void OutputCommands::exportSmooth(DocumentWindow* docWindow)
{
    // Smooth export ignores the returned page; the preview itself asks for the file once it is
    // ready.
    openPreview(docWindow, true);
}
