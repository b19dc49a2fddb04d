/*
 * Supplies the help pages about gridlines, Snap and grid anchors: for each page a translated
 * title, a small picture painter and four hint lines, each pairing a translated sentence with a
 * translated term. The three pages share one picture, and any other page gives no content. Texts
 * go through translate in the "GridHelpTexts" context.
 */
#include "panels/GridHelpTexts.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("GridHelpTexts", text);
}

// A square of light blue gridlines with a blue anchor on each.
void gridPicture(QPainter& p)
{
    // A white square from (2, 4) to (17, 17), crossed by three vertical and three horizontal light
    // blue lines.
    p.fillRect(QRect(2, 4, 16, 14), Qt::white);
    p.setPen(QColor(170, 204, 255));
    for (int x : { 6, 10, 14 })
        p.drawLine(x, 4, x, 17);
    for (int y : { 8, 12, 16 })
        p.drawLine(2, y, 17, y);
    // With the pen off, the anchors are solid blue 3 x 3 squares along the top, each spanning x -
    // 1 to x + 1 above its vertical line.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 100, 235));
    for (int x : { 6, 10, 14 })
        p.drawRect(x - 1, 0, 3, 3);
}

} // namespace

std::optional<HelpContent> gridHelpContent(Page page)
{
    switch (page) {
    case Page::GridHelp:
        // gridPicture is passed as a function, so it paints only when the page is shown.
        return HelpContent { tr("Gridlines"), gridPicture,
            { HintLine::term(tr("Horizontal grid makes vertical lines to guide you in horizontal direction."),
                  tr("Horizontal grid")),
                HintLine::term(tr("Each gridline has an Anchor that you can move. Tools|Grid|Anchors turns Anchors "
                                  "on."),
                    tr("Anchor")),
                HintLine::term(tr("When you move a gridline, the objects that are snapped to it move with it."),
                    tr("move")),
                HintLine::term(tr("When Snap is on, objects snap to the nearest gridline. Tools|Snap menu turns "
                                  "Snap on."),
                    tr("Snap")) } };
    // The hint about moving a gridline has the same source text as on the Gridlines page, so one
    // translation serves both.
    case Page::SnapHelp:
        return HelpContent { tr("Snap"), gridPicture,
            { HintLine::term(tr("If Snap is on, objects snap to the nearest gridline when you move their markers"),
                  tr("Snap")),
                HintLine::term(tr("You can turn Snap on even when the gridlines are not visible."), tr("not visible")),
                HintLine::term(tr("You can turn Snap on in only one direction, horizontal or vertical. Tools|Snap "
                                  "menu turns Snap on."),
                    tr("one direction")),
                HintLine::term(tr("When you move a gridline, the objects that are snapped to it move with it."),
                    tr("move")) } };
    case Page::AnchorsHelp:
        return HelpContent { tr("Grid Anchors"), gridPicture,
            { HintLine::term(tr("Grid anchors are the starting points of gridlines, small blue cylinders that "
                                "appear next to the rulers."),
                  tr("Grid anchors")),
                HintLine::term(tr("You can move any gridline - place the cursor over its anchor, hold down the mouse "
                                  "button and move it."),
                    tr("move")),
                HintLine::term(tr("You can delete any gridline - place the cursor over its anchor, and press the "
                                  "'Delete' key."),
                    tr("delete")),
                HintLine::term(tr("You can insert a new gridline - hold down the Shift key and click between any two "
                                  "anchors."),
                    tr("insert")) } };
    // Any other page gives nullopt.
    default:
        return std::nullopt;
    }
}
