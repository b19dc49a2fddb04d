/*
 * Sizes the page bitmaps of a drawing's sheet for preview and export. Pixel drawings take the
 * paper size as pixels at screen resolution. Millimetre and inch drawings are converted at
 * kPreviewDpi for the preview, and through paperInches at the screen's dpi for export. previewSide
 * and exportSide round each side with roundEven and clamp it to kMaxPageSide.
 */
#include "output/SheetGeometry.h"

#include "base/Rounding.h"
#include "base/ScreenMetrics.h"
#include "model/DrawingHeader.h"
#include "model/ItemBody.h"
#include "output/CardGrid.h"
#include "output/PageSetup.h"
#include "output/SheetUnits.h"

#include <algorithm>

namespace {

int previewSide(double pixels)
{
    // At least 10 pixels a side for the preview, against 1 for export.
    return std::clamp(roundEven(pixels), 10, kMaxPageSide);
}

int exportSide(double pixels)
{
    return std::clamp(roundEven(pixels), 1, kMaxPageSide);
}

// A whole page at 200 dpi for paper the preview cannot use.
DeviceGeometry fallbackPage(const HeaderBody& header, double widthInches, double heightInches)
{
    DeviceGeometry g;
    g.pageWidth = roundEven(widthInches * kPreviewDpi);
    g.pageHeight = roundEven(heightInches * kPreviewDpi);
    // Both fallback sizes are portrait, so landscape swaps the sides.
    if (header.orientation == orientations::kLandscape)
        std::swap(g.pageWidth, g.pageHeight);
    return g;
}

} // namespace

DeviceGeometry previewGeometry(const HeaderBody* header, const ScreenMetrics& screen)
{
    DeviceGeometry g;
    if (!header)
        return g;
    const HeaderBody& h = *header;
    switch (h.units) {
    case units::kPixels:
        g.dpiX = screen.dpiX;
        g.dpiY = screen.dpiY;
        g.pageWidth = previewSide(h.paperWidth);
        g.pageHeight = previewSide(h.paperHeight);
        return g;
    case units::kMillimetres:
        // Millimetres to inches, then to preview pixels: 210 mm is 8.27 inches.
        g.pageWidth = previewSide(h.paperWidth / 25.4 * kPreviewDpi);
        g.pageHeight = previewSide(h.paperHeight / 25.4 * kPreviewDpi);
        return g;
    case units::kInches:
        // x == x fails only for NaN, so NaN paper or paper under 2 inches falls back to a letter
        // page.
        if (h.paperWidth < 2 || h.paperHeight < 2 || !(h.paperWidth == h.paperWidth)
            || !(h.paperHeight == h.paperHeight))
            return fallbackPage(h, 8.5, 11.0);
        g.pageWidth = previewSide(h.paperWidth * kPreviewDpi);
        g.pageHeight = previewSide(h.paperHeight * kPreviewDpi);
        return g;
    default:
        // An unknown units code gets an A4 page.
        return fallbackPage(h, 210 / 25.4, 297 / 25.4);
    }
}

DeviceGeometry previewRenderGeometry(const HeaderBody* header, const ScreenMetrics& screen)
{
    DeviceGeometry g = previewGeometry(header, screen);
    // Pixel drawings are rendered at twice the dpi and size; other units keep previewGeometry as
    // it is.
    if (header && header->units == units::kPixels) {
        g.dpiX *= 2;
        g.dpiY *= 2;
        g.pageWidth *= 2;
        g.pageHeight *= 2;
    }
    return g;
}

DeviceGeometry exportGeometry(const HeaderBody& header, const ScreenMetrics& screen)
{
    DeviceGeometry g;
    g.dpiX = screen.dpiX;
    g.dpiY = screen.dpiY;
    if (header.units == units::kPixels) {
        g.pageWidth = exportSide(header.paperWidth);
        g.pageHeight = exportSide(header.paperHeight);
        return g;
    }
    const PaperInches paper = paperInches(header, screen);
    g.pageWidth = exportSide(paper.width * g.dpiX);
    g.pageHeight = exportSide(paper.height * g.dpiY);
    return g;
}

QSize screenSizeOf(const DeviceGeometry& geometry, const ScreenMetrics& screen)
{
    // Converts device pixels to screen pixels through inches; max(1.0, …) keeps a zero dpi from
    // dividing by zero.
    return { roundEven(geometry.pageWidth / std::max(1.0, geometry.dpiX) * screen.dpiX),
        roundEven(geometry.pageHeight / std::max(1.0, geometry.dpiY) * screen.dpiY) };
}

QSize exportSize(const HeaderBody& header, const ScreenMetrics& screen)
{
    // Only pixel Digital Images export at the paper size itself; every other drawing takes the
    // preview page converted to screen pixels.
    if (effectiveDesignType(header) == designtypes::kDigitalImages && header.units == units::kPixels)
        return { exportSide(header.paperWidth), exportSide(header.paperHeight) };
    return screenSizeOf(previewGeometry(&header, screen), screen);
}

PaperInches paperInches(const HeaderBody& header, const ScreenMetrics& screen)
{
    const SheetUnits in(header.units, screen);
    return { in.x(header.paperWidth), in.y(header.paperHeight) };
}
