/*
 * Builds the menu bar in a fixed order: File, Insert, Edit, Zoom, Tools, Customize, Window and
 * Help. Along the way it creates the collaborators that own parts of it: the recent-files list,
 * the zoom control, the grid commands and the Window menu. Every entry gets an object name, so
 * action() and the status bar can find it through findChild later. Several entries drive an
 * upper-menu button through QAction::changed, so entry and button stay enabled together. Entries
 * that need a drawing are collected in documentCommands_ for setDocumentCommandsEnabled. Building
 * uses commandBar_, documentArea_, pages_, pageSetup_, output_ and customize_, so these must exist
 * beforehand.
 */
#include "shell/MainWindow.h"

#include "canvas/EditorContext.h"
#include "canvas/widgets/DocumentWindow.h"
#include "shell/CommandBar.h"
#include "shell/CustomizeCommands.h"
#include "shell/DocumentArea.h"
#include "shell/GridCommands.h"
#include "shell/OutputCommands.h"
#include "shell/PageNavigator.h"
#include "shell/PageSetupCommand.h"
#include "shell/RecentFilesMenu.h"
#include "shell/WindowMenu.h"
#include "shell/ZoomControl.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>

#include <tuple>

namespace {

// Entries without a command carry this status tip and stay disabled, so
// nothing looks usable that does nothing.
const char* const kUnavailableTip = "Not available in this version yet";

QKeySequence ctrl(int key)
{
    return QKeySequence(Qt::CTRL | key);
}

} // namespace

void MainWindow::buildMenus()
{
    // File comes before Edit because buildFileMenu assigns documentCommands_ and buildEditMenu
    // appends to it.
    buildFileMenu();
    buildInsertMenu();
    buildEditMenu();
    QMenu* zoom = menuBar()->addMenu(tr("&Zoom"));
    zoom_ = new ZoomControl(zoom, *commandBar_, this);
    // A zoom chosen while no drawing is active changes nothing here.
    connect(zoom_, &ZoomControl::zoomChosen, this, [this](double chosen) {
        if (DocumentWindow* docWindow = activeDocument())
            docWindow->applyZoom(chosen);
    });
    buildToolsMenu();
    buildCustomizeMenu();
    QMenu* window = menuBar()->addMenu(tr("&Window"));
    window->setObjectName(QStringLiteral("windowMenu"));
    windowMenu_ = new WindowMenu(window, this);
    // An id whose window no longer exists yields null, and nothing is brought to the front.
    connect(windowMenu_, &WindowMenu::chosen, this, [this](std::int32_t windowId) {
        if (DocumentWindow* target = documentArea_->documentById(windowId))
            documentArea_->bringToFront(target);
    });
    connect(windowMenu_, &WindowMenu::checkedChanged, this, &MainWindow::showCurrentFile);
    addSwitchingKeys();
    // A reused document window leaves the Window menu.
    connect(documentArea_, &DocumentArea::documentReused, windowMenu_, &WindowMenu::remove);
    // With an empty title, the Current File entries stay hidden until a window is checked.
    showCurrentFile(QString());
    buildHelpMenu();
}

// Ctrl+Tab and Ctrl+Shift+Tab go through the drawings, most recently used
// first, as in other programs with several documents.
void MainWindow::addSwitchingKeys()
{
    // Shift+Tab arrives as Backtab on most systems, as Shift+Tab on some.
    const std::pair<const char*, QList<QKeySequence>> keys[] = {
        { "nextDocumentKey", { QKeySequence(Qt::CTRL | Qt::Key_Tab) } },
        { "previousDocumentKey",
            { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab) } },
    };
    // These actions belong to the window, not to a menu, so their shortcuts work without a visible
    // entry. Being children of this window lets action() find them below.
    for (const auto& [name, shortcuts] : keys) {
        auto* entry = new QAction(this);
        entry->setObjectName(QString::fromLatin1(name));
        entry->setShortcuts(shortcuts);
        addAction(entry);
    }
    connect(action(QStringLiteral("nextDocumentKey")), &QAction::triggered, documentArea_,
        &QMdiArea::activateNextSubWindow);
    connect(action(QStringLiteral("previousDocumentKey")), &QAction::triggered, documentArea_,
        &QMdiArea::activatePreviousSubWindow);
}

// The name is what action() later searches for. An empty key list leaves the entry without a
// shortcut.
QAction* MainWindow::addEntry(
    QMenu* menu, const QString& name, const QString& caption, const QList<QKeySequence>& keys)
{
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    entry->setShortcuts(keys);
    return entry;
}

// Adds a disabled entry whose status tip says it is not yet available.
QAction* MainWindow::addUnavailableEntry(
    QMenu* menu, const QString& name, const QString& caption, const QList<QKeySequence>& keys)
{
    QAction* entry = addEntry(menu, name, caption, keys);
    entry->setEnabled(false);
    entry->setStatusTip(tr(kUnavailableTip));
    return entry;
}

