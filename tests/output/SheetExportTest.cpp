/*
 * Checks exportSheet, which writes a drawing's sheet to a file, together with the exact and
 * smoothed pictures that exactExportPicture and previewPicture make. exportSheet returns a null
 * string on success and a non-empty error text on failure. Each test writes into the fixture's
 * temporary folder and inspects what was produced: image size, leading format bytes, transparency,
 * or PDF page size. It also checks that a failed export writes and replaces nothing.
 */
#include "PdfPage.h"
#include "SheetFixture.h"

#include "output/SheetExport.h"
#include "output/SheetPictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace sheetfixture;

// Each test gets a fresh QTemporaryDir, which is removed with its files when the fixture is
// destroyed; path names a file inside it.
class SheetExport : public testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(SheetExport, PicturesHaveTheSheetsSizeInBothStyles)
{
    struct Case {
        const char* name;
        int type, units;
        std::function<void(miry_t&)> edit;
        QSize size;
    };
    // Sizes are the paper at 96 dpi. A4 is 210 / 25.4 * 96 ≈ 794 by 1123, Letter is 8.5 * 96 = 816
    // by 1056, and a pixel sheet keeps its own size.
    const Case cases[] = {
        { "A4 in millimetres", designtypes::kIllustrations, units::kMillimetres, {}, { 794, 1123 } },
        { "Letter in inches", designtypes::kIllustrations, units::kInches, {}, { 816, 1056 } },
        { "business-card sheet", designtypes::kBusinessCards, units::kMillimetres, {}, { 794, 1123 } },
        { "banner in pixels", designtypes::kDigitalImages, units::kPixels,
            [](miry_t& m) {
                m.paperWidth = "468";
                m.paperHeight = "60";
            },
            { 468, 60 } },
    };
    for (const Case& c : cases) {
        ItemList list;
        addPage(list, c.type, c.units, c.edit);
        // Both styles must give the paper's size.
        for (const ExportStyle style : { ExportStyle::Exact, ExportStyle::Smooth }) {
            const char* styleName = style == ExportStyle::Exact ? "Exact" : "Smooth";
            // The same file name is reused, so each export overwrites the previous one.
            const QString out = path("sheet.png");
            ASSERT_TRUE(exportSheet(list, "t", "", kScreen, out, style).isNull())
                << c.name << ", " << styleName;
            EXPECT_EQ(QImage(out).size(), c.size) << c.name << ", " << styleName;
        }
    }
}

TEST_F(SheetExport, SmoothEdgesAreBlendedAndExactOnesAreNot)
{
    ItemList list;
    addPage(list, designtypes::kDigitalImages, units::kPixels, [](miry_t& m) {
        m.paperWidth = "100";
        m.paperHeight = "100";
    });
    // A diagonal edge: exact pixels are red or white, smoothed ones also in between.
    renderfixture::addShape(list, kinds::kTriangle, { { 10, 10 }, { 90, 20 }, { 20, 90 } }, kRed, -2);
    // Counts pixels that are neither pure red nor white, which are blended edge pixels.
    const auto shades = [](const Bitmap24& b) {
        int between = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                between += b.pixel(x, y) != kRed && b.pixel(x, y) != kWhite;
        return between;
    };
    // The exact picture must have no blended pixels; the smoothed preview must have more than 50
    // along the triangle's slanted sides.
    EXPECT_EQ(shades(exactExportPicture(list, "", kScreen)), 0);
    EXPECT_GT(shades(previewPicture(list, "", kScreen)), 50);
}

TEST_F(SheetExport, FormatFollowsTheExtension)
{
    ItemList list;
    addPage(list, designtypes::kDigitalImages, units::kPixels);
    struct Case {
        const char* name;
        QByteArray magic;
    };
    // These are the leading bytes of JPEG, BMP, ICO, PNG and PDF files. Extensions match
    // regardless of case, and a .gif name is expected to get JPEG bytes.
    const Case cases[] = {
        { "a.jpg", "\xff\xd8\xff" },
        { "a.JPEG", "\xff\xd8\xff" },
        { "a.bmp", "BM" },
        { "a.ico", QByteArray("\0\0\1\0", 4) },
        { "a.png", "\x89PNG" },
        { "a.pdf", "%PDF" },
        { "a.Pdf", "%PDF" },
        { "a.gif", "\xff\xd8\xff" },
    };
    for (const Case& c : cases) {
        const QString out = path(c.name);
        ASSERT_TRUE(exportSheet(list, "t", "", kScreen, out, ExportStyle::Exact).isNull()) << c.name;
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.name;
        // Eight bytes cover every signature listed.
        EXPECT_TRUE(f.read(8).startsWith(c.magic)) << c.name;
    }
}

