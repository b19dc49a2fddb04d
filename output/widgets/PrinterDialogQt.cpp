#include "output/widgets/PrinterDialogQt.h"

#include "output/widgets/PlacementPage.h"

#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>

bool PrinterDialogQt::exec(QPrinter& printer, PrintSettings& settings, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QPrintDialog::tr("Print"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
        | QAbstractPrintDialog::PrintCollateCopies);
    auto* placement = new PlacementPage(settings, printerKey(printer));
    dialog.setOptionTabs({ placement });
    // The dialog's own list of printers: the page follows the one selected,
    // where the platform's dialog has such a list.
    if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
        QObject::connect(printers, &QComboBox::currentTextChanged, placement, [placement, printers] {
            const bool toFile
                = printers->currentData().isNull() && printers->currentIndex() == printers->count() - 1;
            placement->showPrinter(toFile ? QStringLiteral("PDF file") : printers->currentText());
        });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // What the page shows is stored under the printer finally chosen.
    settings = placement->chosenFor(printerKey(printer));
    return true;
}
