/*
 * Registers four frame builders with the side panel. Each pairs a test on the Page with a function
 * that creates the frame in a host widget. Every frame gets an ItemPageLink whose functions look
 * up the active document window each time they are called, not when the frame is built. Each
 * frame's page requests are passed to the page navigator. For every document window that is
 * created, a selection change schedules followSelection. followSelection changes the page only
 * when that window is still active and an item page is on show.
 */
#include "shell/ItemPanels.h"

#include "canvas/EditorContext.h"
#include "canvas/PickItem.h"
#include "canvas/widgets/DocumentWindow.h"
#include "panels/LinePanel.h"
#include "panels/MixedSelectionPanel.h"
#include "panels/ShapePanel.h"
#include "panels/TextPanel.h"
#include "shell/DocumentArea.h"
#include "shell/NextSteps.h"
#include "shell/PageNavigator.h"
#include "shell/SidePanel.h"

#include <QPointer>
#include <QTimer>

namespace {

// The pages of selected shapes: those of the shape tools' items.
bool isShapePropertiesPage(Page page)
{
    // A shape item page that no tool in toolTable names as its itemPage is not shown by the shape
    // panel.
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
    // A new ItemPageLink is made for each frame. While no document window is active, drawing
    // returns null and apply does nothing.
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
    // routed connects the frame's pageRequested signal before handing the frame back, so each
    // frame the side panel builds is connected once.
    const auto routed = [this](PanelFrame* panel) -> QWidget* {
        connect(panel, &PanelFrame::pageRequested, this, [this](Page wanted) { pages_.showPage(wanted); });
        return panel;
    };
    sidePanel.addPanel({ [](Page page) { return page == Page::LineProperties; },
        [this, link, routed](Page page, QWidget* host) {
            return routed(new LinePanel(page, context_.preferences(), memory_, link(), host));
        } });
    sidePanel.addPanel({ isShapePropertiesPage, [this, link, routed](Page page, QWidget* host) {
                            return routed(
                                new ShapePanel(page, context_.preferences(), memory_, link(), host));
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
    // Checked once the events of the change are over: a click that picks
    // items shows their page itself right after.
    connect(&documents_, &DocumentArea::documentCreated, this, [this](DocumentWindow* docWindow) {
        // The QPointer clears if the window is destroyed before the zero-delay timer fires, and
        // followSelection then stops at its null check. Each change of the selection queues its
        // own call.
        connect(docWindow, &DocumentWindow::selectionChanged, this, [this, window = QPointer(docWindow)] {
            QTimer::singleShot(0, this, [this, window] { followSelection(window); });
        });
    });
}

void ItemPanels::followSelection(DocumentWindow* docWindow)
{
    if (!docWindow || docWindow != documents_.activeDocument() || !isItemPage(pages_.currentPage()))
        return;
    // The page changes only when the selection now needs a different page, so a page the click has
    // already shown stays.
    const Page now = selectionPage(docWindow->items());
    if (now != pages_.currentPage())
        pages_.showPage(now);
}