TEST_F(SheetExport, IconsMakeTheWhiteOfTheSheetTransparent)
{
    ItemList list;
    addPage(list, designtypes::kDigitalImages, units::kPixels, [](miry_t& m) {
        m.paperWidth = "64";
        m.paperHeight = "48";
    });
    // The box covers 10 to 30, so (20, 20) is red while (50, 40) is sheet white.
    renderfixture::addBox(list, { 10, 10 }, { 30, 30 }, kRed);
    const QString out = path("sheet.ico");
    ASSERT_TRUE(exportSheet(list, "t", "", kScreen, out, ExportStyle::Exact).isNull());
    // Converting to ARGB32 lets qAlpha read a real alpha channel, whatever format the icon loads
    // in.
    const QImage icon = QImage(out).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(64, 48));
    EXPECT_EQ(qAlpha(icon.pixel(50, 40)), 0);
    EXPECT_EQ(icon.pixel(20, 20), qRgba(255, 0, 0, 255));
}

TEST_F(SheetExport, PdfPageIsThePaper)
{
    struct Case {
        const char* name;
        int type, units;
        std::function<void(miry_t&)> edit;
        QSizeF points;
    };
    // PDF points are 1/72 inch. A4 is 595.28 x 841.89 and Letter is 612 x 792. A 480 x 96 pixel
    // sheet at 96 pixels per inch is 5 x 1 inch, which is 360 x 72.
    const Case cases[] = {
        { "A4 business cards", designtypes::kBusinessCards, units::kMillimetres, {}, { 595.28, 841.89 } },
        { "Letter", designtypes::kIllustrations, units::kInches, {}, { 612, 792 } },
        { "A4 landscape", designtypes::kIllustrations, units::kMillimetres,
            [](miry_t& m) {
                m.paperWidth = "297";
                m.paperHeight = "210";
            },
            { 841.89, 595.28 } },
        { "96 pixels are an inch", designtypes::kDigitalImages, units::kPixels,
            [](miry_t& m) {
                m.paperWidth = "480";
                m.paperHeight = "96";
            },
            { 360, 72 } },
    };
    for (const Case& c : cases) {
        ItemList list;
        addPage(list, c.type, c.units, c.edit);
        const QString out = path("sheet.pdf");
        ASSERT_TRUE(exportSheet(list, "t", "", kScreen, out, ExportStyle::Exact).isNull()) << c.name;
        const QSizeF page = pdfPageSize(out);
        // A tolerance of one point allows for rounding of millimetre sizes.
        EXPECT_NEAR(page.width(), c.points.width(), 1.0) << c.name;
        EXPECT_NEAR(page.height(), c.points.height(), 1.0) << c.name;
        QFile pdf(out);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        // /DCTDecode is the PDF filter for JPEG data; its absence shows the sheet was not stored
        // as JPEG.
        EXPECT_FALSE(pdf.readAll().contains("/DCTDecode")) << c.name << ": the sheet is stored without loss";
    }
}

TEST_F(SheetExport, AFailedExportLeavesTheOldFileAndNoOther)
{
    ItemList list;
    addPage(list, designtypes::kDigitalImages, units::kPixels);
    // Because plain is an ordinary file, plain/a.jpg and plain/a.pdf cannot be created, and
    // neither can any path under a folder that does not exist.
    QFile plain(path("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    for (const char* name : { "plain/a.jpg", "plain/a.pdf", "missing/folder/a.png" })
        EXPECT_FALSE(exportSheet(list, "t", "", kScreen, path(name), ExportStyle::Exact).isEmpty()) << name;

    // A sheet too large to draw fails before the old file is touched.
    ItemList huge;
    addPage(huge, designtypes::kDigitalImages, units::kPixels, [](miry_t& m) {
        m.paperWidth = "30000";
        m.paperHeight = "30000";
    });
    // Each old file holds "old"; the failed export must leave that content in place.
    for (const char* name : { "old.jpg", "old.pdf" }) {
        QFile old(path(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        EXPECT_FALSE(exportSheet(huge, "t", "", kScreen, path(name), ExportStyle::Exact).isEmpty()) << name;
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old") << name;
    }
    // Only plain, old.jpg and old.pdf may exist, so the failed exports left no partial or
    // temporary files behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3)
        << QDir(dir.path()).entryList().join(' ').toStdString();

    ItemList noHeader;
    // A list with no header fails and creates no file.
    EXPECT_FALSE(exportSheet(noHeader, "t", "", kScreen, path("none.jpg"), ExportStyle::Exact).isEmpty());
    EXPECT_FALSE(QFile::exists(path("none.jpg")));
}

} // namespace
