/*
 * Runs every open and save request through one QFileDialog setup. The request's
 * "description|pattern" filter becomes Qt's filter list and the requested entry is preselected. In
 * save mode the default suffix follows whichever filter is selected. The chosen path comes back
 * cleaned and suffixed, with the index of the filter the user ended on.
 */
#include "platform/widgets/FileDialogsQt.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The extension of a filter that names exactly one, such as "PNG (*.png)".
QString soleExtension(const QString& filter)
{
    // Matches only a filter ending in exactly one "(*.ext)": "PNG (*.png)" gives "png", while "All
    // files (*)" or "(*.jpg *.jpeg)" gives nothing.
    static const QRegularExpression one(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    const QRegularExpressionMatch m = one.match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

FileDialogs::SaveChoice runDialog(
    QWidget* parent, const FileDialogs::Request& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The command asks "Replace the existing file?" itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = qtFilterList(request.filter);
    dialog.setNameFilters(filters);
    // An out-of-range index leaves whichever filter Qt selects by default.
    if (request.filterIndex >= 0 && request.filterIndex < filters.size())
        dialog.selectNameFilter(filters[request.filterIndex]);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (mode == QFileDialog::AcceptSave) {
        // A name typed without an extension takes the selected filter's.
        const auto followFilter = [&dialog, &request](const QString& f) {
            const QString extension = soleExtension(f);
            // Filters without a single extension fall back to the request's suffix, e.g. "All
            // files (*)" keeps "tvle".
            dialog.setDefaultSuffix(extension.isEmpty() ? request.defaultSuffix : extension);
        };
        // Applied once now for the preselected filter, since filterSelected reports only later
        // changes.
        followFilter(dialog.selectedNameFilter());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    }
    if (!request.folder.isEmpty() && QFileInfo(request.folder).isDir())
        dialog.setDirectory(request.folder);
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    // An accepted dialog with no selected file counts as cancelled and keeps the request's filter
    // index.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return { {}, request.filterIndex };
    // indexOf gives −1 when the selected filter text is not in the list; the request's index is
    // returned then.
    const int chosenFilter = int(filters.indexOf(dialog.selectedNameFilter()));
    // The suffix is appended here only when the cleaned name still has no extension.
    return { withDefaultSuffix(QDir::cleanPath(dialog.selectedFiles().first()), dialog.defaultSuffix()),
        chosenFilter < 0 ? request.filterIndex : chosenFilter };
}

} // namespace

QString FileDialogsQt::openFile(QWidget* parent, const Request& request)
{
    return runDialog(parent, request, QFileDialog::AcceptOpen).path;
}

QString FileDialogsQt::saveFile(QWidget* parent, const Request& request)
{
    return runDialog(parent, request, QFileDialog::AcceptSave).path;
}

FileDialogs::SaveChoice FileDialogsQt::saveFileChoosingFilter(QWidget* parent, const Request& request)
{
    return runDialog(parent, request, QFileDialog::AcceptSave);
}
