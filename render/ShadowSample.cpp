/*
 * Builds a throwaway item list containing only a header and one solid rectangle, sets the light
 * direction and the shadow values on them, and paints the rectangle onto white paper. It uses the
 * same item painter as the drawings, at scale 1 with the origin at the bitmap's corner, so that
 * pixel coordinates equal item coordinates.
 */
#include "render/ShadowSample.h"

#include "base/ScreenMetrics.h"
#include "model/DrawingHeader.h"
#include "model/ItemKinds.h"
#include "model/ItemList.h"
#include "model/ItemRecord.h"
#include "render/ScenePainter.h"
#include "render/ShapeConstruction.h"

#include <QPoint>

#include <algorithm>

namespace {

constexpr std::uint32_t kPaper = 0xFFFFFF;
constexpr std::int32_t kBoxColour = 0x00B07030; // a mid blue, 0x00BBGGRR

// Out-of-range inputs are clamped into a byte, not wrapped: 300 becomes 255 and -5 becomes 0.
std::uint8_t byteOf(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

Bitmap24 renderShadowSample(QSize size, int elevation, int fade, int lightness, int lightDirection,
    const ScreenMetrics& screen)
{
    ItemList items;
    ItemRecord* header = createHeader(items);
    // Masking with 3 keeps any input direction within 0 to 3.
    header->header.lightDirection = byteOf(lightDirection & 3);

    // The box sits in the middle third, so that a long shadow still shows.
    const int left = size.width() / 3;
    // Example: a 90 by 60 sample puts the box from (30, 20) to (60, 40).
    const int top = size.height() / 3;
    const int right = size.width() - left;
    const int bottom = size.height() - top;
    ItemRecord* box = createItem(items, kinds::kRectangle);
    for (const QPoint p : { QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom) }) {
        PointEntry e;
        e.set(0, p.x(), p.y());
        box->pointList.push_back(e);
    }
    box->body.lineColor = kBoxColour;
    box->body.fillColor = -2; // filled with its line colour
    box->body.shapeVariant = kinds::kSolid;
    box->body.shadowElevation = byteOf(elevation);
    box->body.shadowFade = byteOf(fade);
    box->body.shadowLightness = byteOf(lightness);
    // Called after the points and line weight are set, so the box is worked out from them with
    // these screen metrics.
    shapeBox(*box, screen);
    // Puts the box above every other record in the list.
    box->body.zOrder = maxZOrder(items) + 1;

    Bitmap24 bitmap(size.width(), size.height());
    bitmap.fill(kPaper);
    renderItemToBitmap(bitmap, *box, items, screen, 0, 0, 1.0, 1.0);
    return bitmap;
}
