// A 4000 x 3000 camera picture appearing in the picture dialog: from the
// moment the dialog is asked to open the file (its start-up wait of 100 ms
// included) until the picture is painted in its view; the same without the
// wait; and a zoom to 25 %, which decodes the file again.

#include "WidgetBenchmarks.h"
#include "PhotoPicture.h"

#include "base/UserPrompt.h"
#include "panels/PictureDialog.h"
#include "panels/PictureView.h"
#include "settings/Preferences.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSlider>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class SilentPrompt : public UserPrompt {
public:
    Answer ask(Kind, const QString&, Buttons) override { return Answer::Ok; }
};

QString photoFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(photoJpeg());
    return path;
}

const QString& photo()
{
    static const QTemporaryDir dir;
    static const QString path = photoFile(dir);
    return path;
}

struct Dialog {
    Preferences preferences { ScreenMetrics { 96, 96 } };
    SilentPrompt prompt;
    int tab = 0;
    PictureDialog dialog { preferences, prompt, ScreenMetrics { 96, 96 }, tab };
    Dialog()
    {
        dialog.resize(1000, 700);
        dialog.show();
        QApplication::processEvents();
    }
    // Opens the photo and waits until the view has painted it.
    bool openAndPaint()
    {
        dialog.openFile(photo());
        QElapsedTimer limit;
        limit.start();
        while (!dialog.picture().isOpen() && limit.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        dialog.view()->viewport()->repaint();
        return dialog.picture().isOpen();
    }
};

void OpenLargeJpegInTheDialog(benchmark::State& state)
{
    for (auto _ : state) {
        Dialog d;
        QElapsedTimer clock;
        clock.start();
        if (!d.openAndPaint())
            state.SkipWithError("the picture did not open");
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(OpenLargeJpegInTheDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The dialog's own work: reading and decoding the file at the size the view
// calls for, and painting it, without the start-up wait.
void OpenLargeJpegWithoutTheWait(benchmark::State& state)
{
    for (auto _ : state) {
        Dialog d;
        QElapsedTimer clock;
        clock.start();
        if (!d.dialog.picture().open(photo(), d.dialog.view()->space()))
            state.SkipWithError("the picture did not open");
        d.dialog.view()->setPicture(d.dialog.picture().shown().image());
        d.dialog.view()->viewport()->repaint();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(OpenLargeJpegWithoutTheWait)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void ZoomLargeJpegToAQuarter(benchmark::State& state)
{
    for (auto _ : state) {
        Dialog d;
        d.openAndPaint();
        QElapsedTimer clock;
        clock.start();
        d.dialog.zoomSlider()->setValue(25);
        d.dialog.view()->viewport()->repaint();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (d.dialog.picture().jpegDecodeScale() != 2)
            state.SkipWithError("not decoded at a quarter");
    }
}
BENCHMARK(ZoomLargeJpegToAQuarter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
