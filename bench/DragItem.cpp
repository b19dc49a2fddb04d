// Dragging one item across the 10,000-item drawing of the editor benchmarks
// in a real document window: a circle taken by its centre handle follows a
// recorded mouse path of 240 moves (four seconds of a hand moving the mouse
// at 60 moves a second). Each move is timed up to the canvas widget painted
// again, as the person waits for it; the target is every move under 16 ms.
// Reports the slowest, the mean and the 95th percentile move.

#include "fixtures/RenderFixtures.h"

#include "canvas/EditorContext.h"
#include "canvas/widgets/CanvasImage.h"
#include "canvas/widgets/DocumentWindow.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "platform/FileDialogsScripted.h"
#include "platform/MessageBoxScript.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace {

constexpr int kMoves = 240;

// The recorded path, as offsets from the press: a sweep right and down that
// speeds up and slows down again, with the small sideways wobble of a hand.
std::vector<QPoint> recordedPath()
{
    std::vector<QPoint> path;
    for (int i = 1; i <= kMoves; ++i) {
        const double t = double(i) / kMoves;
        const double eased = (1 - std::cos(std::numbers::pi * t)) / 2;
        const double wobble = 6 * std::sin(t * 9 * std::numbers::pi);
        path.emplace_back(int(std::lround(560 * eased + wobble)), int(std::lround(380 * eased - wobble)));
    }
    return path;
}

// The first circle whose centre lies in the upper left of the view, clear of
// the canvas edges, so that the whole path stays in sight.
ItemRecord* circleToDrag(ItemList& items)
{
    for (ItemRecord& r : items)
        if (r.body.kind == kinds::kCircle && r.pointList.size() >= 2) {
            const QPoint c(r.pointList[0].x(0), r.pointList[0].y(0));
            if (c.x() > 150 && c.x() < 250 && c.y() > 150 && c.y() < 250)
                return &r;
        }
    return nullptr;
}

void send(QWidget* canvas, QEvent::Type type, QPoint at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
}

void BM_DragItemAcrossLargeDrawing(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.tvle");
    if (!renderfixture::writeLargeDrawing(path)) {
        state.SkipWithError("cannot write the drawing");
        return;
    }
    MessageBoxScript prompt;
    FileDialogsScripted dialogs;
    EditorContext context(renderfixture::kScreen, { &prompt, &dialogs });
    DocumentWindow window(context);
    window.resize(1000, 800);
    window.show();
    window.initDocument(1, path);
    // The effects pass after loading runs between events; it is not the drag's.
    QElapsedTimer wait;
    wait.start();
    while (window.effectsPending() && wait.elapsed() < 120000)
        QApplication::processEvents();
    ItemRecord* circle = circleToDrag(window.items());
    if (!circle) {
        state.SkipWithError("no circle to drag");
        return;
    }
    const QPoint centre(circle->pointList[0].x(0), circle->pointList[0].y(0));
    const QPoint down(window.docToScreen(centre.x(), window.tileX()), window.docToScreen(centre.y(), window.tileY()));
    QWidget* canvas = window.canvasImage();
    const std::vector<QPoint> moves = recordedPath();
    std::vector<double> all;
    for (auto _ : state) {
        selectOnly(window.items(), circle);
        send(canvas, QEvent::MouseButtonPress, down);
        double total = 0;
        for (const QPoint& offset : moves) {
            QElapsedTimer clock;
            clock.start();
            send(canvas, QEvent::MouseMove, down + offset);
            canvas->repaint();
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            all.push_back(ms);
            total += ms;
        }
        send(canvas, QEvent::MouseButtonRelease, down + moves.back());
        state.SetIterationTime(total / 1000);
        state.PauseTiming();
        window.undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    std::sort(all.begin(), all.end());
    if (all.empty())
        return;
    state.counters["moves"] = double(all.size());
    state.counters["meanMs"] = std::accumulate(all.begin(), all.end(), 0.0) / double(all.size());
    state.counters["p95Ms"] = all[all.size() * 95 / 100];
    state.counters["maxMs"] = all.back();
    state.counters["over16ms"] = double(all.end() - std::upper_bound(all.begin(), all.end(), 16.0));
}
BENCHMARK(BM_DragItemAcrossLargeDrawing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
