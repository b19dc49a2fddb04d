/*
 * Builds the grid and snap menus and routes them, the File menu's two Grid and Snap entries and
 * the command bar's Gridlines and Snap buttons to the active document window. Each choice entry is
 * a checkable action whose object name is a prefix plus the choice's number. refresh builds that
 * name again and looks the entry up through window_.action to check it. choose sets one switch on
 * the drawing, refreshes and may ask for a help page, and toggle turns a switch into a Both or
 * None choice. openGridPage hosts a GridSnapPage in the wizard window, and saveGridPage hands its
 * options to one drawing or to the defaults and the settings file. addToolsMenus has to run before
 * refresh, because refresh uses resetMenu_ and anchorsMenu_ without checking them.
 */
#include "shell/GridCommands.h"

#include "base/UserPrompt.h"
#include "canvas/EditorContext.h"
#include "canvas/GridOptions.h"
#include "canvas/widgets/DocumentWindow.h"
#include "model/ItemBody.h"
#include "panels/GridSnapPage.h"
#include "panels/WizardWindow.h"
#include "platform/SettingsStore.h"
#include "shell/CommandBar.h"
#include "shell/MainWindow.h"
#include "shell/PageNavigator.h"

#include <QActionGroup>
#include <QDir>
#include <QMenu>
#include <QPointer>

namespace {

// Indexed by the numeric value of GridChoice, as addChoices casts the index to it: 0 is None and 3
// is Both. The Reset menu uses entries 1 to 3 only.
const char* const kChoiceCaptions[] = { "&None", "&Horizontal", "&Vertical", "&Both" };

// The X and Y flags of the three switches. They are filled from the drawing's header or from the
// new-file defaults, so refresh treats both sources alike.
struct Switches {
    std::uint8_t grid[2], anchors[2], snap[2];
};

} // namespace

GridCommands::GridCommands(EditorContext& context, MainWindow& window)
    : QObject(&window)
    , context_(context)
    , window_(window)
{
    // Only these two buttons are handled here; the main window takes the same signal for all the
    // other buttons.
    connect(window.commandBar(), &CommandBar::buttonClicked, this, [this](UpperButton button) {
        if (button == UpperButton::Gridlines)
            toggle(Switch::Grid);
        else if (button == UpperButton::Snap)
            toggle(Switch::Snap);
    });
}

void GridCommands::addChoices(QMenu* menu, Switch which, const char* prefix)
{
    // The group is parented to the menu, so it lives as long as the entries. A default
    // QActionGroup is exclusive, so checking one of the four entries unchecks the rest.
    auto* group = new QActionGroup(menu);
    for (int i = 0; i < 4; ++i) {
        QAction* entry = menu->addAction(tr(kChoiceCaptions[i]));
        // For example, Vertical in the grid menu is named "grid2"; refresh rebuilds that name to
        // check the entry.
        entry->setObjectName(QString::fromLatin1(prefix) + QString::number(i));
        entry->setCheckable(true);
        group->addAction(entry);
        const auto choice = static_cast<GridChoice>(i);
        connect(entry, &QAction::triggered, this, [this, which, choice] { choose(which, choice); });
    }
}

