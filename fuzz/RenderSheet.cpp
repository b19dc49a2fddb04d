#include "base/ScreenMetrics.h"
#include "base/UserPrompt.h"
#include "model/DrawingFile.h"
#include "model/ItemRecord.h"
#include "output/RenderDrawing.h"
#include "output/SheetGeometry.h"
#include "output/SheetPictures.h"
#include "platform/Bitmap24.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

// Whatever page setup a drawing file holds (counts of rows and columns in
// the millions, negative or enormous gaps and margins, folds on one row),
// laying out its sheet and copying its cards must not crash or hang. The
// device is small so that every input is quick.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FixedAnswerPrompt prompt(UserPrompt::Answer::Yes);
    ItemList list;
    const ScreenMetrics screen;
    if (!readDrawingBytes(bytes, list, screen, prompt))
        return 0;
    const DeviceGeometry printer { 24, 24, 3, 2, 200, 280 };
    renderDrawing(list, printer, "x x", screen, { true });
    if (const ItemRecord* h = findHeader(list)) {
        const QSize shown = exportSize(h->header, screen);
        if (qint64(shown.width()) * shown.height() < 400000)
            exactExportPicture(list, " x", screen);
    }
    return 0;
}
