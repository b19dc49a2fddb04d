/*
 * Runs the export dialog and writes the export. chooseExportFile asks FileDialogs for a path,
 * starting from the stored folder and filter, writes the chosen folder and filter back into the
 * preferences, and asks before replacing an existing file. writeExport sends a path that isPdfPath
 * accepts to writeSheetPdf and any other to savePicture, and reports a failure through UserPrompt.
 */
#include "panels/ExportDialog.h"

#include "base/UserPrompt.h"
#include "canvas/EditorContext.h"
#include "canvas/FileCommands.h"
#include "output/SheetPdf.h"
#include "panels/SheetSource.h"
#include "platform/Bitmap24.h"
#include "platform/FileDialogs.h"
#include "platform/codecs/PictureWriter.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The filter the dialog opens with (0-based): the remembered one, or JPEG.
int rememberedFilter(const Preferences& preferences)
{
    const int stored = preferences.exportFileType;
    // Stored as 1..4 while the dialog counts from 0: a stored 3 (PNG) opens filter 2, and 0 or any
    // out-of-range value opens JPEG.
    return stored >= 1 && stored <= exportdialog::kFilterCount ? stored - 1 : 0;
}

void reportFailure(UserPrompt& prompt, const QString& path, const QString& reason)
{
    QString text = QString::fromLatin1(exportdialog::kCannotExport) + QStringLiteral(" \"")
        + QDir::toNativeSeparators(path) + QStringLiteral("\".");
    // An empty reason leaves only the first line, Cannot export the file "path".
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    prompt.ask(UserPrompt::Kind::Error, text, UserPrompt::Buttons::Ok);
}

} // namespace

QString chooseExportFile(QWidget* parent, EditorContext& context)
{
    Preferences& preferences = context.preferences();
    FileDialogs::Request request;
    request.title = QString::fromLatin1(exportdialog::kTitle);
    request.filter = QString::fromLatin1(exportdialog::kFilter);
    request.filterIndex = rememberedFilter(preferences);
    request.defaultSuffix = QString::fromLatin1(exportdialog::kDefaultSuffix);
    if (!preferences.exportFolder.isEmpty())
        request.folder = preferences.exportFolder;
    const FileDialogs::SaveChoice choice = context.fileDialogs().saveFileChoosingFilter(parent, request);
    // An empty or blank path means the dialog was cancelled, and the preferences stay as they
    // were.
    if (choice.path.trimmed().isEmpty())
        return {};
    const QString path = QDir::cleanPath(QFileInfo(choice.path.trimmed()).absoluteFilePath());
    // Folder and filter are kept before the replace question, so they stay even when the user then
    // declines.
    preferences.exportFolder = QFileInfo(path).absolutePath();
    // A filter index outside 0..3, such as a negative one, leaves the stored type as it was.
    if (choice.filterIndex >= 0 && choice.filterIndex < exportdialog::kFilterCount)
        preferences.exportFileType = choice.filterIndex + 1;
    if (QFileInfo::exists(path)
        && context.prompt().ask(UserPrompt::Kind::Confirmation, QString::fromLatin1(filetext::kReplace),
               UserPrompt::Buttons::YesNo)
            != UserPrompt::Answer::Yes)
        return {};
    return path;
}

bool writeExport(
    QWidget*, EditorContext& context, const QString& path, const Bitmap24& picture, const SheetSource& source)
{
    QString failure;
    // The PDF is drawn from the source's item list rather than from `picture`; a closed drawing
    // gives a reason instead.
    if (isPdfPath(path)) {
        const ItemList* drawing = source.drawing();
        failure = drawing ? writeSheetPdf(*drawing, source.title, source.selection, context.screen(), path,
                      { context.preferences().printing.cropMarks })
                          : QStringLiteral("the drawing has been closed");
    } else if (picture.isNull()) {
        failure = QStringLiteral("the sheet is too large to draw");
    } else {
        failure = savePicture(picture, path).message;
    }
    // Success is a null failure text; isNull decides, so an empty but non-null message still
    // counts as a failure.
    if (failure.isNull())
        return true;
    reportFailure(context.prompt(), path, failure);
    return false;
}