void GridCommands::addToolsMenus(QMenu* tools)
{
    QMenu* grid = tools->addMenu(tr("&Grid"));
    grid->setObjectName(QStringLiteral("gridMenu"));
    addChoices(grid, Switch::Grid, "grid");
    grid->addSeparator();
    QAction* customize = grid->addAction(tr("&Customize..."));
    customize->setObjectName(QStringLiteral("gridCustomize"));
    // The grid help page is asked for only while a drawing is open. With no drawing,
    // openGridPage(true) returns without showing anything.
    connect(customize, &QAction::triggered, this, [this] {
        if (window_.activeDocument())
            window_.pages().showRequested(Page::GridHelp);
        openGridPage(true);
    });
    resetMenu_ = grid->addMenu(tr("&Reset"));
    resetMenu_->setObjectName(QStringLiteral("gridResetMenu"));
    // Reset offers only the directions: index i stands for choice i + 1, so "gridReset0" resets
    // Horizontal and "gridReset2" resets Both. refresh enables each entry by the same name.
    for (int i = 0; i < 3; ++i) {
        QAction* entry = resetMenu_->addAction(tr(kChoiceCaptions[i + 1]));
        entry->setObjectName(QStringLiteral("gridReset%1").arg(i));
        const auto directions = static_cast<GridChoice>(i + 1);
        connect(entry, &QAction::triggered, this, [this, directions] {
            if (DocumentWindow* docWindow = window_.activeDocument())
                docWindow->resetGrid(directions);
        });
    }
    grid->addSeparator();
    anchorsMenu_ = grid->addMenu(tr("&Anchors"));
    anchorsMenu_->setObjectName(QStringLiteral("anchorsMenu"));
    addChoices(anchorsMenu_, Switch::Anchors, "anchors");
    QMenu* snap = tools->addMenu(tr("&Snap"));
    snap->setObjectName(QStringLiteral("snapMenu"));
    addChoices(snap, Switch::Snap, "snap");
}

void GridCommands::connectFileEntries()
{
    // "gridSnapCurrent" edits the active drawing and "gridSnapNew" edits the defaults for new
    // files. Both actions must already exist, because the result of action() is connected without
    // a check.
    for (const bool currentFile : { true, false }) {
        QAction* entry = window_.action(currentFile ? QStringLiteral("gridSnapCurrent") : QStringLiteral("gridSnapNew"));
        connect(entry, &QAction::triggered, this, [this, currentFile] { openGridPage(currentFile); });
    }
}

void GridCommands::choose(Switch which, GridChoice choice)
{
    DocumentWindow* docWindow = window_.activeDocument();
    if (!docWindow)
        return;
    // Grid and Anchors ask for their help page on any choice but None, while Snap asks only for
    // Both. So Snap Horizontal sets the snap without showing SnapHelp. refresh runs before the
    // request, so the checks are right when the help shows.
    Page help = Page::None;
    switch (which) {
    case Switch::Grid:
        docWindow->setGrid(choice);
        help = choice != GridChoice::None ? Page::GridHelp : Page::None;
        break;
    case Switch::Anchors:
        docWindow->setAnchors(choice);
        help = choice != GridChoice::None ? Page::AnchorsHelp : Page::None;
        break;
    case Switch::Snap:
        docWindow->setSnap(choice);
        help = choice == GridChoice::Both ? Page::SnapHelp : Page::None;
        break;
    }
    refresh();
    if (help != Page::None)
        window_.pages().showRequested(help);
}

// The toggles stand for the menus' Both (on) and None (off).
void GridCommands::toggle(Switch which)
{
    const DocumentWindow* docWindow = window_.activeDocument();
    if (!docWindow || !docWindow->header())
        return;
    const HeaderBody& h = *docWindow->header();
    // A switch counts as on when either direction is on. A grid shown only horizontally is
    // switched to None by the button, and a grid that is off goes to Both.
    const bool on = which == Switch::Grid ? (h.showGridX || h.showGridY) : (h.snapX || h.snapY);
    choose(which, on ? GridChoice::None : GridChoice::Both);
}

