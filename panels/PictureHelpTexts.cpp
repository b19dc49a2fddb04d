/*
 * Gives the help content of three picture pages, each titled and using the picture tool's icon:
 * after an outline, after an insertion, and the tool's move-help page. Any other page yields
 * nullopt. Every text is translated under the "PictureHelpTexts" context.
 */
#include "panels/PictureHelpTexts.h"

#include <QCoreApplication>

namespace {

// Looks strings up under this file's own translation context.
QString tr(const char* text)
{
    return QCoreApplication::translate("PictureHelpTexts", text);
}

// Page numbers compared with int(page) below.
constexpr int kOutlined = 1076;
constexpr int kInserted = 1077;
constexpr int kInsertNewPicture = 47;

} // namespace

std::optional<HelpContent> pictureHelpContent(Page page)
{
    const ToolInfo& picture = toolInfo(Tool::Picture);
    // The first two pages are matched by number, the third by the tool's moveHelp page.
    const int number = int(page);
    if (number == kOutlined)
        return HelpContent { tr("Clips"), picture.icon,
            { HintLine::plain(tr("Click where you want to start another clip.")),
                HintLine::term(tr("Click on the pointer button and then select a clip, if you want to adjust its "
                                  "size or position."),
                    tr("pointer")),
                HintLine::linked(
                    tr("Click here to move the last clip or adjust the size of that clip."), tr("here"), kLastClipLink) } };
    if (number == kInserted)
        return HelpContent { tr("Picture"), picture.icon,
            { HintLine::plain(tr("The picture or the clips are in the upper left corner of your canvas.")),
                HintLine::term(tr("To select a clip, click on its edge; then drag its center point to move it."),
                    tr("select")),
                HintLine::linked(tr("Click on Insert new picture to add another picture."), tr("Insert new picture"),
                    QString::number(kInsertNewPicture)) } };
    if (page == picture.moveHelp)
        return HelpContent { tr("Picture"), picture.icon,
            { HintLine::term(tr("To move the clip, drag its center point."), tr("move")),
                HintLine::term(tr("To change the size of the clip, drag its corners or sides."), tr("size")),
                HintLine::term(tr("To change the angle of the clip, drag the green dot at the end of the dashed line "
                                  "that starts at the center of the clip."),
                    tr("angle")),
                HintLine::term(tr("To change the clip boundary, double-click on the clip."), tr("boundary")) } };
    // Any page not matched above has no picture help.
    return std::nullopt;
}
