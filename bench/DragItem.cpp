// Dragging one item across the 10,000-item drawing of the editor benchmarks
// in a real document window: a circle taken by its centre handle follows a
// recorded mouse path of 240 moves (four seconds of a hand moving the mouse
// at 60 moves a second). Each move is timed up to the window having painted
// what it changed, as the person waits for it; the target is every move under 16 ms.
// Reports the slowest, the mean and the 95th percentile move, in wall-clock
// time and in the processor time of the editor's thread (which a machine
// busy with other work does not inflate).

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

#include <ctime>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <string>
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

double threadMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void report(benchmark::State& state, std::vector<double> ms, const char* prefix)
{
    std::sort(ms.begin(), ms.end());
    if (ms.empty())
        return;
    const std::string p(prefix);
    state.counters[p + "MeanMs"] = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
    state.counters[p + "P95Ms"] = ms[ms.size() * 95 / 100];
    state.counters[p + "MaxMs"] = ms.back();
    state.counters[p + "Over16ms"] = double(ms.end() - std::upper_bound(ms.begin(), ms.end(), 16.0));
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
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        selectOnly(window.items(), circle);
        send(canvas, QEvent::MouseButtonPress, down);
        double total = 0;
        for (const QPoint& offset : moves) {
            QElapsedTimer clock;
            clock.start();
            const double cpuStart = threadMs();
            send(canvas, QEvent::MouseMove, down + offset);
            // The window paints what the move changed, as it would for a person.
            QApplication::processEvents();
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            cpu.push_back(threadMs() - cpuStart);
            wall.push_back(ms);
            total += ms;
        }
        send(canvas, QEvent::MouseButtonRelease, down + moves.back());
        state.SetIterationTime(total / 1000);
        state.PauseTiming();
        window.undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["moves"] = double(wall.size());
    report(state, wall, "wall");
    report(state, cpu, "cpu");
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