void GridCommands::refresh()
{
    Switches s {};
    // Without a drawing or its header, the defaults for new files decide the checks, so the menus
    // show what a new drawing would get.
    if (const DocumentWindow* docWindow = window_.activeDocument(); docWindow && docWindow->header()) {
        const HeaderBody& h = *docWindow->header();
        s = { { h.showGridX, h.showGridY }, { h.showAnchorsX, h.showAnchorsY }, { h.snapX, h.snapY } };
    } else {
        const defaults_t& d = context_.preferences().defaults;
        s = { { d.showGridX, d.showGridY }, { d.showAnchorsX, d.showAnchorsY }, { d.snapX, d.snapY } };
    }
    // The number of the GridChoice that choiceOf returns must match the numbers addChoices put
    // into the entry names, or action() finds no entry.
    const GridChoice grid = choiceOf(s.grid[0], s.grid[1]);
    // The entries are in an exclusive group, so checking the matching one is enough to uncheck the
    // others.
    const auto check = [this](const char* prefix, GridChoice choice) {
        window_.action(QString::fromLatin1(prefix) + QString::number(static_cast<int>(choice)))->setChecked(true);
    };
    check("grid", grid);
    check("anchors", choiceOf(s.anchors[0], s.anchors[1]));
    check("snap", choiceOf(s.snap[0], s.snap[1]));
    // Reset and Anchors need a grid; each Reset entry needs its directions shown.
    const bool anyGrid = grid != GridChoice::None;
    resetMenu_->menuAction()->setEnabled(anyGrid);
    anchorsMenu_->menuAction()->setEnabled(anyGrid);
    // With a Horizontal grid only gridReset0 is enabled, and gridReset1 (Vertical) and gridReset2
    // (Both) are disabled. With Both, all three are enabled.
    for (int i = 0; i < 3; ++i) {
        const auto directions = static_cast<GridChoice>(i + 1);
        window_.action(QStringLiteral("gridReset%1").arg(i))
            ->setEnabled(grid == GridChoice::Both || grid == directions);
    }
    CommandBar& bar = *window_.commandBar();
    bar.setToggle(UpperButton::Gridlines, anyGrid);
    bar.setToggle(UpperButton::Snap, s.snap[0] || s.snap[1]);
}

void GridCommands::openGridPage(bool currentFile)
{
    // For new files docWindow stays null and the page starts from the defaults. For the current
    // file, without a drawing or its header, nothing opens.
    DocumentWindow* docWindow = currentFile ? window_.activeDocument() : nullptr;
    if (currentFile && (!docWindow || !docWindow->header()))
        return;
    const defaults_t& defaults = context_.preferences().defaults;
    auto owned = std::make_unique<GridSnapPage>(
        docWindow ? gridOptionsOfDrawing(defaults, *docWindow->header()) : defaults);
    GridSnapPage* page = owned.get();
    WizardWindow& host = *window_.wizardWindow();
    const QString title = tr("Grid and Snap") + QStringLiteral(" - ") + (docWindow ? docWindow->title() : tr("New Files"));
    // When the host does not show the page, no Save handler is connected.
    if (!host.showPage(std::move(owned), title, tr("&Save")))
        return;
    // The page belongs to the drawing it was opened for, whichever is active when it is saved.
    QPointer<DocumentWindow> target = docWindow;
    // The connection uses the page as its context, so it ends with the page. The page check makes
    // a Save meant for another page in the same host skip this one.
    connect(&host, &WizardWindow::applyRequested, page, [this, page, target, currentFile, &host] {
        if (host.page() != page)
            return;
        if (!currentFile || target)
            saveGridPage(page->options(), target);
        host.closePage();
    });
}

// With a target, the options go to that drawing alone and nothing is written to disk. Without one,
// they become the defaults for new files and the settings file is written at once, with a warning
// if that fails.
void GridCommands::saveGridPage(const defaults_t& options, DocumentWindow* target)
{
    if (target) {
        target->applyGridOptions(options);
        refresh();
        return;
    }
    // refresh follows the defaults only while no drawing is active, so the checks may stay as they
    // are.
    context_.preferences().defaults = options;
    refresh();
    const SettingsStore* store = context_.settingsStore();
    // An unreadable settings file was reported at the start and is left alone.
    if (!context_.saveSettings() && store && !store->unreadable())
        context_.prompt().ask(UserPrompt::Kind::Warning,
            tr("The settings could not be saved to \"%1\".").arg(QDir::toNativeSeparators(store->filePath())),
            UserPrompt::Buttons::Ok);
}
