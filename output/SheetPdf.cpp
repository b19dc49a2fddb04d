/*
 * Writes a drawing's sheet as a PDF file. writeSheetPdf checks the header and its paper, then
 * renders the sheet at kPdfDpi on a page the size of the paper. It paints that bitmap over a page
 * laid out by paperLayout, into a QSaveFile that is committed only after the painter has ended.
 * Each failure returns a message, and success returns a null string.
 */
#include "output/SheetPdf.h"

#include "base/Rounding.h"
#include "model/ItemList.h"
#include "model/ItemRecord.h"
#include "output/SheetGeometry.h"
#include "platform/Bitmap24.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace {

// The page of the paper, portrait-shaped and turned when wider than high,
// so that paper sizes the page-size table knows keep their names.
QPageLayout paperLayout(const PaperInches& paper)
{
    // QPageSize is given the portrait shape and the orientation turns it: 11 x 8.5 inches becomes
    // an 8.5 x 11 page in landscape.
    const double shorter = std::min(paper.width, paper.height), longer = std::max(paper.width, paper.height);
    const QPageSize size(QSizeF(shorter, longer), QPageSize::Inch, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, paper.width > paper.height ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0));
}

} // namespace

bool isPdfPath(const QString& path)
{
    // Trimming first lets a name such as " sheet.PDF " still count.
    return QFileInfo(path.trimmed()).suffix().trimmed().compare(QLatin1String("pdf"), Qt::CaseInsensitive)
        == 0;
}

QString writeSheetPdf(const ItemList& items, const QString& title, const QByteArray& selection,
    const ScreenMetrics& screen, const QString& path, const SheetOptions& options)
{
    const ItemRecord* header = findHeader(items);
    if (!header)
        return QStringLiteral("the drawing has no page setup");
    const PaperInches paper = paperInches(header->header, screen);
    // The comparisons are negated so that NaN sizes fail too.
    if (!(paper.width > 0) || !(paper.height > 0))
        return QStringLiteral("the drawing's paper has no size");
    DeviceGeometry device;
    device.dpiX = device.dpiY = kPdfDpi;
    // Example: 8.5 inches at 300 dpi gives 2550 pixels. The clamp keeps each side between 1 and
    // kMaxPageSide.
    device.pageWidth = std::clamp(roundEven(paper.width * kPdfDpi), 1, kMaxPageSide);
    device.pageHeight = std::clamp(roundEven(paper.height * kPdfDpi), 1, kMaxPageSide);
    const Bitmap24 sheet = renderDrawing(items, device, selection, screen, options);
    if (sheet.isNull())
        return QStringLiteral("the sheet is too large to draw");

    QSaveFile file(path);
    // Until commit, the target file is not replaced.
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Tavelle"));
        pdf.setTitle(title);
        pdf.setResolution(int(kPdfDpi));
        pdf.setPageLayout(paperLayout(paper));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            // Discards the temporary file, leaving the target as it was.
            file.cancelWriting();
            return QStringLiteral("the PDF file cannot be started");
        }
        // Compressed without loss: lines and text stay sharp on paper.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(QPointF(0, 0), sheet.image());
        painter.end();
    }
    // Commit can fail with an empty error string, hence the fallback message.
    if (!file.commit())
        return file.errorString().isEmpty() ? QStringLiteral("the file cannot be written")
                                            : file.errorString();
    return {};
}
