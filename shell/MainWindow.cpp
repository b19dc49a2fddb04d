/*
 * Assembles the main window and links its parts. buildLayout creates the command bar, side panel,
 * next-step box, document area, page navigator and panels. The constructor then creates the wizard
 * window and the command helpers that take it, builds the menus and timers, installs the key
 * watcher and calls startUp; each step uses members that the earlier ones set. Every document
 * window is connected as the document area creates it, and most of its signals are acted on only
 * while it is the active one. Single-shot timers delay the first drawing, the font listing, the
 * first-time setup and its end, the check after a window closes, and the opening of requested
 * files. Closing asks about unsaved drawings, closes every window and writes the settings unless
 * the setup was abandoned.
 */
#include "shell/MainWindow.h"

#include "base/UserPrompt.h"
#include "canvas/EditorContext.h"
#include "canvas/FileCommands.h"
#include "canvas/widgets/DocumentWindow.h"
#include "model/History.h"
#include "model/ItemBody.h"
#include "model/ItemList.h"
#include "panels/LinePanel.h"
#include "panels/ToolPalette.h"
#include "panels/WizardWindow.h"
#include "shell/OutputCommands.h"
#include "platform/FontList.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/OpenRequestMacro.h"
#include "shell/CommandBar.h"
#include "shell/CustomizeCommands.h"
#include "shell/DocumentArea.h"
#include "shell/FirstRunPage.h"
#include "shell/FirstTimeSetup.h"
#include "shell/GridCommands.h"
#include "shell/KeyWatcher.h"
#include "shell/NextStepBox.h"
#include "shell/PageNavigator.h"
#include "shell/PageSetupCommand.h"
#include "shell/RecentFilesMenu.h"
#include "shell/SidePanel.h"
#include "shell/ItemPanels.h"
#include "shell/PictureCommands.h"
#include "shell/ToolPanels.h"
#include "shell/WindowMenu.h"
#include "shell/ZoomControl.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>

namespace {

constexpr int kUpperMenuHeight = 24;
constexpr int kUpperMenuMaxHeight = 30;
// The side panel's share of the body splitter at the start is this width plus 16 pixels.
constexpr int kSidePanelWidth = 120;
// How often open requests look again whether the question they wait for has gone.
constexpr int kRequestRetryMs = 100;

// Asked once for all modified drawings. Yes saves them one by one and No ends without saving.
const char* const kExitQuestion = "One or more files were modified, but the changes have not been saved.\n"
                                  "Do you want to save the files?";

// Only sets the timer up; callers start it.
void oneShot(QTimer& timer, int ms)
{
    timer.setSingleShot(true);
    timer.setInterval(ms);
}

// The Edit menu entry of a selection button of the upper menu.
const char* editEntryOf(UpperButton button)
{
    // commandButtonClicked calls this only for the six selection buttons, so the default branch
    // stands for SplitGroup.
    switch (button) {
    case UpperButton::ToBack:
        return "placeBehind";
    case UpperButton::ToFront:
        return "placeOnTop";
    case UpperButton::Paste:
        return "paste";
    case UpperButton::Copy:
        return "copy";
    case UpperButton::JoinItems:
        return "joinItems";
    default:
        return "splitGroup";
    }
}

} // namespace

MainWindow::MainWindow(EditorContext& context, QWidget* parent)
    : QMainWindow(parent)
    , context_(context)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Tavelle"));
    buildLayout();
    // Created after buildLayout and before the helpers, because PictureCommands, PageSetupCommand,
    // OutputCommands and CustomizeCommands each take it by reference.
    wizardWindow_ = new WizardWindow(this);
    pictures_ = new PictureCommands(context_, *documentArea_, *wizardWindow_, this);
    // A new drawing asked for by the picture commands goes through openDocument, which also
    // enables the document commands.
    pictures_->setNewDrawing([this] { return openDocument({}); });
    pictures_->setDrawingFileHandler([this](const QString& path) { return insertDrawingFile(path); });
    pages_->setPictureDialogOpener([this](Page page) { pictures_->openPage(page); });
    pictures_->addClipPage(*sidePanel_, *pages_);
    pageSetup_ = new PageSetupCommand(context_, *wizardWindow_, *documentArea_, this);
    ToolPalette* palette = sidePanel_->toolPalette();
    palette->setPageSetupAvailable(true);
    connect(palette, &ToolPalette::pageSetupRequested, this,
        [this] { pageSetup_->openForDocument(activeDocument()); });
    output_ = new OutputCommands(context_, *wizardWindow_, this);
    customize_ = new CustomizeCommands(context_, *wizardWindow_, *documentArea_, *sidePanel_, this);
    buildMenus();
    createTimers();
    // The main window is the home, so only keys pressed in it reach a drawing. The picture
    // commands are offered every key first.
    keyWatcher_ = new KeyWatcher(
        this, [this] { return activeDocument(); }, this);
    keyWatcher_->setFirstOffer([this](QWidget* window, int key, Qt::KeyboardModifiers modifiers) {
        return pictures_->keyDown(window, key, modifiers);
    });
    // Runs last because it refreshes the grid state through the grid commands that the menus set
    // up.
    startUp();
}

