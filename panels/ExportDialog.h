#pragma once

#include <QString>

class Bitmap24;
class EditorContext;
class QWidget;
struct SheetSource;

// Texts and settings of the export dialog.
namespace exportdialog {
inline const char* const kTitle = "Export";
inline const char* const kFilter = "JPEG Image Files (*.jpg,*.jpeg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp"
                                   "|PNG Images (*.png)|*.png|PDF Documents (*.pdf)|*.pdf";
inline const char* const kDefaultSuffix = "jpg";
inline constexpr int kFilterCount = 4; // the remembered filter is 1 .. 4
inline const char* const kCannotExport = "Cannot export the file";
} // namespace exportdialog

// The export dialog: starts in the last export folder with the last filter,
// remembers the folder and the filter chosen, and asks "Replace the existing
// file?" for a file that exists. The chosen file's full path, or empty when
// the user cancelled or would not replace the file.
QString chooseExportFile(QWidget* parent, EditorContext& context);

// Writes the export to `path`: a PDF file of the source's sheet for a name
// ending in ".pdf", else `picture` in the format of the name's extension. A
// failure is reported to the user with the file's name and the reason.
// True when the file was written.
bool writeExport(QWidget* parent, EditorContext& context, const QString& path, const Bitmap24& picture,
    const SheetSource& source);
