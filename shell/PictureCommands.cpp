/*
 * Carries the picture commands from pages, drawings and keys to one picture dialog shown as a page
 * in the wizard host. insertPicture asks for a file, stores its folder and type in the
 * preferences, then hands a drawing file to the drawing-file handler or opens the dialog on a
 * picture. showDialog builds the dialog, whose inserter writes into whichever drawing is active at
 * the moment of inserting, and ties the host's title, close and Apply button to it.
 * editClipDialog, also reached through a drawing's clip-edit signal, opens the same dialog on a
 * clip and its picture store. addClipPage registers the side panel's clip page, whose changes also
 * go to the active drawing.
 */
#include "shell/PictureCommands.h"

#include "base/UserPrompt.h"
#include "canvas/EditorContext.h"
#include "canvas/PictureInsertion.h"
#include "canvas/widgets/DocumentWindow.h"
#include "model/ItemKinds.h"
#include "model/ItemList.h"
#include "model/ItemRecord.h"
#include "panels/ClipPanel.h"
#include "panels/PictureDialog.h"
#include "panels/WizardWindow.h"
#include "platform/FileDialogs.h"
#include "shell/DocumentArea.h"
#include "shell/PageNavigator.h"
#include "shell/SidePanel.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <memory>

namespace {

// The file types of the picture file dialog, in the order of their stored
// choice 1 .. 7, with the extensions that pick each.
struct PictureFileType {
    // A display name and its patterns split by '|'; pictureFilter joins every entry with further
    // '|' into one filter string.
    const char* filter;
    // Lower-case suffixes without the dot, as fileTypeOf compares them; the first entry has none,
    // so it is reached only as the fallback.
    QStringList extensions;
};
const PictureFileType kFileTypes[] = {
    { "All pictures|*.jpg;*.jpeg;*.gif;*.bmp;*.ico;*.emf;*.wmf", {} },
    { "JPEG pictures (*.jpg, *.jpeg)|*.jpg;*.jpeg", { "jpg", "jpeg" } },
    { "GIF pictures (*.gif)|*.gif", { "gif" } },
    { "Bitmaps (*.bmp)|*.bmp", { "bmp" } },
    { "Icons (*.ico)|*.ico", { "ico" } },
    { "Metafiles (*.emf, *.wmf)|*.emf;*.wmf", { "emf", "wmf" } },
    { "Tavelle files (*.tvle)|*.tvle", { "tvle" } },
};
constexpr int kFileTypeCount = int(std::size(kFileTypes));
// The stored choice of the last entry, the drawing files: insertPicture sends such a file to
// insertDrawingFile rather than to the dialog.
constexpr int kDrawingType = 7;

// Gives "name|patterns|name|patterns|..." over all seven entries in table order, so filter index 0
// is "All pictures".
QString pictureFilter()
{
    QStringList parts;
    for (const PictureFileType& type : kFileTypes)
        parts << QString::fromLatin1(type.filter);
    return parts.join(QLatin1Char('|'));
}

// The stored choice for a chosen file: the type of its extension, else "All pictures".
int fileTypeOf(const QString& path)
{
    // Lower-cased so that "PHOTO.JPG" matches "jpg"; a path with no suffix gives an empty string
    // and falls through to 1.
    const QString ext = QFileInfo(path).suffix().toLower();
    // Starts at 1 to skip "All pictures"; a match at index i is stored as i + 1, so "a.gif"
    // matches index 2 and gives 3.
    for (int i = 1; i < kFileTypeCount; ++i)
        if (kFileTypes[i].extensions.contains(ext))
            return i + 1;
    return 1;
}

} // namespace

PictureCommands::PictureCommands(EditorContext& context, DocumentArea& documents, WizardWindow& host, QObject* parent)
    : QObject(parent)
    , context_(context)
    , documents_(documents)
    , host_(host)
{
}

PictureCommands::~PictureCommands() = default;

