#pragma once

#include "canvas/ToolTable.h"
#include "panels/PictureDialog.h"

#include <QObject>
#include <QPointer>

#include <functional>

class DocumentArea;
class DocumentWindow;
class EditorContext;
class PageNavigator;
class SidePanel;
class QWidget;
class WizardWindow;
struct ItemRecord;

// Pictures in the main window: Insert Picture (the Insert menu, the upper
// menu, the palette and the next steps) asks for a picture file and opens the
// picture dialog on it in the wizard host; "Insert new clip" and "Edit this
// clip" open it on the selected clip's picture; what the dialog inserts goes
// into the active drawing. While the dialog is open it sees every key first.
class PictureCommands : public QObject {
    Q_OBJECT
public:
    PictureCommands(EditorContext& context, DocumentArea& documents, WizardWindow& host, QObject* parent = nullptr);
    ~PictureCommands() override;

    // Makes a new drawing for a picture inserted while none is open.
    void setNewDrawing(std::function<DocumentWindow*()> newDrawing) { newDrawing_ = std::move(newDrawing); }
    // Inserts a drawing file chosen in the picture file dialog; true when done.
    void setDrawingFileHandler(std::function<bool(const QString&)> handler) { drawingFile_ = std::move(handler); }

    // The pages that stand for these commands: 400, 503 and 510.
    void openPage(Page page);
    // Insert Picture: asks for a file, then opens the dialog on a picture or
    // inserts a drawing.
    void insertPicture();
    bool openPictureDialog(const QString& path);
    // "Insert new clip" (510) and "Edit this clip" (503) on the active
    // drawing's selected clip; "Insert new clip" falls back to the drawing's
    // last clip, the last picture inserted.
    bool editClipDialog(int action);
    void connectDocument(DocumentWindow* docWindow);
    // The page of selected clips (401) in the side panel, made for the
    // active drawing's selection; its changes go to that drawing.
    void addClipPage(SidePanel& sidePanel, PageNavigator& pages);

    // The open dialog, or null.
    PictureDialog* dialog() const { return dialog_; }
    // Offers a key pressed in `window` to the open dialog; true when it used it.
    bool keyDown(QWidget* window, int key, Qt::KeyboardModifiers modifiers);

private:
    PictureDialog* showDialog();
    bool insertDrawingFile(const QString& path);
    DocumentWindow* targetDocument();

    EditorContext& context_;
    DocumentArea& documents_;
    WizardWindow& host_;
    std::function<DocumentWindow*()> newDrawing_;
    std::function<bool(const QString&)> drawingFile_;
    QPointer<PictureDialog> dialog_;
    int pictureTab_ = 0;
    int clipTab_ = 0;
};
