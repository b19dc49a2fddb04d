#pragma once

#include "fixtures/RenderFixtures.h"

#include "model/DrawingHeader.h"
#include "model/ItemRecord.h"
#include "output/ApplyPageSetup.h"
#include "output/FactoryPageSetup.h"
#include "output/SheetGeometry.h"
#include "platform/Bitmap24.h"

#include <gtest/gtest.h>

#include <functional>

// Drawings laid out for a design type, on a 96 dpi screen: the type's
// factory page setup in the given units, changed by `edit` before it is applied.
namespace sheetfixture {

using renderfixture::kScreen;

inline ItemRecord* addPage(
    ItemList& list, int type, int unitsCode, const std::function<void(miry_t&)>& edit = {})
{
    ItemRecord* header = createHeader(list);
    pageset_t setup = factoryPageSetup(type, unitsCode);
    setup.units = unitsCode;
    if (edit)
        edit(setup.current());
    EXPECT_TRUE(applyPageSetup(*header, setup, type, 1, 1, kScreen));
    return header;
}

// A device at `dpi` with an A4 page and no unprintable border: at 254 dpi
// one millimetre is ten device pixels.
inline DeviceGeometry a4Device(double dpi = 254)
{
    DeviceGeometry d;
    d.dpiX = d.dpiY = dpi;
    d.pageWidth = int(210 / 25.4 * dpi + 0.5);
    d.pageHeight = int(297 / 25.4 * dpi + 0.5);
    return d;
}

// Canvas units (96 dpi screen pixels) of a length in millimetres.
inline int mm(double millimetres)
{
    return int(millimetres / 25.4 * 96 + 0.5);
}

inline constexpr std::uint32_t kRed = 0x0000FF;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;

} // namespace sheetfixture