// Returns null when no child action carries that name.
QAction* MainWindow::action(const QString& name) const
{
    return findChild<QAction*>(name);
}

void MainWindow::buildFileMenu()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    connect(addEntry(file, "fileNew", tr("&New"), { ctrl(Qt::Key_N) }), &QAction::triggered, this,
        &MainWindow::fileNew);
    connect(addEntry(file, "fileOpen", tr("&Open..."), { ctrl(Qt::Key_O) }), &QAction::triggered, this,
        &MainWindow::fileOpen);

    QMenu* reopen = file->addMenu(tr("&Reopen"));
    reopen->setObjectName(QStringLiteral("reopenMenu"));
    // The recent-files list fills the Reopen submenu, and a chosen file opens through
    // openDocument.
    recentFiles_ = new RecentFilesMenu(context_, reopen, this);
    connect(recentFiles_, &RecentFilesMenu::openRequested, this, &MainWindow::openDocument);

    QAction* save = addEntry(file, "fileSave", tr("&Save"), { ctrl(Qt::Key_S) });
    QAction* saveAs
        = addEntry(file, "fileSaveAs", tr("Save &As..."), { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) });
    QAction* close = addEntry(file, "fileClose", tr("&Close"), { ctrl(Qt::Key_W), ctrl(Qt::Key_F4) });
    connect(save, &QAction::triggered, this, &MainWindow::fileSave);
    connect(saveAs, &QAction::triggered, this, &MainWindow::fileSaveAs);
    connect(close, &QAction::triggered, this, &MainWindow::fileClose);
    // Assigning here resets the list, so the output entries pushed in buildOutputEntries, and
    // later Clear Undo, come after these three.
    documentCommands_ = { save, saveAs, close };
    // The upper menu's Save button can be used exactly when File > Save can.
    connect(save, &QAction::changed, commandBar_,
        [this, save] { commandBar_->setButtonEnabled(UpperButton::Save, save->isEnabled()); });
    file->addSeparator();

    QMenu* pageSetup = file->addMenu(tr("Pa&ge Setup"));
    // Slots 0 and 2 hold the Current File actions and slots 1 and 3 their separators. Their text
    // stays empty until showCurrentFile sets the active window's title.
    currentFileEntries_[0] = addEntry(pageSetup, "pageSetupCurrent", QString());
    currentFileEntries_[1] = pageSetup->addSeparator();
    // The active document is read when the entry fires, not when the menu is built.
    connect(currentFileEntries_[0], &QAction::triggered, this,
        [this] { pageSetup_->openForDocument(activeDocument()); });
    connect(addEntry(pageSetup, "pageSetupNew", tr("New Files...")), &QAction::triggered, pageSetup_,
        &PageSetupCommand::openForNewFiles);
    QMenu* gridSnap = file->addMenu(tr("&Grid and Snap"));
    currentFileEntries_[2] = addEntry(gridSnap, "gridSnapCurrent", QString());
    currentFileEntries_[3] = gridSnap->addSeparator();
    addEntry(gridSnap, "gridSnapNew", tr("New Files..."));
    file->addSeparator();
    buildOutputEntries(file);
    file->addSeparator();
    // Exit goes through QWidget::close, so closeEvent runs just as when the window itself is
    // closed.
    connect(addEntry(file, "fileExit", tr("E&xit"), { ctrl(Qt::Key_Q) }), &QAction::triggered, this,
        &QWidget::close);
}

// Print Preview, Print and Export, with the upper menu's Export and Print
// buttons usable exactly when their entries are.
void MainWindow::buildOutputEntries(QMenu* file)
{
    QAction* preview = addEntry(file, "printPreview", tr("Print Pre&view"));
    QAction* print = addEntry(file, "print", tr("&Print..."), { ctrl(Qt::Key_P) });
    QMenu* exportMenu = file->addMenu(tr("&Export"));
    QAction* exact = addEntry(exportMenu, "exportExact", tr("E&xact..."));
    QAction* smooth = addEntry(exportMenu, "exportSmooth", tr("&Smooth..."));
    // Each output command receives whichever drawing is active at the moment the entry fires.
    const std::pair<QAction*, void (OutputCommands::*)(DocumentWindow*)> commands[] = {
        { preview, &OutputCommands::preview },
        { print, &OutputCommands::print },
        { exact, &OutputCommands::exportExact },
        { smooth, &OutputCommands::exportSmooth },
    };
    for (const auto& [entry, command] : commands) {
        connect(entry, &QAction::triggered, this, [this, command] { (output_->*command)(activeDocument()); });
        documentCommands_.push_back(entry);
    }
    // The Export submenu's own entry joins the document commands too, so both export formats
    // become unreachable together.
    documentCommands_.push_back(exportMenu->menuAction());
    // The Export button follows the Exact entry only, not Smooth.
    connect(exact, &QAction::changed, commandBar_,
        [this, exact] { commandBar_->setButtonEnabled(UpperButton::Export, exact->isEnabled()); });
    connect(print, &QAction::changed, commandBar_,
        [this, print] { commandBar_->setButtonEnabled(UpperButton::Print, print->isEnabled()); });
}

