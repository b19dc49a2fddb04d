#pragma once

#include "canvas/DialogPicture.h"
#include "canvas/PictureInsertion.h"
#include "canvas/PictureOutlines.h"
#include "panels/HelpPage.h"
#include "panels/PictureDialogIcons.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class PicturePanel;
class PictureView;
class Preferences;
class QLabel;
class QSlider;
class QToolButton;
class QVBoxLayout;
class UserPrompt;
struct ItemRecord;

// The picture dialog: the user opens a picture, turns it, zooms it, outlines
// rectangular and round clips on it, and inserts the whole picture or the
// clips into the drawing. Shown inside the wizard host, whose first button
// inserts; the picture panel (or the help page after an outline) stands
// beside the picture. Its outlines keep their own undo history.
class PictureDialog : public QWidget {
    Q_OBJECT
public:
    enum class Mode {
        Select = 0,
        Outline = 500,
        OutlineRound = 508,
        DragMark = 501,
        DragRoundMark = 509,
    };
    // Inserts what the dialog holds into the drawing; false when nothing was inserted.
    using Inserter = std::function<bool(const PictureInsertRequest&)>;

    PictureDialog(Preferences& preferences, UserPrompt& prompt, const ScreenMetrics& screen, int& rememberedTab,
        QWidget* parent = nullptr);
    ~PictureDialog() override;

    // A picture file, opened 100 ms after this call (once the dialog shows
    // and has its size); the action of Insert is a new picture.
    void openFile(const QString& path);
    // The picture of a clip in the drawing, decoded at full size, turned and
    // zoomed as the clip was. For "Edit this clip" the clip's own outline is
    // put in the list and selected, unless it shows the entire picture.
    bool openClip(const ItemRecord& clip, const ItemRecord& store, int action);
    void setInserter(Inserter inserter) { inserter_ = std::move(inserter); }

    int action() const { return action_; }
    // The host's first button and the panel's "Insert" link; true when
    // something was inserted (and the dialog asks to be closed).
    bool insert();
    // A key the application offers before anything else sees it: Esc ends
    // an outline in progress, Delete erases the selected outline. True when used.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers);

    // What tests and the host look at.
    DialogPicture& picture() { return picture_; }
    const PictureOutlines& outlines() const { return outlines_; }
    Mode mode() const { return mode_; }
    int pointCount() const { return pointCount_; }
    InsertMode insertMode() const { return insertMode_; }
    PicturePanel* panel() const { return panel_; }
    HelpPage* helpPage() const { return help_; }
    PictureView* view() const { return view_; }
    QSlider* zoomSlider() const { return zoomSlider_; }
    QLabel* zoomLabel() const { return zoomLabel_; }
    QToolButton* button(PictureButton which) const { return buttons_[std::size_t(which)]; }

signals:
    // The caption the host should show: the picture's file name.
    void captionChanged(const QString& caption);
    // Something was inserted: the host closes the dialog.
    void closeRequested();
    // The panel's "Insert" link is under the mouse (the host lights its button).
    void insertHovered(bool hovered);

private:
    void buildToolbar(QVBoxLayout* column);
    QToolButton* addButton(PictureButton which, const QString& hint);
    void buttonClicked(PictureButton which);
    void openPending();
    void pictureChanged();
    void showZoom();
    void zoomTo(double scale);
    void zoomStep(int direction);
    void setMode(Mode mode);
    void refreshControls();
    void showPanel();
    void showHelpAfterOutline();
    void helpLinkDone();
    void undoOrRedo(bool undo);

    // The mouse and the outlines (PictureDialogMouse.cpp).
    QPointF toSource(QPoint shown) const;
    void mousePressed(QPoint at);
    void mouseMoved(QPoint at);
    void mouseReleased(QPoint at);
    void holdTimeout();
    void finishOutline(QPointF at);
    void cancelOutline();
    void paintOverlay(QPainter& painter) const;

    Preferences& preferences_;
    UserPrompt& prompt_;
    int& rememberedTab_;
    DialogPicture picture_;
    PictureOutlines outlines_;
    Inserter inserter_;
    int action_ = insertaction::kNewPicture;
    QString pendingPath_;

    Mode mode_ = Mode::Select;
    InsertMode insertMode_ = InsertMode::EntireImage;
    int pointCount_ = 0;
    QPointF firstPoint_; // source pixels
    QPointF mousePoint_; // source pixels
    bool buttonDown_ = false;
    bool held_ = false;
    PictureOutlines::Mark heldMark_ = PictureOutlines::Centre;

    std::array<QToolButton*, kPictureButtonCount> buttons_ {};
    QSlider* zoomSlider_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    PictureView* view_ = nullptr;
    QVBoxLayout* sideArea_ = nullptr;
    PicturePanel* panel_ = nullptr;
    QPointer<HelpPage> help_;

    QTimer startupTimer_, holdTimer_, helpTimer_;
    bool selectLastAfterHelp_ = false;
};
