/*
 * Exports a sheet by extension: a PDF path goes to writeSheetPdf, and any other path gets a
 * rendered picture saved by savePicture.
 */
#include "output/SheetExport.h"

#include "model/ItemList.h"
#include "output/SheetPdf.h"
#include "output/SheetPictures.h"
#include "platform/Bitmap24.h"
#include "platform/codecs/PictureWriter.h"

QString exportSheet(const ItemList& items, const QString& title, const QByteArray& selection,
    const ScreenMetrics& screen, const QString& path, ExportStyle style, const SheetOptions& options)
{
    if (!findHeader(items))
        return QStringLiteral("the drawing has no page setup");
    // The PDF branch ignores the export style.
    if (isPdfPath(path))
        return writeSheetPdf(items, title, selection, screen, path, options);
    const Bitmap24 picture = style == ExportStyle::Smooth
        ? previewPicture(items, selection, screen, options)
        : exactExportPicture(items, selection, screen, options);
    if (picture.isNull())
        return QStringLiteral("the sheet is too large to draw");
    const SaveResult saved = savePicture(picture, path);
    // Success is a null QString; failure is the saver's message.
    return saved.ok() ? QString() : saved.message;
}
