// The Edit menu and the commands on the selection: history, clipboard,
// groups, stacking order, aligning and distributing, with their availability.
#include "shell/MainWindow.h"

#include "canvas/EditorContext.h"
#include "canvas/widgets/DocumentWindow.h"
#include "model/ItemList.h"
#include "model/SelectionSummary.h"
#include "shell/PageNavigator.h"

#include <QMenu>
#include <QMenuBar>

#include <tuple>

namespace {

QKeySequence ctrl(int key)
{
    return QKeySequence(Qt::CTRL | key);
}

// The Align submenu's entries.
struct AlignEntry {
    const char* name;
    const char* caption;
    Alignment how;
};
constexpr AlignEntry kAlignEntries[] = {
    { "alignLeft", "&Left", Alignment::Left },
    { "alignCenter", "&Center", Alignment::Centre },
    { "alignRight", "&Right", Alignment::Right },
    { "alignTop", "&Top", Alignment::Top },
    { "alignMiddle", "&Middle", Alignment::Middle },
    { "alignBottom", "&Bottom", Alignment::Bottom },
};

} // namespace

// Builds the Edit menu. It must run after buildFileMenu, which assigns documentCommands_ afresh
// and would drop the Clear Undo entry pushed here. The selection entries get their enabled state
// from updateEditCommands, not here.
void MainWindow::buildEditMenu()
{
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QAction* undo = addEntry(edit, "undo", tr("&Undo"), { ctrl(Qt::Key_Z) });
    // Redo answers three shortcuts; the first in the list is the one the menu shows.
    QAction* redo = addEntry(edit, "redo", tr("&Redo"),
        { QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z), ctrl(Qt::Key_Y),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) });
    QAction* clearUndo = addEntry(edit, "clearUndo", tr("&Clear Undo and Redo"));
    connect(undo, &QAction::triggered, this, [this] { onActiveDocument(&DocumentWindow::undo); });
    connect(redo, &QAction::triggered, this, [this] { onActiveDocument(&DocumentWindow::redo); });
    connect(clearUndo, &QAction::triggered, this, [this] { onActiveDocument(&DocumentWindow::clearUndoHistory); });
    documentCommands_.push_back(clearUndo);
    edit->addSeparator();
    // Cut erases the selection; it puts nothing on the clipboard.
    addSelectionCommand(edit, "cut", tr("Cu&t"), { ctrl(Qt::Key_Delete), ctrl(Qt::Key_X) },
        &DocumentWindow::eraseSelection);
    // Copy is wired by hand, not through addSelectionCommand, so that updateEditCommands runs
    // afterwards and Paste follows the clipboard's new content.
    QAction* copy = addEntry(edit, "copy", tr("&Copy"), { ctrl(Qt::Key_Insert), ctrl(Qt::Key_C) });
    connect(copy, &QAction::triggered, this, [this] {
        if (DocumentWindow* docWindow = activeDocument()) {
            docWindow->copySelection();
            updateEditCommands();
        }
    });
    addSelectionCommand(edit, "paste", tr("&Paste"), { QKeySequence(Qt::SHIFT | Qt::Key_Insert), ctrl(Qt::Key_V) },
        &DocumentWindow::pasteClipboard);
    edit->addSeparator();
    addSelectionCommand(edit, "joinItems", tr("&Join Items"), {}, &DocumentWindow::joinItems);
    addSelectionCommand(edit, "splitGroup", tr("&Split Group"), {}, &DocumentWindow::splitGroup);
    edit->addSeparator();
    addSelectionCommand(edit, "placeBehind", tr("Place &Behind"), {}, &DocumentWindow::placeBehind);
    addSelectionCommand(edit, "placeOnTop", tr("Place on T&op"), {}, &DocumentWindow::placeOnTop);
    QMenu* align = edit->addMenu(tr("&Align"));
    align->setObjectName(QStringLiteral("alignMenu"));
    // The alignment is copied into a local so the lambda holds its own value of it.
    for (const AlignEntry& e : kAlignEntries) {
        const Alignment how = e.how;
        connect(addEntry(align, e.name, tr(e.caption)), &QAction::triggered, this, [this, how] {
            if (DocumentWindow* docWindow = activeDocument())
                docWindow->alignSelection(how);
        });
    }
    QMenu* distribute = edit->addMenu(tr("&Distribute"));
    distribute->setObjectName(QStringLiteral("distributeMenu"));
    // The bindings name parts of the initializer list's temporary tuples, and a lambda cannot
    // capture a structured binding before C++20. So the orientation is copied into a local first.
    for (const auto& [name, caption, along] : { std::tuple("distributeHorizontally", "&Horizontally", Qt::Horizontal),
             std::tuple("distributeVertically", "&Vertically", Qt::Vertical) }) {
        const Qt::Orientation orientation = along;
        connect(addEntry(distribute, name, tr(caption)), &QAction::triggered, this, [this, orientation] {
            if (DocumentWindow* docWindow = activeDocument())
                docWindow->distributeSelection(orientation);
        });
    }
    // Undo and Redo start disabled and stay so until the active drawing allows them.
    for (QAction* entry : { undo, redo })
        entry->setEnabled(false);
}

