/*
 * Runs the --export mode without a window. It reads FILE into an item list, requires a drawing
 * header, recomputes the item boxes for the context's screen, and passes the list, FILE's base
 * name and the output path to exportSheet in Exact or, with --smooth, Smooth style. Each failure
 * prints one line and returns 2; success returns 0.
 */
#include "app/cli/ExportSheetCommand.h"

#include "app/cli/CommandLine.h"
#include "base/UserPrompt.h"
#include "canvas/EditorContext.h"
#include "model/DrawingFile.h"
#include "model/ItemRecord.h"
#include "output/SheetExport.h"
#include "render/CanvasImage.h"

#include <QFileInfo>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "tavelle: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int runExportCommand(const CommandLine& line, const EditorContext& context)
{
    // A file with a wrong signature is not opened: nobody is there to say yes.
    FixedAnswerPrompt prompt(UserPrompt::Answer::No);
    ItemList items;
    QString error;
    if (!readDrawing(line.file, items, context.screen(), prompt, &error))
        return fail(QString("cannot open %1: %2").arg(line.file, error));
    if (!findHeader(items))
        return fail(QString("cannot open %1: no drawing header").arg(line.file));
    // Boxes are refreshed against the same screen the file was read with, before the sheet is
    // drawn.
    refreshItemBoxes(items, context.screen());
    const ExportStyle style = line.smooth ? ExportStyle::Smooth : ExportStyle::Exact;
    const QString failure = exportSheet(
        items, QFileInfo(line.file).completeBaseName(), {}, context.screen(), line.output, style);
    // Success is a null string, so a message that is empty but not null still counts as a failure.
    if (!failure.isNull())
        return fail(QString("cannot write %1: %2").arg(line.output, failure));
    return 0;
}
