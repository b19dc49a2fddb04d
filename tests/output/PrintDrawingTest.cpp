/*
 * Tests how printDrawing sends a sheet to a SheetPrinter. sheetTiles cuts the sheet into tiles of
 * at most 512 pixels, column by column. RecordingPrinter logs the choose, begin, end and abort
 * calls and pastes every tile onto a grey page 100 pixels larger than the device bitmap, so a test
 * can read back pixels, tile positions and the call order. Cases cover tiling across a box, a
 * calibration offset and the stops for a missing header, a cancelled dialog and a sheet too large
 * to print.
 */
#include "SheetFixture.h"

#include "output/SheetPrinter.h"
#include "output/SheetTiles.h"
#include "platform/DrawSurface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace sheetfixture;

TEST(SheetTiles, ColumnByColumnAtMost512Square)
{
    struct Case {
        QSize sheet;
        std::vector<QRect> tiles;
    };
    // Tiles run down each column before moving right; the last row and column keep the remainder,
    // so 1025 pixels wide leaves a column 1 pixel wide, and a zero width gives no tiles.
    const Case cases[] = {
        { { 1024, 700 },
            { { 0, 0, 512, 512 }, { 0, 512, 512, 188 }, { 512, 0, 512, 512 }, { 512, 512, 512, 188 } } },
        { { 1025, 100 }, { { 0, 0, 512, 100 }, { 512, 0, 512, 100 }, { 1024, 0, 1, 100 } } },
        { { 512, 512 }, { { 0, 0, 512, 512 } } },
        { { 0, 300 }, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(sheetTiles(c.sheet), c.tiles) << c.sheet.width() << " x " << c.sheet.height();
}

// Records what a print job is sent and pastes the tiles onto a page.
class RecordingPrinter : public SheetPrinter {
public:
    // What choose returns, standing for the user accepting or cancelling the dialog.
    bool accept = true;
    Setup chosen;
    QStringList calls;
    QString title;
    std::vector<QRect> tiles;
    Bitmap24 page;

    bool choose(const QString& jobTitle) override
    {
        calls << "choose";
        title = jobTitle;
        return accept;
    }
    bool begin() override
    {
        calls << "begin";
        const QSize size = chosen.device.bitmapSize();
        // A page is only allocated under ten million pixels, so the too-large case below leaves it
        // empty; the extra 100 pixels and the grey fill show anything drawn beyond the sheet or
        // shifted by calibration.
        if (qint64(size.width()) * size.height() < 10000000) {
            page = Bitmap24(size.width() + 100, size.height() + 100);
            page.fill(0x808080);
        }
        return true;
    }
    Setup setup() const override { return chosen; }
    void sendTile(QPoint at, const Bitmap24& tile) override
    {
        tiles.emplace_back(at, QSize(tile.width(), tile.height()));
        // Copies each tile to the position the printer was given.
        bitBlt(page, at.x(), at.y(), tile.width(), tile.height(), tile, 0, 0);
    }
    bool end() override
    {
        calls << "end";
        return true;
    }
    void abort() override { calls << "abort"; }
};

TEST(PrintDrawing, SendsTheSheetInTilesWhereItBelongs)
{
    ItemList list;
    addPage(list, designtypes::kDigitalImages, units::kPixels, [](miry_t& m) {
        m.paperWidth = "1024";
        m.paperHeight = "600";
    });
    renderfixture::addBox(list, { 500, 100 }, { 530, 130 }, kRed);
    RecordingPrinter printer;
    printer.chosen.device = { 96, 96, 0, 0, 1024, 600 };
    ASSERT_EQ(printDrawing(list, "Banner", "", kScreen, printer), PrintOutcome::Printed);
    // A printed job calls choose, begin and end once each, in that order, and never abort.
    EXPECT_EQ(printer.calls, (QStringList { "choose", "begin", "end" }));
    EXPECT_EQ(printer.title, "Banner");
    EXPECT_EQ(printer.tiles, sheetTiles({ 1024, 600 })) << "two columns of tiles";
    // The box straddles the two tile columns and arrives whole.
    EXPECT_EQ(printer.page.pixel(505, 115), kRed);
    // 505 falls in the first tile column and 525 in the second.
    EXPECT_EQ(printer.page.pixel(525, 115), kRed);
    // 1030 is past the 1024-pixel sheet, inside the page's grey border.
    EXPECT_EQ(printer.page.pixel(1030, 115), 0x808080u) << "nothing beyond the sheet";
}

TEST(PrintDrawing, CalibrationMovesEveryTile)
{
    ItemList list;
    addPage(list, designtypes::kDigitalImages, units::kPixels, [](miry_t& m) {
        m.paperWidth = "600";
        m.paperHeight = "100";
    });
    renderfixture::addBox(list, { 0, 0 }, { 10, 10 }, kRed);
    RecordingPrinter printer;
    printer.chosen.device = { 96, 96, 0, 0, 600, 100 };
    // A calibration of 12, 7 shifts every tile by that amount.
    printer.chosen.calibration = { 12, 7 };
    ASSERT_EQ(printDrawing(list, "Shifted", "", kScreen, printer), PrintOutcome::Printed);
    ASSERT_EQ(printer.tiles.size(), 2u);
    EXPECT_EQ(printer.tiles[0].topLeft(), QPoint(12, 7));
    EXPECT_EQ(printer.tiles[1].topLeft(), QPoint(512 + 12, 7));
    // The unshifted spot stays grey; the red box appears 12 right and 7 down.
    EXPECT_EQ(printer.page.pixel(5, 3), 0x808080u);
    EXPECT_EQ(printer.page.pixel(12 + 5, 7 + 3), kRed);
}

TEST(PrintDrawing, StopsBeforeAskingOrPrintingWhatItCannot)
{
    struct Case {
        const char* name;
        bool header;
        bool accept;
        DeviceGeometry device;
        PrintOutcome outcome;
        QStringList calls;
    };
    // No header stops before the dialog; a cancelled dialog stops after choose; a sheet too large
    // calls begin and then abort. No case sends a tile.
    const Case cases[] = {
        { "no header", false, true, a4Device(), PrintOutcome::NoHeader, {} },
        { "dialog cancelled", true, false, a4Device(), PrintOutcome::Cancelled, { "choose" } },
        { "sheet too large", true, true, { 2400, 2400, 0, 0, 32000, 32000 }, PrintOutcome::TooLarge,
            { "choose", "begin", "abort" } },
    };
    for (const Case& c : cases) {
        ItemList list;
        if (c.header)
            addPage(list, designtypes::kIllustrations, units::kMillimetres);
        RecordingPrinter printer;
        printer.accept = c.accept;
        printer.chosen.device = c.device;
        EXPECT_EQ(printDrawing(list, "t", "", kScreen, printer), c.outcome) << c.name;
        EXPECT_EQ(printer.calls, c.calls) << c.name;
        EXPECT_TRUE(printer.tiles.empty()) << c.name;
    }
}

} // namespace