MainWindow::~MainWindow()
{
    // The children (document area, document windows, upper menu, timers) are
    // destroyed after this; none may call back into a half-destroyed main window.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void MainWindow::buildLayout()
{
    // The upper menu over the rest; the splitter lets it grow from 24 to 30
    // pixels only.
    auto* outer = new QSplitter(Qt::Vertical, this);
    outer->setObjectName(QStringLiteral("commandBarSplitter"));
    outer->setChildrenCollapsible(false);
    outer->setHandleWidth(3);
    commandBar_ = new CommandBar(outer);
    commandBar_->setMinimumHeight(kUpperMenuHeight);
    commandBar_->setMaximumHeight(kUpperMenuMaxHeight);
    commandBar_->setObjectName(QStringLiteral("commandBar"));

    auto* body = new QSplitter(Qt::Horizontal, outer);
    body->setObjectName(QStringLiteral("sidePanelSplitter"));
    body->setChildrenCollapsible(false);

    auto* side = new QSplitter(Qt::Vertical, body);
    side->setObjectName(QStringLiteral("nextStepSplitter"));
    side->setChildrenCollapsible(false);
    auto* scroll = new QScrollArea(side);
    scroll->setObjectName(QStringLiteral("sidePanelArea"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent; setWidget makes the scroll area its owner.
    sidePanel_ = new SidePanel;
    scroll->setWidget(sidePanel_);
    nextStepBox_ = new NextStepBox(side);
    // The side panel area takes any extra height, while the next-step box keeps its own.
    side->setStretchFactor(0, 1);
    side->setStretchFactor(1, 0);

    documentArea_ = new DocumentArea(context_, body);
    body->setStretchFactor(0, 0);
    body->setStretchFactor(1, 1);
    // The stretch factors give any later growth to the document area, not to the side panel.
    body->setSizes({ kSidePanelWidth + 16, 1000 });
    outer->setStretchFactor(0, 0);
    outer->setStretchFactor(1, 1);
    setCentralWidget(outer);

    statusBar()->setObjectName(QStringLiteral("statusBar"));
    resize(1100, 760);

    // Created only after every widget it takes by reference exists. No pointer to ItemPanels is
    // kept, because this window, as its parent, owns it.
    pages_ = new PageNavigator(context_, *documentArea_, *sidePanel_, *commandBar_, *nextStepBox_, this);
    auto* toolPanels = new ToolPanels(context_, *sidePanel_, *pages_, this);
    new ItemPanels(context_, *sidePanel_, *pages_, *documentArea_, toolPanels->memory(), this);
    // The links run the Edit menu's entries, which do nothing while disabled.
    const auto entry = [this](const char* name) {
        return [this, name] {
            if (QAction* command = action(QString::fromLatin1(name)))
                command->trigger();
        };
    };
    pages_->setGroupCommands(entry("joinItems"), entry("splitGroup"));
    connect(commandBar_, &CommandBar::buttonClicked, this, &MainWindow::commandButtonClicked);
    connect(documentArea_, &DocumentArea::documentCreated, this, &MainWindow::connectDocument);
    connect(documentArea_, &DocumentArea::documentActivated, this, &MainWindow::documentActivated);
    connect(documentArea_, &DocumentArea::documentDestroyed, this, &MainWindow::documentDestroyed);
}

void MainWindow::createTimers()
{
    // The first drawing comes 500 ms after its timer starts, the setup 1000 ms, and the end of an
    // abandoned setup 500 ms. The request timer gets its interval at each start instead.
    oneShot(firstDrawingTimer_, 500);
    oneShot(lastWindowTimer_, 200);
    oneShot(fontListTimer_, 200);
    oneShot(setupTimer_, 1000);
    oneShot(setupEndTimer_, 500);
    // If a file was opened before the timer fired, no empty drawing is added.
    connect(&firstDrawingTimer_, &QTimer::timeout, this, [this] {
        if (documents().empty())
            fileNew();
    });
    connect(&lastWindowTimer_, &QTimer::timeout, this, &MainWindow::afterDocumentClosed);
    pendingRequestTimer_.setSingleShot(true);
    connect(&pendingRequestTimer_, &QTimer::timeout, this, &MainWindow::openRequestedFiles);
    // Listing the fonts makes the system read its whole font collection, which
    // takes a moment: doing it once the window shows keeps the start quick and
    // spares the first text that is drawn the wait.
    connect(&fontListTimer_, &QTimer::timeout, this, [] { scalableFontFamilies(); });
    connect(&setupTimer_, &QTimer::timeout, this, &MainWindow::showFirstTimeSetup);
    connect(&setupEndTimer_, &QTimer::timeout, this, &MainWindow::endAfterCancelledSetup);
}

void MainWindow::startUp()
{
    // The window starts in the state it has with no drawing open.
    setDocumentCommandsEnabled(false);
    updateEditCommands();
    updateUndoRedoButtons();
    refreshGridState();
    pages_->showPage(Page::Select);
    // A new drawing opens half a second after the window shows; at the first
    // start the setup comes first and opens it when it is done.
    if (firstTimeSetupDone(context_))
        firstDrawingTimer_.start();
    else
        setupTimer_.start();
    fontListTimer_.start();
    retryRegistration(context_);
    // The zero-delay timer puts the warning off until the event loop runs, after the constructor
    // has returned.
    if (const SettingsStore* store = context_.settingsStore(); store && store->unreadable())
        QTimer::singleShot(0, this, [this, path = store->filePath()] { reportUnreadableSettings(path); });
}

void MainWindow::showFirstTimeSetup()
{
    FirstRunPage* page = runFirstTimeSetup(*wizardWindow_, context_);
    // A null page means no setup is shown, so the first drawing opens on its usual timer.
    if (!page) {
        firstDrawingTimer_.start();
        return;
    }
    ToolPalette* palette = sidePanel_->toolPalette();
    // The palette's hint stays hidden while the setup is on show and returns when it finishes.
    palette->setHintHidden(true);
    connect(page, &FirstRunPage::finished, this, [this, palette] {
        palette->setHintHidden(false);
        firstDrawingTimer_.start();
    });
    // An abandoned setup ends the program half a second later.
    connect(page, &FirstRunPage::abandoned, this, [this] { setupEndTimer_.start(); });
}

// The setup runs again at the next start.
void MainWindow::endAfterCancelledSetup()
{
    // The flag stops closeEvent from writing the settings, so the setup is not recorded as done.
    // If the close is refused, it is cleared so that a later close saves the settings.
    setupCancelled_ = true;
    if (!close())
        setupCancelled_ = false;
}


// Told once, as the window opens: the built-in settings are in use and
// nothing the user changes will be kept, since the file is left alone.
void MainWindow::reportUnreadableSettings(const QString& path)
{
    context_.prompt().ask(UserPrompt::Kind::Warning,
        tr("The settings file \"%1\" cannot be read.\nTavelle starts with its built-in settings, and your "
           "settings will not be saved when it ends.")
            .arg(QDir::toNativeSeparators(path)),
        UserPrompt::Buttons::Ok);
}

DocumentWindow* MainWindow::activeDocument() const
{
    return documentArea_->activeDocument();
}

std::vector<DocumentWindow*> MainWindow::documents() const
{
    return documentArea_->documents();
}

DocumentWindow* MainWindow::openDocument(const QString& fileName)
{
    // The document commands are enabled only when a window opens; nothing disables them here.
    DocumentWindow* docWindow = documentArea_->open(fileName);
    if (docWindow)
        setDocumentCommandsEnabled(true);
    return docWindow;
}

void MainWindow::connectDocument(DocumentWindow* docWindow)
{
    pictures_->connectDocument(docWindow);
    // The title goes to the parent subwindow, if any, and to the Window menu. The menu's check is
    // set again only for the active window.
    connect(docWindow, &DocumentWindow::titleChanged, this, [this, docWindow](const QString& title) {
        if (auto* sub = docWindow->parentWidget())
            sub->setWindowTitle(title);
        windowMenu_->setTitle(docWindow->windowId(), title);
        if (docWindow == activeDocument())
            windowMenu_->check(docWindow->windowId());
    });
    connect(docWindow, &DocumentWindow::zoomChanged, zoom_, &ZoomControl::show);
    connect(docWindow, &DocumentWindow::zoomStepsRequested, zoom_, &ZoomControl::zoomBySteps);
    connect(docWindow, &DocumentWindow::fileUsed, recentFiles_, &RecentFilesMenu::add);
    connect(docWindow, &DocumentWindow::gridStateChanged, this, [this, docWindow] {
        if (docWindow == activeDocument())
            refreshGridState();
    });
    connect(docWindow, &DocumentWindow::toolPageRequested, pages_, &PageNavigator::showRequested);
    // Page requests from a window that is not active are dropped, while tool page requests are
    // passed on from any window.
    connect(docWindow, &DocumentWindow::pageRequested, pages_, [this, docWindow](Page page) {
        if (docWindow == activeDocument())
            pages_->showRequested(page);
    });
    connect(docWindow, &DocumentWindow::historyChanged, this, [this, docWindow] {
        if (docWindow == activeDocument())
            updateUndoRedoButtons();
    });
    connect(docWindow, &DocumentWindow::selectionChanged, this, [this, docWindow] {
        if (docWindow == activeDocument()) {
            updateEditCommands();
            updateUndoRedoButtons();
        }
    });
    // The line panel learns whether a first point exists only when it is the current frame of the
    // side panel.
    connect(docWindow, &DocumentWindow::pointCountChanged, this, [this, docWindow](int count) {
        if (docWindow != activeDocument())
            return;
        if (auto* line = qobject_cast<LinePanel*>(sidePanel_->currentFrame()))
            line->setFirstPointEntered(count > 0);
    });
    connect(docWindow, &DocumentWindow::activated, this,
        [this, docWindow] { windowMenu_->check(docWindow->windowId()); });
}

void MainWindow::documentActivated(DocumentWindow* docWindow)
{
    windowMenu_->check(docWindow->windowId());
    refreshGridState();
    updateUndoRedoButtons();
    updateEditCommands();
}

void MainWindow::documentDestroyed(std::int32_t windowId)
{
    windowMenu_->remove(windowId);
    // The check is delayed by 200 ms rather than made here, and afterDocumentClosed looks again
    // whether any window is left.
    lastWindowTimer_.start();
}

// When the last document window has gone, the main window returns to how it
// started: zoom 100 %, the tool palette, the grid of new files, no document
// commands.
void MainWindow::afterDocumentClosed()
{
    // While another window is still open, nothing is reset.
    if (!documents().empty())
        return;
    zoom_->show(1.0);
    pages_->showPage(Page::Select);
    refreshGridState();
    setDocumentCommandsEnabled(false);
    updateUndoRedoButtons();
    updateEditCommands();
}

// The Grid, Anchors and Snap checks and the Gridlines and Snap buttons follow
// the active drawing, or the settings for new files when none is open.
void MainWindow::refreshGridState()
{
    gridCommands_->refresh();
}

void MainWindow::commandButtonClicked(UpperButton button)
{
    using B = UpperButton;
    // May be null. Export and Print receive it as it is, and the other cases check it.
    DocumentWindow* docWindow = activeDocument();
    switch (button) {
    case B::New:
        fileNew();
        break;
    case B::Open:
        fileOpen();
        break;
    case B::Save:
        fileSave();
        break;
    case B::Export:
        output_->exportExact(docWindow);
        break;
    case B::Print:
        output_->print(docWindow);
        break;
    case B::Repaint:
        if (docWindow) {
            selectOnly(docWindow->items(), nullptr);
            docWindow->repaintCanvas();
            pages_->showPage(Page::Select);
        }
        break;
    case B::Undo:
    case B::Redo:
        if (docWindow) {
            button == B::Undo ? docWindow->undo() : docWindow->redo();
            pages_->showPage(Page::Select);
        }
        break;
    case B::Erase:
        if (docWindow) {
            docWindow->eraseSelection();
            pages_->showLater(Page::Select);
        }
        break;
    case B::ToBack:
    case B::ToFront:
    case B::Paste:
    case B::Copy:
    case B::JoinItems:
    case B::SplitGroup:
        // The same commands as the Edit menu's entries.
        action(QString::fromLatin1(editEntryOf(button)))->trigger();
        break;
    case B::ZoomOut:
        zoom_->zoomOut();
        break;
    case B::ZoomIn:
        zoom_->zoomIn();
        break;
    default:
        // The pointer and the tool buttons show their tool's page.
        if (const ToolInfo* tool = toolOfButton(button))
            pages_->showPage(tool->page);
        break;
    }
}

void MainWindow::updateUndoRedoButtons()
{
    const DocumentWindow* docWindow = activeDocument();
    // With no drawing, a default-constructed HistoryAvailability sets both; the menu entries and
    // the buttons are kept alike.
    const HistoryAvailability a
        = docWindow ? historyAvailability(docWindow->items()) : HistoryAvailability {};
    action(QStringLiteral("undo"))->setEnabled(a.canUndo);
    action(QStringLiteral("redo"))->setEnabled(a.canRedo);
    commandBar_->setButtonEnabled(UpperButton::Undo, a.canUndo);
    commandBar_->setButtonEnabled(UpperButton::Redo, a.canRedo);
}

QString MainWindow::executeOpenMacro(const QString& macro)
{
    // An activate request queues an empty name. openRequestedFiles skips it but still brings the
    // window forward. An empty return means the request was accepted; otherwise it holds the
    // reason.
    if (isActivateMacro(macro)) {
        pendingRequests_.append(QString());
        // start(0) runs the opening after the current event, and restarting it lets several
        // requests be handled in one pass.
        pendingRequestTimer_.start(0);
        return {};
    }
    const QString fileName = fileNameFromMacro(macro);
    if (fileName.isEmpty())
        return tr("the request names no file");
    if (!QFileInfo(fileName).isFile())
        return tr("cannot find the file");
    // Stored as an absolute path because the file is opened later, from the timer.
    pendingRequests_.append(QFileInfo(fileName).absoluteFilePath());
    pendingRequestTimer_.start(0);
    return {};
}

// Requests wait while a question or dialog is open: the answer belongs to
// the drawing it was asked about, which a request must not swap underneath.
void MainWindow::openRequestedFiles()
{
    // The flag stops a nested pass while the loop below is still opening files. A waiting request
    // looks again every 100 ms.
    if (openingRequests_ || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        pendingRequestTimer_.start(kRequestRetryMs);
        return;
    }
    openingRequests_ = true;
    // Each name is taken off before it is opened, so a request added while a file opens is handled
    // by the same loop.
    while (!pendingRequests_.isEmpty()) {
        const QString fileName = pendingRequests_.takeFirst();
        if (!fileName.isEmpty())
            openDocument(fileName);
    }
    openingRequests_ = false;
    // The window is brought forward even when every request was empty.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void MainWindow::fileNew()
{
    openDocument(QString());
}

void MainWindow::fileOpen()
{
    // Only a file that was opened joins the recently used files.
    const QString path = openFileDialog(this, context_, nullptr).trimmed();
    // The path is trimmed, and it joins the recent files only if it opened.
    if (!path.isEmpty() && openDocument(path))
        recentFiles_->add(path);
}

void MainWindow::fileSave()
{
    if (DocumentWindow* docWindow = activeDocument())
        docWindow->saveDocument(false);
}

void MainWindow::fileSaveAs()
{
    if (DocumentWindow* docWindow = activeDocument())
        docWindow->saveDocumentAs();
}

void MainWindow::fileClose()
{
    if (DocumentWindow* docWindow = activeDocument())
        documentArea_->closeDocument(docWindow);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // When the question is cancelled or a save fails, the close is refused and nothing is closed.
    if (!exitQuery()) {
        event->ignore();
        return;
    }
    // No further questions are needed, since exitQuery has already asked, or saved each modified
    // drawing.
    for (DocumentWindow* docWindow : documents())
        docWindow->closeWithoutQuestions();
    if (!setupCancelled_)
        context_.saveSettings();
    event->accept();
}

// Asks about unsaved drawings; true when the program may end.
bool MainWindow::exitQuery()
{
    // Searched again on each pass, because the drawings that are saved get closed.
    const auto firstModified = [this]() -> DocumentWindow* {
        for (DocumentWindow* docWindow : documents())
            if (docWindow->isModified())
                return docWindow;
        return nullptr;
    };
    if (!firstModified())
        return true;
    const UserPrompt::Answer answer = context_.prompt().ask(
        UserPrompt::Kind::Warning, QString::fromLatin1(kExitQuestion), UserPrompt::Buttons::YesNoCancel);
    if (answer == UserPrompt::Answer::No)
        return true;
    // Cancel, or any answer other than Yes or No, keeps the program open.
    if (answer != UserPrompt::Answer::Yes)
        return false;
    // Each modified drawing is brought to the front before it is saved. A failed or cancelled save
    // stops the exit. With three modified drawings and a failure at the second, the first is
    // closed and the other two stay open.
    while (DocumentWindow* docWindow = firstModified()) {
        documentArea_->bringToFront(docWindow);
        if (!docWindow->saveDocument(true))
            return false;
        docWindow->closeWithoutQuestions();
    }
    return true;
}
