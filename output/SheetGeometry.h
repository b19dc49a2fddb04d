#pragma once

#include <QSize>

struct HeaderBody;
struct ScreenMetrics;

// Where a sheet is rendered: the printer, the print preview, a picture file.
enum class RenderTarget { Printer = 0, Preview = 1, Export = 2 };

// The device a sheet is rendered for: its resolution, the offset of its
// printable area from the paper's corner, and the whole paper in device
// pixels. The sheet bitmap is the printable area: the page less an offset
// on each side.
struct DeviceGeometry {
    double dpiX = 200.0;
    double dpiY = 200.0;
    int offsetX = 0;
    int offsetY = 0;
    int pageWidth = 1600;
    int pageHeight = 1600;

    QSize bitmapSize() const { return { pageWidth - 2 * offsetX, pageHeight - 2 * offsetY }; }
    bool operator==(const DeviceGeometry&) const = default;
};

// The resolution of the preview of millimetre and inch drawings.
inline constexpr double kPreviewDpi = 200.0;
// The largest page side, in device pixels, that a render accepts.
inline constexpr int kMaxPageSide = 32000;

// The preview's geometry of a drawing, before a pixel drawing is doubled:
// pixel drawings at the screen's resolution and their image size, others at
// 200 dpi and their paper size (a page of at least 10 and at most 32000
// pixels a side). Inch paper under 2 inches a side, which no sheet printer
// takes, and unknown units fall back to a Letter or an A4 page at 200 dpi.
// No header: 200 dpi and 1600 x 1600.
DeviceGeometry previewGeometry(const HeaderBody* header, const ScreenMetrics& screen);

// The geometry the preview renders at: previewGeometry with a pixel
// drawing's resolution and page doubled, so that its edges are smoothed
// when it is scaled back to the screen.
DeviceGeometry previewRenderGeometry(const HeaderBody* header, const ScreenMetrics& screen);

// The geometry of an Exact export: the screen's resolution and the paper at
// that resolution (pixel drawings: their image size), at least 1 pixel a side.
DeviceGeometry exportGeometry(const HeaderBody& header, const ScreenMetrics& screen);

// The size at which the sheet of `geometry` shows on the screen: its
// paper's real size in screen pixels.
QSize screenSizeOf(const DeviceGeometry& geometry, const ScreenMetrics& screen);

// The size of an exported picture: a Digital Images drawing in pixels is its
// image size exactly; every other drawing is the sheet at the screen's
// resolution as the preview shows it, so that Exact and Smooth export agree.
QSize exportSize(const HeaderBody& header, const ScreenMetrics& screen);

// The paper's size in inches (pixel drawings through the screen's
// resolution); empty for a paper that is not positive.
struct PaperInches {
    double width = 0.0;
    double height = 0.0;
};
PaperInches paperInches(const HeaderBody& header, const ScreenMetrics& screen);