void MainWindow::buildInsertMenu()
{
    QMenu* insert = menuBar()->addMenu(tr("&Insert"));
    // Tools without an Insert entry are skipped. A tool named "line" would give the object name
    // "insertline".
    for (const ToolInfo& tool : toolTable()) {
        if (!tool.insertEntry)
            continue;
        QAction* entry = addEntry(
            insert, QStringLiteral("insert%1").arg(QString::fromLatin1(tool.name)), tr(tool.insertEntry));
        const Page page = tool.page;
        connect(entry, &QAction::triggered, this, [this, page] { pages_->showLater(page); });
        // Availability is decided once, when the menu is built.
        entry->setEnabled(pages_->pageAvailable(page));
        if (!entry->isEnabled())
            entry->setStatusTip(tr(kUnavailableTip));
    }
}

void MainWindow::buildToolsMenu()
{
    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    gridCommands_ = new GridCommands(context_, *this);
    gridCommands_->addToolsMenus(tools);
    gridCommands_->connectFileEntries();
    // customize_ must already exist: as the receiver of this connection and the one in the
    // Customize menu, it must not be null.
    connect(addEntry(tools, "speed", tr("S&peed...")), &QAction::triggered, customize_,
        &CustomizeCommands::openSpeedPage);
}

void MainWindow::buildCustomizeMenu()
{
    QMenu* customize = menuBar()->addMenu(tr("&Customize"));
    const std::tuple<const char*, const char*, CustomList> entries[] = {
        { "customizeColors", "&Colors...", CustomList::Colors },
        { "customizeWeights", "Line &Weights...", CustomList::Weights },
        { "customizePatterns", "Line &Patterns...", CustomList::Patterns },
        { "customizeAlignments", "&Alignments...", CustomList::LineAngles },
        { "customizeSizes", "&Font sizes...", CustomList::FontSizes },
        { "customizeAngles", "&Text angles...", CustomList::TextAngles },
        { "customizeShadows", "&Shadows...", CustomList::Shadows },
    };
    // The list is captured by value, so each entry opens its own customisation.
    for (const auto& [name, caption, list] : entries)
        connect(addEntry(customize, QString::fromLatin1(name), tr(caption)), &QAction::triggered, customize_,
            [this, list] { customize_->customize(list); });
}

void MainWindow::buildHelpMenu()
{
    helpMenu_ = menuBar()->addMenu(tr("&Help"));
    QMenu* hints = helpMenu_->addMenu(tr("&Hints"));
    QAction* all = addEntry(hints, "hintsShowAll", tr("Show &All"));
    QAction* none = addEntry(hints, "hintsShowNone", tr("Show &None"));
    // Both entries are checkable, but neither keeps the check Qt's toggling gives it.
    // refreshHelpMenu resets both from the preferences after every click.
    all->setCheckable(true);
    none->setCheckable(true);
    connect(all, &QAction::triggered, this, [this] {
        context_.preferences().setAllHelpPages(true);
        refreshHelpMenu();
    });
    connect(none, &QAction::triggered, this, [this] {
        context_.preferences().setAllHelpPages(false);
        refreshHelpMenu();
    });
    // Refreshing before each showing keeps the checks in step with preferences changed elsewhere.
    connect(helpMenu_, &QMenu::aboutToShow, this, &MainWindow::refreshHelpMenu);
    helpMenu_->addSeparator();
    connect(addEntry(helpMenu_, "about", tr("&About")), &QAction::triggered, this, [this] {
        QMessageBox::about(this, tr("About Tavelle"),
            tr("<b>Tavelle</b> %1<br>A design editor for cards, labels and pictures.")
                .arg(QApplication::applicationVersion()));
    });
    refreshHelpMenu();
}

void MainWindow::refreshHelpMenu()
{
    // When some help pages are on and others off, neither entry is checked.
    action(QStringLiteral("hintsShowAll"))->setChecked(context_.preferences().allHelpPagesOn());
    action(QStringLiteral("hintsShowNone"))->setChecked(context_.preferences().noHelpPageOn());
}

// The "Current File" entries of Page Setup and Grid and Snap show the active
// window's title, and only while there is one.
void MainWindow::showCurrentFile(const QString& title)
{
    // All four slots, separators included, are shown or hidden together.
    for (QAction* entry : currentFileEntries_)
        entry->setVisible(!title.isEmpty());
    currentFileEntries_[0]->setText(title);
    currentFileEntries_[2]->setText(title);
}

// Switches every entry collected in documentCommands_ at once, from File and Edit alike.
void MainWindow::setDocumentCommandsEnabled(bool enabled)
{
    for (QAction* entry : documentCommands_)
        entry->setEnabled(enabled);
}
