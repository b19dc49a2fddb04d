#include "base/ScreenMetrics.h"
#include "base/UserPrompt.h"
#include "model/DrawingFile.h"
#include "model/ItemList.h"
#include "output/FactoryPageSetup.h"
#include "output/PagePresets.h"
#include "output/PageSampleLayout.h"
#include "output/ReadPageSetup.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Whatever page setup a drawing file carries, the wizard reads it, matches
// it against the quick-select lists and lays out its sample in every unit
// without crashing or running away.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FixedAnswerPrompt prompt(UserPrompt::Answer::Yes);
    ItemList list;
    readDrawingBytes(bytes, list, ScreenMetrics {}, prompt);
    const PageSetupStart start
        = readPageSetup(findHeader(list), factoryPageSetups(2), static_cast<int>(size % 13) - 1);
    for (int type = 1; type <= designtypes::kCount; ++type) {
        pageset_t setup = pageSetupOf(start.setups, type);
        for (int units = 1; units <= 3; ++units) {
            setup.units = units;
            matchPreset(setup, type);
            layoutPageSample(type, setup, QSize(400, 330));
        }
    }
    return 0;
}
