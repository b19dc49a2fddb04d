// Export of an A4 sheet (millimetres) holding 1,000 shadowed items to a JPEG
// file: Exact renders it once at the screen's 96 dpi; Smooth renders it at
// 200 dpi and scales it down with the triangle filter, as the print preview
// shows it. The bounds: Exact under 1 s, Smooth under 3 s.

#include "fixtures/RenderFixtures.h"

#include "model/DrawingHeader.h"
#include "output/ApplyPageSetup.h"
#include "output/FactoryPageSetup.h"
#include "output/SheetExport.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace renderfixture;

// Boxes, circles, stars and text lines spread over the 794 x 1123 pixel
// canvas, each casting a soft shadow, every third one with a round surface.
void buildSheet(ItemList& items)
{
    ItemRecord* header = createHeader(items);
    const pageset_t setup = factoryPageSetup(1, units::kMillimetres);
    applyPageSetup(*header, setup, 1, 5, 5, kScreen);
    std::mt19937 random(17);
    std::uniform_int_distribution<int> x(20, 740), y(20, 1070), size(10, 45), colour(0, 0xFFFFFF);
    for (int i = 0; i < 1000; ++i) {
        const QPoint c(x(random), y(random));
        const int r = size(random);
        ItemRecord* item = nullptr;
        switch (i % 4) {
        case 0:
            item = addBox(items, c, c + QPoint(r, r), colour(random));
            break;
        case 1:
            item = addShape(items, kinds::kCircle, { c, c + QPoint(r, 0) }, colour(random), colour(random));
            break;
        case 2:
            item = addShape(items, kinds::kStar, { c, c + QPoint(r, 0), c + QPoint(r / 3, r / 4) },
                colour(random), colour(random));
            break;
        default:
            item = addText(items, u"Shadowed text", c, c + QPoint(4 * r, 0), 0, colour(random));
            break;
        }
        item->body.shadowElevation = 8;
        item->body.shadowFade = 6;
        item->body.shadowLightness = 60;
        if (i % 3 == 0)
            item->body.surface = 120;
    }
}

void exportSheetBenchmark(benchmark::State& state, ExportStyle style)
{
    ItemList items;
    buildSheet(items);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.jpg"));
    for (auto _ : state) {
        const QString failure = exportSheet(items, QStringLiteral("bench"), {}, kScreen, path, style);
        if (!failure.isNull())
            state.SkipWithError(qPrintable(failure));
    }
}

void BM_ExportExact(benchmark::State& state)
{
    exportSheetBenchmark(state, ExportStyle::Exact);
}
void BM_ExportSmooth(benchmark::State& state)
{
    exportSheetBenchmark(state, ExportStyle::Smooth);
}

BENCHMARK(BM_ExportExact)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ExportSmooth)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