// Does nothing when no document window is active.
void MainWindow::onActiveDocument(void (DocumentWindow::*command)())
{
    if (DocumentWindow* docWindow = activeDocument())
        (docWindow->*command)();
}

// Connects the entry to a DocumentWindow member run on whichever window is active when it fires.
// The command's bool result is not used, and the entry's enabled state is left to
// updateEditCommands.
QAction* MainWindow::addSelectionCommand(QMenu* menu, const char* name, const QString& caption,
    const QList<QKeySequence>& keys, bool (DocumentWindow::*command)())
{
    QAction* entry = addEntry(menu, QString::fromLatin1(name), caption, keys);
    connect(entry, &QAction::triggered, this, [this, command] {
        if (DocumentWindow* docWindow = activeDocument())
            (docWindow->*command)();
    });
    return entry;
}

bool MainWindow::insertDrawingFile(const QString& path)
{
    DocumentWindow* docWindow = activeDocument();
    if (!docWindow)
        return false;
    // The Edit commands are refreshed whether or not the insert succeeded.
    const bool inserted = docWindow->insertDrawingFile(path);
    updateEditCommands();
    return inserted;
}

// Works with a null item list when no drawing is active, so every selection command turns off.
// Align needs at least two selection units and Distribute three. For example, two units enable
// Align but leave Distribute disabled.
void MainWindow::updateEditCommands()
{
    DocumentWindow* docWindow = activeDocument();
    ItemList* document = docWindow ? &docWindow->items() : nullptr;
    const EditCommandState state = editCommandState(document, context_.clipboard());
    const int units = document && state.hasSelection ? countSelectionUnits(*document, true) : 0;
    for (const char* name : { "cut", "copy", "placeBehind", "placeOnTop" })
        action(QString::fromLatin1(name))->setEnabled(state.hasSelection);
    // Paste also needs an open drawing, whatever the clipboard allows.
    action(QStringLiteral("paste"))->setEnabled(document && state.canPaste);
    action(QStringLiteral("joinItems"))->setEnabled(state.canJoin);
    action(QStringLiteral("splitGroup"))->setEnabled(state.canSplit);
    // The submenus are found by the object names set in buildEditMenu, so a rename must be made in
    // both places.
    findChild<QMenu*>(QStringLiteral("alignMenu"))->menuAction()->setEnabled(units >= 2);
    findChild<QMenu*>(QStringLiteral("distributeMenu"))->menuAction()->setEnabled(units >= 3);
    // The side panel's pages follow the same selection state.
    pages_->refreshSelectionCommands();
}
