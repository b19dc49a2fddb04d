/*
 * Drives the Print and Print Preview commands through Prepare Print, the page where a card sheet's
 * positions are chosen, and through the printer side behind it, with a scripted printer dialog
 * that records each call and prints to PDF files. The page keeps one character per card position,
 * 'x' for a position left out and a space for one that prints, numbered row by row. Apply copies
 * that choice back to the document window and Cancel leaves the window's own choice as it was. The
 * tests then check the printed PDFs' page size and count, and the per-printer calibration kept in
 * the preferences.
 */
#include "OutputFixture.h"

#include "canvas/widgets/DocumentWindow.h"
#include "output/widgets/QtSheetPrinter.h"
#include "panels/CardAreaSketch.h"
#include "panels/HintBox.h"
#include "panels/PrintSelection.h"

#include <QPushButton>
#include <QSignalSpy>

namespace {

using Mode = PrintSelection::Mode;

// Clicks inside the rectangle of a card position of "Prepare Print".
void clickArea(PrintSelection* page, int row, int column)
{
    // Clicks the centre of the area's rectangle in viewport coordinates, which toggles that
    // position between printing and left out.
    CardAreaSketch* sketch = page->sketch();
    QTest::mouseClick(sketch->viewport(), Qt::LeftButton, {}, sketch->areaInView(row, column).center());
}

class PrintCommand : public OutputFixture { };

TEST_F(PrintCommand, PrintsTenBusinessCardsToAPdfWithTwoLeftOut)
{
    DocumentWindow* doc = openBusinessCards();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Ctrl+P is sent to the document window, which must be active for the shortcut to reach it.
    QTest::keyClick(doc, Qt::Key_P, Qt::ControlModifier);
    PrintSelection* page = waitForPage<PrintSelection>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(window->wizardWindow()->windowTitle(), "Options");
    EXPECT_EQ(window->wizardWindow()->applyButton()->text(), "&Print");
    // Business cards are laid out as 5 rows of 2 columns, 10 positions.
    EXPECT_EQ(page->sketch()->grid(), (CardGrid { 5, 2 }));
    EXPECT_EQ(page->hints()->texts(),
        (QStringList {
            "The software will arrange your design into rows and columns. Select the areas you do or do not "
            "want "
            "to print by clicking inside the rectangles.",
            "Click here to select all areas. Then, you can quickly select the areas you do not want to "
            "print.",
            "Click here to select no areas. Then, you can quickly select the areas you want to print.",
            "The areas under the red rectangles will print. The crossed-out areas will not print. This "
            "layout is "
            "symbolic (not drawn to exact scale).",
        }));
    clickArea(page, 1, 1);
    clickArea(page, 3, 2);
    // The position index is (row - 1) x 2 + (column - 1): (1, 1) is 0 and (3, 2) is 5, so the
    // string is 'x', four spaces, 'x'.
    EXPECT_EQ(page->selection(), "x    x");

    const QString pdf = folder() + "/cards.pdf";
    // The scripted printer dialog accepts and prints to the given PDF file.
    printerDialog.queueAnswer({ true, pdf });
    QSignalSpy finished(&window->output(), &OutputCommands::printFinished);
    QTest::mouseClick(window->wizardWindow()->applyButton(), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(10000));
    // The signal's first argument is true when printing succeeded.
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_FALSE(window->wizardWindow()->isVisible());
    EXPECT_EQ(doc->printSelection(), "x    x");
    ASSERT_EQ(printerDialog.calls.size(), 1);
    EXPECT_EQ(printerDialog.calls[0].title, doc->title());
    // The printer dialog is offered the drawing's paper, A4; the PDF then measures 595.28 x 841.89
    // points.
    EXPECT_EQ(printerDialog.calls[0].pageSize.id(), QPageSize::A4) << "the drawing's paper";
    const QSizeF page1 = pdfPageSize(pdf);
    EXPECT_NEAR(page1.width(), 595.28, 1.0);
    EXPECT_NEAR(page1.height(), 841.89, 1.0);
    EXPECT_EQ(pdfPageCount(pdf), 1);

    // The next Prepare Print starts from the positions kept by the window.
    trigger("print");
    page = waitForPage<PrintSelection>();
    ASSERT_NE(page, nullptr);
    // Apply stored the choice in the window, so the next Prepare Print starts from it.
    EXPECT_EQ(page->selection(), "x    x");
}

TEST_F(PrintCommand, AllAndNoAreasLinksAndCancelKeepsTheWindowsChoice)
{
    DocumentWindow* doc = openBusinessCards();
    // The window's choice leaves out only position 2; the page starts from it.
    doc->setPrintSelection(" x");
    trigger("printPreview");
    PrintSelection* page = waitForPage<PrintSelection>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->mode(), Mode::Preview);
    EXPECT_EQ(window->wizardWindow()->applyButton()->text(), "Pre&view");
    EXPECT_EQ(page->selection(), " x");
    emit page->hints()->linkActivated(PrintSelection::kNoAreasLink);
    // "No areas" leaves out every one of the 10 positions.
    EXPECT_EQ(page->selection(), "xxxxxxxxxx");
    emit page->hints()->linkActivated(PrintSelection::kAllAreasLink);
    // "All areas" makes every position print.
    EXPECT_EQ(page->selection(), "          ");
    clickArea(page, 5, 1);
    // Row 5, column 1 is index (5 - 1) x 2 + 0 = 8; a second click on it clears it again.
    EXPECT_EQ(page->selection(), "        x ");
    clickArea(page, 5, 1);
    EXPECT_EQ(page->selection(), "          ");
    QTest::mouseClick(window->wizardWindow()->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(window->wizardWindow()->isVisible());
    // Cancel leaves the window's choice as it was and prints nothing.
    EXPECT_EQ(doc->printSelection(), " x");
    EXPECT_TRUE(printerDialog.calls.isEmpty());
}

TEST_F(PrintCommand, AFoldedGreetingCardShowsTwoAreasStackedTwiceAsWideAsHigh)
{
    openLaidOut(designtypes::kGreetingCards, units::kMillimetres, [](miry_t& m) {
        m.cardWidth = "100";
        m.cardHeight = "100";
    });
    trigger("print");
    PrintSelection* page = waitForPage<PrintSelection>();
    ASSERT_NE(page, nullptr);
    // A folded 100 x 100 mm card is shown as 2 rows in 1 column, each area twice as wide as it is
    // high.
    EXPECT_EQ(page->sketch()->grid(), (CardGrid { 2, 1 }));
    const QRect first = page->sketch()->areaRect(1, 1), second = page->sketch()->areaRect(2, 1);
    EXPECT_NEAR(first.width(), 2 * first.height(), 1);
    EXPECT_EQ(second.left(), first.left());
    // QRect::bottom() is top + height - 1, so a top 2 below it leaves one empty pixel row between
    // the areas.
    EXPECT_EQ(second.top(), first.bottom() + 2) << "one pixel apart below it";
}

TEST_F(PrintCommand, SheetsWithoutAChoicePrintAtOnceAndACancelledDialogPrintsNothing)
{
    openLaidOut(designtypes::kIllustrations, units::kInches);
    const QString pdf = folder() + "/letter.pdf";
    // The scripted dialog cancels, so nothing is printed and no file is written.
    printerDialog.queueAnswer({ false, pdf });
    trigger("print");
    EXPECT_FALSE(window->wizardWindow()->isVisible()) << "no Prepare Print for a whole sheet";
    ASSERT_EQ(printerDialog.calls.size(), 1);
    EXPECT_FALSE(QFile::exists(pdf));

    printerDialog.queueAnswer({ true, pdf, 2 });
    trigger("print");
    // Two copies printed to a file give two pages; a letter page is 8.5 x 11 inches, 612 x 792
    // points.
    EXPECT_EQ(pdfPageCount(pdf), 2) << "a copy per page in a file";
    const QSizeF letter = pdfPageSize(pdf);
    EXPECT_NEAR(letter.width(), 612, 1.0);
    EXPECT_NEAR(letter.height(), 792, 1.0);
    EXPECT_TRUE(prompt.asked.isEmpty());
}

TEST_F(PrintCommand, CalibrationIsKeptPerPrinterAndMovesTheSheet)
{
    DocumentWindow* doc = openLaidOut(designtypes::kIllustrations, units::kMillimetres);
    PrintSettings& settings = context.preferences().printing;
    PrinterDialogScripted::Answer answer { true, folder() + "/a.pdf" };
    answer.calibration = PrinterCalibration { 5.0, -3.0 };
    answer.cropMarks = true;
    printerDialog.queueAnswer(answer);
    // Builds the printer directly for an A4 sheet given in inches (210 / 25.4 by 297 / 25.4), then
    // chooses, begins, reads the setup and aborts without printing.
    QtSheetPrinter printer(printerDialog, settings, { 210 / 25.4, 297 / 25.4 }, window.get());
    ASSERT_TRUE(printer.choose(doc->title()));
    ASSERT_TRUE(printer.begin());
    const SheetPrinter::Setup setup = printer.setup();
    printer.abort();
    // The calibration and the crop marks choice from the dialog are kept, the calibration under
    // the printer's name.
    EXPECT_EQ(settings.calibrationOf("PDF file"), (PrinterCalibration { 5.0, -3.0 }));
    EXPECT_TRUE(settings.cropMarks);
    // A PDF file is drawn at 300 dpi with no unprintable border, on A4 of
    // 595 x 842 points as the print system counts it.
    EXPECT_EQ(setup.device, (DeviceGeometry { 300, 300, 0, 0, 2479, 3508 }));
    // The calibration is in millimetres: at 300 dpi, 5 mm is 59.06 pixels and -3 mm is -35.4,
    // truncated to 59 and -35; likewise 595 and 842 points give 2479 x 3508 pixels.
    EXPECT_EQ(setup.calibration, QPoint(59, -35));
    EXPECT_TRUE(setup.options.cropMarks);

    // The dialog shows the kept calibration next time; a cancel changes nothing.
    printerDialog.queueAnswer({ false });
    trigger("print");
    ASSERT_EQ(printerDialog.calls.size(), 2);
    // The second dialog is shown the calibration kept from the first.
    EXPECT_EQ(printerDialog.calls[1].shownCalibration, (PrinterCalibration { 5.0, -3.0 }));
    EXPECT_EQ(settings.calibrationOf("PDF file"), (PrinterCalibration { 5.0, -3.0 }));
}

} // namespace
