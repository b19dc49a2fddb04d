/*
 * Keeps the side panel's current page and everything that follows from it. showPage shows a page,
 * records a PageVisit in the history unless it came from Back or Forward, applies the tool, and
 * recomputes the next-step suggestions and the command-bar buttons. showLater defers a page by a
 * single-shot timer whose target is read in showPendingPage. goBack and goForward walk
 * PageHistory, skipping visits that visitUsable rejects, and replay them through showVisit.
 * previousPage_ holds the last non-help page, so BeforeHelp can return to it.
 */
#include "shell/PageNavigator.h"

#include "canvas/EditorContext.h"
#include "canvas/widgets/DocumentWindow.h"
#include "canvas/PickItem.h"
#include "model/ItemList.h"
#include "model/SelectionSummary.h"
#include "panels/ToolPalette.h"
#include "panels/ToolPaletteEntry.h"
#include "shell/CommandBar.h"
#include "shell/DocumentArea.h"
#include "shell/NextStepBox.h"
#include "shell/NextSteps.h"
#include "shell/SidePanel.h"

namespace {

using B = UpperButton;

// The delay showLater waits before showing its page.
constexpr int kPendingPageMs = 100;

// The page the pending-page timer shows for `page`: the keys help pages of
// the multi-point tools stand for their tools' pages.
Page pendingToolPage(Page page)
{
    // A tool's keys help page resolves to that tool's page; every other page resolves to itself.
    const ToolInfo* tool = toolOfKeysHelp(page);
    return tool ? tool->page : page;
}

} // namespace

PageNavigator::PageNavigator(EditorContext& context, DocumentArea& documents, SidePanel& sidePanel,
    CommandBar& commandBar, NextStepBox& nextStepBox, QObject* parent)
    : QObject(parent)
    , context_(context)
    , documents_(documents)
    , sidePanel_(sidePanel)
    , commandBar_(commandBar)
    , nextStepBox_(nextStepBox)
{
    pendingPageTimer_.setSingleShot(true);
    pendingPageTimer_.setInterval(kPendingPageMs);
    connect(&pendingPageTimer_, &QTimer::timeout, this, &PageNavigator::showPendingPage);
    connect(sidePanel_.toolPalette(), &ToolPalette::entryChosen, this, [this](Page page) {
        // A second click before the page changes is ignored.
        if (!pendingPageTimer_.isActive())
            showLater(page);
    });
    connect(&nextStepBox_, &NextStepBox::stepChosen, this, &PageNavigator::performNextStep);
    // Hovering a suggestion row raises the command bar's Select button.
    connect(&nextStepBox_, &NextStepBox::rowHovered, this, [this] { commandBar_.raiseButton(B::Select); });
    connect(&nextStepBox_, &NextStepBox::backClicked, this, &PageNavigator::goBack);
    connect(&nextStepBox_, &NextStepBox::forwardClicked, this, &PageNavigator::goForward);
}

bool PageNavigator::pageAvailable(Page page) const
{
    // Picture dialog pages are available only once an opener is set, whatever the side panel
    // holds.
    if (isPictureDialogPage(page))
        return bool(pictureDialogOpener_);
    return sidePanel_.canShow(page);
}

