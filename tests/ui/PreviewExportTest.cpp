/*
 * Checks the print preview and the two export commands against a real main window, with the file,
 * printer and question dialogs replaced by scripted fixtures that record each call. Each test
 * opens a laid-out document, triggers a command by name or through a button, and reads the outcome
 * from the shown wizard page, the recorded dialog calls, the kept preferences or the files written
 * into the fixture's folder. Preview tests need the page to finish preparing its picture before
 * they look at its size, hints or icons, so they wait on prepared() first.
 */
#include "OutputFixture.h"

#include "canvas/widgets/DocumentWindow.h"
#include "panels/CardAreaSketch.h"
#include "panels/ExportDialog.h"
#include "panels/HintBox.h"
#include "panels/PrintPreview.h"
#include "panels/PrintSelection.h"
#include "shell/CommandBar.h"
#include "shell/CommandButton.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>

namespace {

class PreviewExport : public OutputFixture {
protected:
    // Returns the preview page once it has finished preparing, or null when no preview page
    // appears. A preview that is still not ready after 10 seconds fails the test but is still
    // returned.
    PrintPreview* waitForPreview()
    {
        PrintPreview* preview = waitForPage<PrintPreview>();
        if (preview) {
            EXPECT_TRUE(QTest::qWaitFor([preview] { return preview->prepared(); }, 10000));
        }
        return preview;
    }

