#include "shell/ItemPanels.h"

#include "canvas/EditorContext.h"
#include "canvas/widgets/DocumentWindow.h"
#include "panels/LinePanel.h"
#include "panels/MixedSelectionPanel.h"
#include "panels/ShapePanel.h"
#include "panels/TextPanel.h"
#include "shell/DocumentArea.h"
#include "shell/NextSteps.h"
#include "shell/PageNavigator.h"
#include "shell/SidePanel.h"

namespace {

// The pages of selected shapes: those of the shape tools' items.
bool isShapePropertiesPage(Page page)
{
    if (!isShapeItemPage(page))
        return false;
    for (const ToolInfo& tool : toolTable())
        if (tool.itemPage == page)
            return true;
    return false;
}

} // namespace

ItemPanels::ItemPanels(EditorContext& context, SidePanel& sidePanel, PageNavigator& pages,
    DocumentArea& documents, PanelMemory& memory, QObject* parent)
    : QObject(parent)
    , context_(context)
    , pages_(pages)
    , documents_(documents)
    , memory_(memory)
{
    const auto link = [this] {
        ItemPageLink l;
        l.drawing = [this]() -> ItemList* {
            DocumentWindow* docWindow = documents_.activeDocument();
            return docWindow ? &docWindow->items() : nullptr;
        };
        l.apply = [this](const ApplyOperation& operation) {
            if (DocumentWindow* docWindow = documents_.activeDocument())
                docWindow->applyToSelection(operation);
        };
        return l;
    };
    const auto routed = [this](PanelFrame* panel) -> QWidget* {
        connect(panel, &PanelFrame::pageRequested, this, [this](Page wanted) { pages_.showPage(wanted); });
        return panel;
    };
    sidePanel.addPanel({ [](Page page) { return page == Page::LineProperties; },
        [this, link, routed](Page page, QWidget* host) {
            return routed(new LinePanel(page, context_.preferences(), memory_, link(), host));
        } });
    sidePanel.addPanel({ isShapePropertiesPage,
        [this, link, routed](Page page, QWidget* host) {
            return routed(new ShapePanel(page, context_.preferences(), memory_, link(), host));
        } });
    sidePanel.addPanel({ [](Page page) { return page == Page::TextProperties; },
        [this, link, routed](Page page, QWidget* host) {
            return routed(new TextPanel(page, context_.preferences(), memory_, link(), host));
        } });
    sidePanel.addPanel({ [](Page page) { return page == Page::Mixed; },
        [this, link, routed](Page, QWidget* host) {
            auto* panel = new MixedSelectionPanel(context_.preferences(), memory_, link(), host);
            connect(panel, &MixedSelectionPanel::joinRequested, this,
                [this] { pages_.performNextStep(nextsteps::kJoinItems); });
            connect(panel, &MixedSelectionPanel::splitRequested, this,
                [this] { pages_.performNextStep(nextsteps::kSplitGroup); });
            return routed(panel);
        } });
}