void PageNavigator::showPage(Page page, bool skipIfCurrent, bool apply, bool fromHistory)
{
    // Picture dialog pages never become currentPage_ and are never recorded in the history.
    if (isPictureDialogPage(page)) {
        if (pictureDialogOpener_)
            pictureDialogOpener_(page);
        // Inserting a picture starts from the palette.
        if (page == Page::PictureDialog)
            showLater(Page::Select);
        return;
    }
    if (skipIfCurrent && page == currentPage_)
        return;
    // A page the panel cannot show ends here, except a tool page, which still selects its tool.
    if (!sidePanel_.show(page) && !isToolPage(page))
        return;
    // Only a move from a non-help page into help updates previousPage_, so a chain of help pages
    // still returns to where help began.
    if (isHelpPage(page) && !isHelpPage(currentPage_))
        previousPage_ = currentPage_;
    currentPage_ = page;
    DocumentWindow* docWindow = documents_.activeDocument();
    // Visits replayed from the history are not recorded again.
    if (!fromHistory) {
        PageVisit visit;
        visit.page = page;
        // -1 marks a visit made with no document window open.
        visit.windowId = docWindow ? docWindow->windowId() : -1;
        // The selection tag lets visitUsable later check that the items still exist, and lets
        // showVisit reselect them.
        if (docWindow && isItemPage(page))
            visit.selectionTag = tagSelection(docWindow->items());
        // Tool settings are captured so that Back can restore them before the page is rebuilt.
        if (isToolPage(page))
            visit.tools = captureToolSettings(context_.preferences());
        history_.record(visit);
    }
    if (docWindow && (isShapeToolPage(page) || isShapeItemPage(page)))
        docWindow->setPointCount(0);
    // Only Select and tool pages set a tool. With no window, the context's current tool changes,
    // but not for Select or TextTool.
    if (apply && (page == Page::Select || isToolPage(page))) {
        if (docWindow)
            docWindow->setEditMode(editModeOf(page));
        else if (page != Page::Select && page != Page::TextTool)
            context_.setCurrentTool(editModeOf(page));
        const ToolInfo* tool = toolOfPage(page);
        commandBar_.setPressedTool(tool ? tool->button : UpperButton::None);
    }
    // A mixed selection adds join or split only when the selection allows it; paste does not
    // matter here, so an empty clipboard is passed.
    std::set<int> steps = nextsteps::forPage(page);
    if (page == Page::Mixed && docWindow) {
        const ItemList noClipboard;
        const EditCommandState commands = editCommandState(&docWindow->items(), noClipboard);
        if (commands.canJoin)
            steps.insert(nextsteps::kJoinItems);
        if (commands.canSplit)
            steps.insert(nextsteps::kSplitGroup);
    }
    // The suggestions are set first, then the Back and Forward buttons and the command bar are
    // refreshed for the new page.
    setNextSteps(steps);
    refreshBackForward();
    refreshSelectionCommands();
}

void PageNavigator::showRequested(Page page)
{
    // A help page whose switch is off is skipped; for the text tool's made-help page, TextPlaced
    // is shown in its place.
    if (isHelpPage(page) && !context_.preferences().helpPageOn(helpSwitchOf(page))) {
        if (page == toolInfo(Tool::Text).madeHelp)
            showPage(Page::TextPlaced);
        return;
    }
    showPage(page);
}

void PageNavigator::showLater(Page page)
{
    pendingPage_ = page;
    pendingPageTimer_.start();
}

void PageNavigator::showPendingPage()
{
    pendingPageTimer_.stop();
    // BeforeHelp returns to the page shown before help; any other pending page goes through
    // pendingToolPage.
    showPage(pendingPage_ == Page::BeforeHelp ? previousPage_ : pendingToolPage(pendingPage_));
}

void PageNavigator::setNextSteps(const std::set<int>& steps)
{
    nextSteps_ = steps;
    nextStepBox_.setSteps(steps);
}

void PageNavigator::setGroupCommands(std::function<void()> join, std::function<void()> split)
{
    join_ = std::move(join);
    split_ = std::move(split);
}

void PageNavigator::refreshSelectionCommands()
{
    // Every tool button except Select follows whether its page is available.
    for (const ToolInfo& tool : toolTable())
        if (tool.tool != Tool::Select)
            commandBar_.setButtonEnabled(tool.button, pageAvailable(tool.page));
    ToolPalette* palette = sidePanel_.toolPalette();
    for (ToolPaletteEntry* entry : palette->entries())
        palette->setEntryEnabled(entry->tool(), pageAvailable(entry->page()));

    DocumentWindow* docWindow = documents_.activeDocument();
    const EditCommandState state
        = editCommandState(docWindow ? &docWindow->items() : nullptr, context_.clipboard());
    // Arrange, erase and copy are visible only while something is selected.
    for (UpperButton button : { B::ToBack, B::ToFront, B::Erase, B::Copy })
        commandBar_.setButtonVisible(button, state.hasSelection);
    commandBar_.setButtonVisible(B::Paste, state.canPaste);
    commandBar_.setButtonVisible(B::JoinItems, state.canJoin);
    commandBar_.setButtonVisible(B::SplitGroup, state.canSplit);
}