    // An empty array stands for both an empty file and a file that could not be opened.
    static QByteArray contentsOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(PreviewExport, ALetterSheetShowsAtItsRealSizeWithScrollBars)
{
    DocumentWindow* doc = openLaidOut(designtypes::kIllustrations, units::kInches);
    trigger("printPreview");
    PrintPreview* preview = waitForPage<PrintPreview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(window->wizardWindow()->windowTitle(), doc->title());
    // Until preparation ends only the waiting hint is shown and the export icon stays hidden.
    EXPECT_EQ(preview->hints()->texts(), QStringList { "The print preview is being prepared..." });
    EXPECT_FALSE(preview->exportIcon()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([preview] { return preview->prepared(); }, 10000));
    // A letter sheet of 8.5 x 11 inches at 96 pixels per inch is 816 x 1056 pixels.
    EXPECT_EQ(preview->view()->picture().size(), QSize(816, 1056));
    EXPECT_EQ(preview->hints()->texts().size(), 4);
    EXPECT_EQ(preview->hints()->texts().first(), "The preview is scaled to fit your screen.");
    EXPECT_TRUE(preview->exportIcon()->isVisible());
    EXPECT_TRUE(preview->printIcon()->isVisible());
    // Taller than the view: the bar reaches 10 pixels past each end.
    QScrollBar* bar = preview->view()->verticalScrollBar();
    const int viewHeight = preview->view()->viewport()->height();
    ASSERT_LT(viewHeight, 1056);
    // The scroll range is the sheet height less the view height, plus 10 pixels of margin above
    // and 10 below; at the top the sheet starts 10 pixels down.
    EXPECT_EQ(bar->maximum(), 1056 - viewHeight + 20);
    EXPECT_EQ(preview->view()->sheetOrigin().y(), 10);
    bar->setValue(bar->maximum());
    // Scrolled to the end, the sheet's bottom edge sits 10 pixels above the view's bottom edge.
    EXPECT_EQ(preview->view()->sheetOrigin().y() + 1056, viewHeight - 10);
}

TEST_F(PreviewExport, CardsLeftOutInPreparePrintAreWhiteInThePreview)
{
    openBusinessCards();
    trigger("printPreview");
    PrintSelection* choice = waitForPage<PrintSelection>();
    ASSERT_NE(choice, nullptr);
    // After "no areas" every position is left out, so the single click below makes row 2, column 2
    // the only card that prints.
    emit choice->hints()->linkActivated(PrintSelection::kNoAreasLink);
    CardAreaSketch* sketch = choice->sketch();
    QTest::mouseClick(sketch->viewport(), Qt::LeftButton, {}, sketch->areaInView(2, 2).center());
    QTest::mouseClick(window->wizardWindow()->applyButton(), Qt::LeftButton);
    PrintPreview* preview = waitForPreview();
    ASSERT_NE(preview, nullptr);
    const Bitmap24& sheet = preview->picture();
    // An A4 sheet at 96 pixels per inch: 210 mm is 793.7 pixels and 297 mm is 1122.5, rounded to
    // 794 x 1123.
    ASSERT_EQ(QSize(sheet.width(), sheet.height()), QSize(794, 1123));
    using sheetfixture::mm;
    // Each point is the centre of a card: an offset, plus one card width or height per earlier
    // column or row, plus half a card.
    EXPECT_EQ(sheet.pixel(mm(31 + 74 + 37), mm(18 + 52 + 26)), sheetfixture::kRed) << "row 2, column 2";
    EXPECT_EQ(sheet.pixel(mm(31 + 37), mm(18 + 26)), sheetfixture::kWhite) << "row 1, column 1";
}

TEST_F(PreviewExport, ExactExportAsksForAFileAndRemembersFolderAndFilter)
{
    openLaidOut(designtypes::kIllustrations, units::kMillimetres);
    const QString jpeg = folder() + "/sheet.jpg";
    // The scripted answer is the chosen path and filter index 0, the first filter, which is JPEG.
    dialogs.queueAnswer(jpeg, 0);
    trigger("exportExact");
    ASSERT_EQ(dialogs.calls.size(), 1);
    const FileDialogs::Request& first = dialogs.calls[0].request;
    EXPECT_TRUE(dialogs.calls[0].save);
    EXPECT_EQ(first.title, "Export");
    EXPECT_EQ(first.defaultSuffix, "jpg");
    EXPECT_EQ(qtFilterList(first.filter),
        (QStringList { "JPEG Image Files (*.jpg *.jpeg)", "Bitmaps (*.bmp)", "PNG Images (*.png)",
            "PDF Documents (*.pdf)" }));
    EXPECT_EQ(first.filterIndex, 0);
    // An exact export writes the sheet at the same 794 x 1123 pixels that the A4 preview shows.
    EXPECT_EQ(QImage(jpeg, "jpg").size(), QSize(794, 1123));
    // The folder of the saved file is kept in the preferences for the next export.
    EXPECT_EQ(context.preferences().exportFolder, folder());

    // The bitmap filter is remembered, and an icon can be named though no filter offers it.
    dialogs.queueAnswer(folder() + "/sheet.ico", 1);
    trigger("exportExact");
    EXPECT_TRUE(contentsOf(folder() + "/sheet.ico").startsWith(QByteArray("\0\0\1\0", 4)));
    // The kept file type is 2 after filter index 1 was chosen, and the next dialog below opens at
    // index 1 again.
    EXPECT_EQ(context.preferences().exportFileType, 2);
    // An empty answer cancels the dialog; it is still recorded as the third call.
    dialogs.queueAnswer({});
    trigger("exportExact");
    ASSERT_EQ(dialogs.calls.size(), 3);
    EXPECT_EQ(dialogs.calls[2].request.filterIndex, 1);
    EXPECT_EQ(dialogs.calls[2].request.folder, folder());

    // PNG and PDF by their names.
    for (const char* name : { "/sheet.png", "/sheet.pdf" }) {
        dialogs.queueAnswer(folder() + name);
        trigger("exportExact");
    }
    EXPECT_EQ(QImage(folder() + "/sheet.png", "png").size(), QSize(794, 1123));
    // The PDF page is A4 in points: 210 mm / 25.4 x 72 is about 595.28.
    EXPECT_NEAR(pdfPageSize(folder() + "/sheet.pdf").width(), 595.28, 1.0);
}

TEST_F(PreviewExport, AnExistingFileIsReplacedOnlyAfterYes)
{
    openLaidOut(designtypes::kIllustrations, units::kMillimetres);
    const QString path = folder() + "/taken.bmp";
    QFile taken(path);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("old");
    taken.close();
    dialogs.queueAnswer(path);
    // Answering No leaves the old file untouched; the second export below answers Yes and writes a
    // bitmap over it.
    prompt.queueAnswer(UserPrompt::Answer::No);
    trigger("exportExact");
    ASSERT_EQ(prompt.asked.size(), 1);
    EXPECT_EQ(prompt.asked[0].text, "Replace the existing file?");
    EXPECT_EQ(prompt.asked[0].buttons, UserPrompt::Buttons::YesNo);
    EXPECT_EQ(contentsOf(path), "old");
    dialogs.queueAnswer(path);
    prompt.queueAnswer(UserPrompt::Answer::Yes);
    trigger("exportExact");
    EXPECT_TRUE(contentsOf(path).startsWith("BM"));
}

TEST_F(PreviewExport, AFileThatCannotBeWrittenIsReported)
{
    openLaidOut(designtypes::kIllustrations, units::kMillimetres);
    QFile plain(folder() + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The path names a folder inside an ordinary file, so the export cannot create it and an error
    // must be reported.
    dialogs.queueAnswer(folder() + "/plain/sheet.jpg");
    trigger("exportExact");
    ASSERT_EQ(prompt.asked.size(), 1);
    EXPECT_EQ(prompt.asked[0].kind, UserPrompt::Kind::Error);
    EXPECT_TRUE(prompt.asked[0].text.startsWith(exportdialog::kCannotExport))
        << prompt.asked[0].text.toStdString();
}

TEST_F(PreviewExport, SmoothExportSavesThePictureThePreviewShows)
{
    // The callback sets the paper to 468 x 60 pixels before the document is laid out.
    openLaidOut(designtypes::kDigitalImages, units::kPixels, [](miry_t& m) {
        m.paperWidth = "468";
        m.paperHeight = "60";
    });
    const QString path = folder() + "/banner.png";
    dialogs.queueAnswer(path);
    trigger("exportSmooth");
    PrintPreview* preview = waitForPreview();
    ASSERT_NE(preview, nullptr);
    // The smooth export writes its file only after the preview is ready, so the test waits up to 5
    // seconds for it to appear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }, 5000));
    const QImage saved(path);
    EXPECT_EQ(saved.size(), QSize(468, 60));
    // The saved PNG is compared in RGB32 form with the preview's picture, so both hold the same
    // pixels.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), preview->picture().image());
    EXPECT_EQ(dialogs.calls.size(), 1);

    // The export link asks again.
    const QString again = folder() + "/again.bmp";
    dialogs.queueAnswer(again);
    // The link opens the file dialog a second time and saves to the newly chosen path.
    emit preview->hints()->linkActivated(PrintPreview::kExportLink);
    EXPECT_TRUE(contentsOf(again).startsWith("BM"));
}

TEST_F(PreviewExport, ThePrintIconClosesThePreviewAndPrintsTheWindow)
{
    DocumentWindow* doc = openBusinessCards();
    doc->setPrintSelection("x");
    // Opens the preview straight away, without the Prepare Print page.
    window->output().openPreview(doc, false);
    PrintPreview* preview = waitForPreview();
    ASSERT_NE(preview, nullptr);
    // The print icon brings back Prepare Print in print mode, showing the window's kept selection
    // "x".
    QTest::mouseClick(preview->printIcon(), Qt::LeftButton);
    // A card sheet goes through Prepare Print again, starting from the window's positions.
    PrintSelection* choice = waitForPage<PrintSelection>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->mode(), PrintSelection::Mode::Print);
    EXPECT_EQ(choice->selection(), "x");
}

TEST_F(PreviewExport, TheUpperMenusExportAndPrintButtonsRunTheirCommands)
{
    CommandBar* bar = window->commandBar();
    DocumentWindow* doc = openBusinessCards();
    // Both command bar buttons are enabled while a document window is open.
    ASSERT_TRUE(bar->button(UpperButton::Export)->isEnabled());
    ASSERT_TRUE(bar->button(UpperButton::Print)->isEnabled());
    QTest::mouseClick(bar->button(UpperButton::Export), Qt::LeftButton);
    ASSERT_EQ(dialogs.calls.size(), 1);
    EXPECT_EQ(dialogs.calls[0].request.title, "Export");
    QTest::mouseClick(bar->button(UpperButton::Print), Qt::LeftButton);
    EXPECT_NE(waitForPage<PrintSelection>(), nullptr);
    window->wizardWindow()->reject();
    doc->closeWithoutQuestions();
    // Waits up to 2 seconds for the Print button to turn off after the last document closes;
    // Export must be off by then too.
    EXPECT_TRUE(QTest::qWaitFor([bar] { return !bar->button(UpperButton::Print)->isEnabled(); }, 2000));
    EXPECT_FALSE(bar->button(UpperButton::Export)->isEnabled());
}

TEST_F(PreviewExport, APreviewWhoseWindowClosedPrintsNothing)
{
    DocumentWindow* doc = openLaidOut(designtypes::kIllustrations, units::kMillimetres);
    window->output().openPreview(doc, false);
    ASSERT_NE(waitForPreview(), nullptr);
    doc->closeWithoutQuestions();
    // A short wait lets the window's closing be processed before Apply is clicked.
    QTest::qWait(50);
    QTest::mouseClick(window->wizardWindow()->applyButton(), Qt::LeftButton);
    EXPECT_FALSE(window->wizardWindow()->isVisible());
    // Apply on a preview whose document has closed only closes the wizard and never opens the
    // printer dialog.
    EXPECT_TRUE(printerDialog.calls.isEmpty());
}

} // namespace