// Pages other than these three are ignored.
void PictureCommands::openPage(Page page)
{
    switch (page) {
    case Page::PictureDialog:
        insertPicture();
        break;
    case Page::EditClipDialog:
        editClipDialog(insertaction::kEditClip);
        break;
    case Page::NewClipDialog:
        editClipDialog(insertaction::kNewClip);
        break;
    default:
        break;
    }
}

// The active drawing, else one made by newDrawing_ when that is set; null when there is neither.
DocumentWindow* PictureCommands::targetDocument()
{
    DocumentWindow* docWindow = documents_.activeDocument();
    if (!docWindow && newDrawing_)
        docWindow = newDrawing_();
    return docWindow;
}

void PictureCommands::insertPicture()
{
    // With the host's page locked, or no drawing to be had, no file is asked for.
    if (host_.pageLocked() || !targetDocument())
        return;
    Preferences& p = context_.preferences();
    FileDialogs::Request request;
    request.title = tr("Insert Picture");
    // A stored folder that no longer exists is dropped and the dialog picks its own.
    if (!p.pictureFolder.isEmpty() && QDir(p.pictureFolder).exists())
        request.folder = p.pictureFolder;
    request.filter = pictureFilter();
    // Stored choices 1 .. 7 become filter indexes 0 .. 6; anything else, such as 0 when nothing
    // was stored yet, selects "All pictures".
    request.filterIndex = p.pictureFileType >= 1 && p.pictureFileType <= kFileTypeCount ? p.pictureFileType - 1 : 0;
    // Trimmed, so a blank answer counts as cancelled as well.
    const QString chosen = context_.fileDialogs().openFile(documents_.window(), request).trimmed();
    if (chosen.isEmpty())
        return;
    // Folder and type are stored before branching, so a drawing file updates them too; the type
    // follows the chosen file's extension, not the filter the user had on.
    p.pictureFolder = QFileInfo(chosen).absolutePath();
    p.pictureFileType = fileTypeOf(chosen);
    if (p.pictureFileType == kDrawingType)
        insertDrawingFile(chosen);
    else
        openPictureDialog(chosen);
}

bool PictureCommands::insertDrawingFile(const QString& path)
{
    // False when no handler has been set.
    return drawingFile_ && drawingFile_(path);
}

// Null when the host's page is locked or the host refuses the new page; otherwise the shown
// dialog, also kept in dialog_.
PictureDialog* PictureCommands::showDialog()
{
    if (host_.pageLocked())
        return nullptr;
    auto page = std::make_unique<PictureDialog>(
        context_.preferences(), context_.prompt(), context_.screen(), pictureTab_);
    PictureDialog* dialog = page.get();
    // The drawing is looked up each time Insert runs, not when the dialog opens, so switching
    // drawings redirects the picture; with no drawing the insert reports failure.
    dialog->setInserter([this](const PictureInsertRequest& request) {
        DocumentWindow* docWindow = documents_.activeDocument();
        if (!docWindow)
            return false;
        const InsertedPicture inserted
            = ::insertPicture(docWindow->items(), request, context_.preferences(), context_.screen());
        // The drawing is told the result whether or not it was done; only inserted.done goes back
        // to the dialog.
        docWindow->picturesInserted(inserted, request.action);
        return inserted.done;
    });
    // The host takes ownership of the page; the raw pointer taken before the move still names the
    // same dialog.
    if (!host_.showPage(std::move(page), QString(), tr("&Insert")))
        return nullptr;
    // dialog_ is a QPointer, so it reads null once the host destroys the page.
    dialog_ = dialog;
    connect(dialog, &PictureDialog::captionChanged, &host_, &QWidget::setWindowTitle);
    connect(dialog, &PictureDialog::closeRequested, &host_, &WizardWindow::closePage);
    // Keeps the host's Apply button drawn pressed while the dialog reports its insert control
    // hovered.
    connect(dialog, &PictureDialog::insertHovered, host_.applyButton(), &QPushButton::setDown);
    // A page the host has replaced but not yet destroyed inserts nothing.
    connect(&host_, &WizardWindow::applyRequested, dialog, [dialog] {
        if (dialog->isVisible())
            dialog->insert();
    });
    return dialog;
}

