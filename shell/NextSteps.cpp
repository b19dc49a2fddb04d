/*
 * Maps next-step suggestion numbers to a caption, an action and target pages, and maps each
 * side-panel page to the set of numbers it offers. Each shape tool owns three consecutive numbers
 * starting at its tool-table entry's firstNextStep. step resolves those through shapeOfStep and
 * shapeStep before a fixed switch handles the line, text, picture, clip and group suggestions.
 * forPage reads the same table fields, so the table's numbering and the switch must not overlap.
 */
#include "shell/NextSteps.h"

namespace nextsteps {

namespace {

    // The three suggestions of a shape tool: start, fine-tune, move.
    Step shapeStep(const ToolInfo& tool, int number)
    {
        // The tool's Latin-1 name is lowercased and appended to each caption; a name "Box" gives
        // "Start new box".
        const QString name = QString::fromLatin1(tool.name).toLower();
        // The offset is 0, 1 or 2 because shapeOfStep only matches numbers in [firstNextStep,
        // firstNextStep + 3); with firstNextStep 8, number 10 gives offset 2 and takes the
        // default, "Move".
        switch (number - tool.firstNextStep) {
        case 0:
            return { QStringLiteral("Start new ") + name, Action::ShowPage, tool.page };
        case 1:
            return { QStringLiteral("Fine-tune this ") + name, Action::SelectedOrTool, tool.itemPage };
        default:
            return { QStringLiteral("Move this ") + name, Action::HelpOrSelected, tool.itemPage,
                tool.moveHelp };
        }
    }

    // The shape tool whose three suggestions include `number`.
    const ToolInfo* shapeOfStep(int number)
    {
        // The first shape tool in table order whose range holds the number wins.
        for (const ToolInfo& tool : toolTable())
            if (isShapeToolPage(tool.page) && number >= tool.firstNextStep && number < tool.firstNextStep + 3)
                return &tool;
        // A null result sends step to its fixed numbers.
        return nullptr;
    }

} // namespace

Step step(int number)
{
    // Shape ranges are checked first, so a range covering a fixed number would take that number
    // over.
    if (const ToolInfo* shape = shapeOfStep(number))
        return shapeStep(*shape, number);
    const ToolInfo& line = toolInfo(Tool::Line);
    const ToolInfo& text = toolInfo(Tool::Text);
    const ToolInfo& picture = toolInfo(Tool::Picture);
    switch (number) {
    case 1:
        return { QStringLiteral("Insert new item"), Action::ShowPage, Page::Select };
    case 2:
        return { QStringLiteral("Draw next line"), Action::ShowPage, line.page };
    case 3:
        return { QStringLiteral("Fine-tune this line"), Action::SelectedOrTool, line.itemPage };
    case 4:
        return { QStringLiteral("Move this line"), Action::HelpOrSelected, line.itemPage, line.moveHelp };
    case 5:
        return { QStringLiteral("Start new text"), Action::ShowPage, text.page };
    case 6:
        return { QStringLiteral("Fine-tune this text"), Action::SelectedOrTool, text.itemPage };
    case 7:
        return { QStringLiteral("Move this text"), Action::HelpOrSelected, text.itemPage, text.moveHelp };
    case 47:
        // PictureDialog and the two clip actions are not shown at once: performNextStep defers
        // them through the pending-page timer.
        return { QStringLiteral("Insert new picture"), Action::PictureDialog, picture.page };
    case 48:
        return { QStringLiteral("Fine-tune this clip"), Action::ShowPage, picture.itemPage };
    case 49:
        // Unlike the other "Move" suggestions, this one always shows the move help page, without
        // consulting any help switch.
        return { QStringLiteral("Move this clip"), Action::ShowPage, picture.moveHelp };
    case 50:
        return { QStringLiteral("Insert new clip"), Action::NewClip, Page::NewClipDialog };
    case 51:
        return { QStringLiteral("Edit this clip"), Action::EditClip, Page::EditClipDialog };
    case 52:
        return { QStringLiteral("Join items"), Action::Join, Page::Mixed };
    case 53:
        return { QStringLiteral("Split group"), Action::Split, Page::Select };
    default:
        // An unknown number gives an empty caption with the Step defaults, ShowPage and
        // Page::Select.
        return {};
    }
}

std::set<int> forPage(Page page)
{
    // Tool pages, the text pages and the mixed page offer only "Insert new item"; the caller adds
    // join and split for the mixed page.
    if (isToolPage(page) || page == Page::TextPlaced || page == Page::TextTyping || page == Page::Mixed)
        return { kInsertNewItem };
    for (const ToolInfo& tool : toolTable()) {
        // Tools without suggestions are skipped, and Page::None never matches, so a tool field
        // left as None cannot produce steps.
        if (tool.firstNextStep == 0 || page == Page::None)
            continue;
        // Checks run per tool in table order, made-help first; with firstNextStep f this gives {f,
        // f+1, f+2}.
        if (page == tool.madeHelp)
            return { tool.firstNextStep, tool.firstNextStep + 1, tool.firstNextStep + 2 };
        if (page == tool.moveHelp)
            return { kInsertNewItem, tool.firstNextStep };
        if (page == tool.keysHelp)
            return { kInsertNewItem };
        // An item page offers starting the next item and moving it, f and f+2, but not
        // fine-tuning, f+1, because the page already fine-tunes.
        if (page == tool.itemPage)
            return { kInsertNewItem, tool.firstNextStep, tool.firstNextStep + 2 };
    }
    // Pages no tool names offer nothing.
    return {};
}

} // namespace nextsteps