void PageNavigator::performNextStep(int number)
{
    const nextsteps::Step step = nextsteps::step(number);
    DocumentWindow* docWindow = documents_.activeDocument();
    // selected is true only with an active window that has a selected item.
    const bool selected = docWindow && firstSelected(docWindow->items());
    switch (step.action) {
    case nextsteps::Action::ShowPage:
        showPage(step.page);
        break;
    case nextsteps::Action::SelectedOrTool:
        showPage(selected ? step.page : Page::Select);
        break;
    case nextsteps::Action::HelpOrSelected:
        // The help page is shown only when its switch is on and a panel can show it.
        if (context_.preferences().helpPageOn(helpSwitchOf(step.helpPage)) && pageAvailable(step.helpPage))
            showPage(step.helpPage);
        else
            showPage(selected ? step.page : Page::Select);
        break;
    case nextsteps::Action::Join:
        if (join_)
            join_();
        // The join page is shown even when no join command was set.
        showPage(step.page);
        break;
    case nextsteps::Action::Split:
        if (split_)
            split_();
        showPage(Page::Select);
        break;
    // The dialog actions are deferred through the pending-page timer.
    default:
        showLater(step.page);
        break;
    }
}

// An item page is shown again only while its window is open and some item
// it showed can still be selected (not erased, not undone).
bool PageNavigator::visitUsable(const PageVisit& visit) const
{
    // Unavailable pages are skipped first, so a visit to a page the panel no longer shows is never
    // usable.
    if (!pageAvailable(visit.page))
        return false;
    if (isItemPage(visit.page)) {
        const DocumentWindow* docWindow = documents_.documentById(visit.windowId);
        // A closed window, or items that were all erased or undone, make the visit unusable.
        return docWindow && hasTagged(docWindow->items(), visit.selectionTag);
    }
    return true;
}

// An item page brings its window to the front with its items selected, and
// shows the page of what they are now (a square made a rectangle since).
void PageNavigator::showVisit(const PageVisit& visit)
{
    Page page = visit.page;
    if (isItemPage(visit.page)) {
        DocumentWindow* docWindow = documents_.documentById(visit.windowId);
        // The window is never null when this runs through goBack or goForward, because visitUsable
        // already found it.
        documents_.bringToFront(docWindow);
        docWindow->selectTaggedItems(visit.selectionTag);
        const Page now = selectionPage(docWindow->items());
        // A square since made a rectangle shows the rectangle's page, but only if that page is an
        // item page and available.
        if (isItemPage(now) && pageAvailable(now))
            page = now;
    }
    // Put back before the page is made, so that its lists show them.
    if (visit.tools)
        restoreToolSettings(context_.preferences(), *visit.tools);
    // skipIfCurrent is off so the page is rebuilt, and fromHistory is on so nothing new is
    // recorded.
    showPage(page, false, true, true);
}

void PageNavigator::goBack()
{
    const auto usable = [this](const PageVisit& v) { return visitUsable(v); };
    if (const PageVisit* visit = history_.back(usable))
        showVisit(*visit);
    else
        showPage(Page::Select, false, true, true);
    refreshBackForward();
}

void PageNavigator::goForward()
{
    const auto usable = [this](const PageVisit& v) { return visitUsable(v); };
    if (const PageVisit* visit = history_.forward(usable))
        showVisit(*visit);
    // Forward with no usable visit only refreshes the buttons.
    refreshBackForward();
}

void PageNavigator::refreshBackForward()
{
    const auto usable = [this](const PageVisit& v) { return visitUsable(v); };
    nextStepBox_.setBackEnabled(history_.canGoBack(usable));
    nextStepBox_.setForwardEnabled(history_.canGoForward(usable));
}
