/*
 * Runs the program's --export command on drawings written into a temporary folder and checks what
 * lands on disk. The fixture writes either a sheet of business cards on A4 or a 468 by 60 pixel
 * banner, each with a red box, and run always prepends --dpi 96 so pixel sizes are fixed. The
 * first test reads back each image format, a PDF page box and an icon header. The second compares
 * plain and smooth rendering. The third checks that every failure exits with status 2, names its
 * cause in the error output and leaves the folder's files as they were.
 */
#include "output/PdfPage.h"
#include "output/SheetFixture.h"
#include "support/RunProgram.h"

#include "model/DrawingFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using testpaths::ProcessResult;
using testpaths::runTavelle;
using namespace sheetfixture;

class ExportCommand : public testing::Test {
protected:
    // Ten business cards of 74 x 52 mm on A4, each with a red box.
    QString writeBusinessCards()
    {
        ItemList items;
        addPage(items, designtypes::kBusinessCards, units::kMillimetres);
        // The box is inset 10 from each edge of a 74 by 52 card, so the middle of any card is red.
        renderfixture::addBox(items, { 10, 10 }, { mm(74) - 10, mm(52) - 10 }, kRed);
        return write(items, "cards.tvle");
    }

    QString writeBanner()
    {
        ItemList items;
        addPage(items, designtypes::kDigitalImages, units::kPixels, [](miry_t& m) {
            m.paperWidth = "468";
            m.paperHeight = "60";
        });
        renderfixture::addBox(items, { 100, 10 }, { 200, 50 }, kRed);
        return write(items, "banner.tvle");
    }

    // A failed write is reported but the path is still returned, so the test goes on and fails
    // later on the unreadable file.
    QString write(ItemList& items, const char* name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QString error;
        EXPECT_TRUE(writeDrawing(path, items, &error)) << error.toStdString();
        return path;
    }

    // Every run is pinned to 96 dpi, which the image sizes below depend on.
    ProcessResult run(const QStringList& args) { return runTavelle(QStringList { "--dpi", "96" } + args); }

    // Removed with its contents when the fixture is destroyed, so each test starts from an empty
    // folder.
    QTemporaryDir dir;
};

TEST_F(ExportCommand, WritesTheSheetInTheFormatOfTheName)
{
    const QString cards = writeBusinessCards();
    struct Case {
        const char* name;
        const char* format; // for QImage, null for PDF
    };
    const Case cases[] = {
        { "sheet.jpg", "jpg" },
        { "sheet.jpeg", "jpg" },
        { "sheet.bmp", "bmp" },
        { "sheet.png", "png" },
        { "sheet.pdf", nullptr },
    };
    for (const Case& c : cases) {
        const QString out = dir.filePath(QString::fromLatin1(c.name));
        const ProcessResult result = run({ "--export", cards, out });
        ASSERT_EQ(result.status, 0) << c.name << ": " << result.err.constData();
        // A null format marks the PDF case, checked by its page box in points: 210 mm is 210 /
        // 25.4 x 72 = 595.28 and 297 mm is 841.89.
        if (!c.format) {
            const QSizeF page = pdfPageSize(out);
            EXPECT_NEAR(page.width(), 595.28, 1.0);
            EXPECT_NEAR(page.height(), 841.89, 1.0);
            continue;
        }
        const QImage image(out, c.format);
        // A4 at 96 dpi: 210 / 25.4 x 96 = 793.7, which comes to 794, and 297 mm gives 1122.5,
        // which comes to 1123.
        ASSERT_EQ(image.size(), QSize(794, 1123)) << c.name;
        // The last card, at 96 dpi: left margin 31 mm plus one card of 74 mm,
        // four rows of 52 mm below the top margin of 18 mm.
        const QColor middle = image.pixelColor(mm(31 + 74 + 37), mm(18 + 4 * 52 + 26));
        EXPECT_GT(middle.red(), 200) << c.name;
        EXPECT_LT(middle.green(), 60) << c.name;
    }
    // An icon of the sheet's own size, larger than the image readers take:
    // its size stands in the bitmap header the directory points to.
    const QString icon = dir.filePath("sheet.ico");
    ASSERT_EQ(run({ "--export", cards, icon }).status, 0);
    QFile f(icon);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_GT(bytes.size(), 40);
    // The icon file header: a zero reserved word, then type 1 for an icon.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\0\0\1\0", 4)));
    // The six-byte header is followed by the first directory entry, whose field at offset 12 holds
    // where that image's data starts.
    const quint32 at = qFromLittleEndian<quint32>(bytes.constData() + 6 + 12);
    ASSERT_LT(qsizetype(at) + 12, bytes.size());
    // Width and height sit 4 and 8 bytes into the bitmap header; an icon's stored height counts
    // the colour rows plus as many mask rows.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + at + 4), 794);
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + at + 8), 2 * 1123) << "colour and mask";
}

TEST_F(ExportCommand, ExactAndSmoothAgreeOnTheSize)
{
    const QString banner = writeBanner();
    // The banner is rendered once without and once with --smooth; both must give the page size in
    // pixels and solid red at 150, 30, inside the box from 100, 10 to 200, 50.
    for (const bool smooth : { false, true }) {
        const QString out = dir.filePath(smooth ? "smooth.png" : "exact.png");
        QStringList args { "--export", banner, out };
        if (smooth)
            args << "--smooth";
        const ProcessResult result = run(args);
        ASSERT_EQ(result.status, 0) << result.err.constData();
        const QImage image(out);
        EXPECT_EQ(image.size(), QSize(468, 60)) << (smooth ? "smooth" : "exact");
        EXPECT_EQ(image.pixelColor(150, 30), QColor(255, 0, 0));
    }
}

TEST_F(ExportCommand, FailsWithStatusTwoAndLeavesNothingBehind)
{
    const QString banner = writeBanner();
    const QString garbage = dir.filePath("garbage.tvle");
    QFile g(garbage);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    // 600 bytes of filler that do not form a drawing.
    g.write(QByteArray(600, 'x'));
    g.close();
    // An empty file named plain, so no output path inside plain/ can be created.
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // An existing output with known contents, to show that a failed run does not overwrite it.
    const QString kept = dir.filePath("kept.png");
    QFile old(kept);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    struct Case {
        const char* name;
        QStringList args;
        const char* message;
    };
    const Case cases[] = {
        { "missing drawing", { "--export", dir.filePath("missing.tvle"), kept }, "missing.tvle" },
        { "not a drawing", { "--export", garbage, kept }, "Not a valid Tavelle file" },
        { "folder is a file", { "--export", banner, dir.filePath("plain/out.png") }, "cannot write" },
        { "PDF into a file", { "--export", banner, dir.filePath("plain/out.pdf") }, "cannot write" },
        { "no output name", { "--export", banner }, "usage" },
    };
    for (const Case& c : cases) {
        const ProcessResult result = run(c.args);
        EXPECT_EQ(result.status, 2) << c.name;
        EXPECT_TRUE(result.err.contains(c.message)) << c.name << ": " << result.err.constData();
    }
    // Reopened after every case has run, so an overwrite by any of them shows here.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    // Only banner.tvle, garbage.tvle, plain and kept.png may remain; hidden files are counted too,
    // so a leftover temporary output would raise the count.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4)
        << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}

} // namespace