bool PictureCommands::openPictureDialog(const QString& path)
{
    PictureDialog* dialog = showDialog();
    if (!dialog)
        return false;
    // The file is opened only once the dialog is on show.
    dialog->openFile(path);
    return true;
}

bool PictureCommands::editClipDialog(int action)
{
    DocumentWindow* docWindow = documents_.activeDocument();
    if (!docWindow)
        return false;
    ItemList& items = docWindow->items();
    // Without a selected clip, "Edit this clip" stops here; only "Insert new clip" looks further.
    ItemRecord* clip = selectedPictureClip(items);
    if (!clip && action == insertaction::kNewClip) {
        // The loop never stops early, so the last visible clip whose picture store exists wins.
        for (ItemRecord& r : items)
            if (r.body.kind == kinds::kClip && !r.body.hidden && findPictureStore(items, r.body.pictureId))
                clip = &r;
        if (clip) {
            // The fallback clip becomes the sole selection and is repainted, so the user sees
            // which clip the dialog opened on.
            selectOnly(items, clip);
            docWindow->repaintCanvas();
        }
    }
    if (!clip)
        return false;
    const ItemRecord* store = findPictureStore(items, clip->body.pictureId);
    PictureDialog* dialog = showDialog();
    if (!dialog)
        return false;
    // When the dialog cannot take the clip, the page just shown is closed again so no empty dialog
    // stays up.
    if (!dialog->openClip(*clip, *store, action)) {
        host_.closePage();
        return false;
    }
    return true;
}

void PictureCommands::connectDocument(DocumentWindow* docWindow)
{
    connect(docWindow, &DocumentWindow::pictureFileOpened, this, &PictureCommands::openPictureDialog);
    connect(docWindow, &DocumentWindow::clipEditRequested, this, [this, docWindow](ItemRecord* clip) {
        ItemList& items = docWindow->items();
        // The clip pointer is used only if it is still one of this drawing's records; any other
        // pointer is ignored.
        for (ItemRecord& r : items)
            if (&r == clip) {
                // Bringing the window to front comes before editClipDialog because that reads the
                // active drawing's selection.
                selectOnly(items, clip);
                documents_.bringToFront(docWindow);
                editClipDialog(insertaction::kEditClip);
                return;
            }
    });
}

bool PictureCommands::keyDown(QWidget* window, int key, Qt::KeyboardModifiers modifiers)
{
    // Keys go to the dialog only while one exists, the host is visible and the key came from the
    // host or the documents' window.
    if (!dialog_ || !host_.isVisible())
        return false;
    if (window != &host_ && window != documents_.window())
        return false;
    return dialog_->keyDown(key, modifiers);
}

void PictureCommands::addClipPage(SidePanel& sidePanel, PageNavigator& pages)
{
    // This panel answers only the clip-properties page.
    sidePanel.addPanel({ [](Page page) { return page == Page::ClipProperties; },
        [this, &pages](Page, QWidget* parent) -> QWidget* {
            // The panel reads the selection only while it is made.
            const ItemList nothing;
            DocumentWindow* docWindow = documents_.activeDocument();
            auto* panel = new ClipPanel(
                context_.preferences(), docWindow ? docWindow->items() : nothing, clipTab_, parent);
            // Each change goes to the drawing active when it arrives; with none it is dropped.
            connect(panel, &ClipPanel::changeRequested, this, [this](const ClipChange& change) {
                if (DocumentWindow* target = documents_.activeDocument())
                    target->applyClipChange(change);
            });
            // Page requests from the panel are passed to the navigator's showLater rather than
            // shown from inside the panel's own signal.
            connect(panel, &PanelFrame::pageRequested, &pages, [&pages](Page page) { pages.showLater(page); });
            return panel;
        } });
}
