#pragma once

#include "canvas/ApplySelection.h"
#include "canvas/GridModel.h"
#include "canvas/Arrange.h"
#include "canvas/RubberBand.h"
#include "canvas/RulerEndDrag.h"
#include "canvas/SelectionDrag.h"
#include "canvas/SpeedSwitches.h"
#include "canvas/ToolMachine.h"
#include "canvas/ToolTable.h"
#include "canvas/widgets/AnchorStrip.h"
#include "model/ItemList.h"
#include "canvas/widgets/SelectionOverlay.h"
#include "model/ItemRecord.h"
#include "render/PaintRect.h"

#include <QByteArray>
#include <QImage>
#include <QLine>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct ClipChange;
struct EditStep;
struct HeaderBody;
struct InsertedPicture;
struct defaults_t;
class CanvasImage;
class EditorContext;
class DragHint;
class QScrollBar;
class RulerWidget;
class Bitmap24;
class ProgressiveEffects;
class SceneSnapshot;

// The document window: one drawing shown at a zoom with rulers, scroll bars
// and the anchor strips' space. Meant to be the widget of a QMdiSubWindow; the
// main window listens to its signals for the title, the application zoom, the
// recently used files and the tool panels.
class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    // The window starts with the context's current tool when that is the line
    // tool, the text tool or a shape tool.
    explicit DocumentWindow(EditorContext& context, QWidget* parent = nullptr);
    ~DocumentWindow() override;

    // Starts a new drawing (empty `fileName`) or loads a file; also
    // re-initialises an untouched window that is reused for a file. False,
    // with the window left as it was, when the file was declined or could
    // not be read.
    bool initDocument(std::int32_t windowId, const QString& fileName);

    ItemList& items() { return items_; }
    const ItemList& items() const { return items_; }
    // The drawing header, or null for a drawing without one.
    HeaderBody* header() const;
    std::int32_t windowId() const { return windowId_; }
    QString fileName() const { return fileName_; }
    int untitledNumber() const { return untitledNumber_; }
    // The file name without folder and extension, or "Untitled N".
    QString title() const;
    bool isModified() const;
    // A new drawing without unsaved changes and with at most three records:
    // a window that may be reused.
    bool isUntouched() const;

    // The tool: choosing one (or select) drops the points entered so far
    // and ends the typing of a new text.
    EditMode editMode() const { return tools_.mode(); }
    void setEditMode(EditMode mode);
    int pointCount() const { return tools_.pointCount(); }
    // Only 0 has a meaning: the pending points of the tool are dropped.
    void setPointCount(int count);
    const ToolMachine& tools() const { return tools_; }
    // Moves a point entered with a tool onto the grid; the grid's snap sets it.
    void setSnapHook(std::function<QPoint(QPoint)> snap) { snapHook_ = std::move(snap); }

    // The grid commands (DocumentWindowGrid.cpp): the Grid, Anchors and Snap
    // choices of the menus and the upper menu, Reset after its question (for
    // the directions whose grid and anchors are shown), and the grid and snap
    // options of this drawing.
    void setGrid(GridChoice choice);
    void setAnchors(GridChoice choice);
    void setSnap(GridChoice choice);
    void resetGrid(GridChoice directions);
    void applyGridOptions(const defaults_t& options);
    // The strip of the vertical gridlines' anchors (top) or the horizontal
    // ones' (left).
    AnchorStrip* anchorStrip(bool top) const { return top ? topStrip_ : leftStrip_; }

    // Keys and characters the application routes to the active window
    // before any control sees them; true when the window used them.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers);
    bool character(const QString& text);

    // The history commands: Undo, Redo, "Clear Undo and Redo", and Erase
    // (also Cut and the Delete key), which is false when nothing was erased.
    void undo();
    void redo();
    void clearUndoHistory();
    bool eraseSelection();
    bool canUndo() const;
    bool canRedo() const;

    // The property panels' changes (DocumentWindowApply.cpp): runs an apply
    // operation on the selection, repaints what it changed and the handles;
    // false when nothing changed, and then nothing was recorded.
    bool applyToSelection(const std::function<ApplyResult(ApplyContext&)>& operation);
    // The Mirror, Flip and Rotate buttons: (1, 0, 0) mirrors, (0, 1, 0)
    // flips, (0, 0, -1) and (0, 0, +1) turn a quarter to the left
    // (counter-clockwise) and to the right, as one undo step.
    bool mirrorFlipRotate(int mirror, int flip, int turn);
    // Back and Forward to an item page: selects the items tagged `tag` (see
    // tagSelection) and nothing else; false, with the selection left alone,
    // when none of them can be selected any more.
    bool selectTaggedItems(std::int32_t tag);
    // The commands on whole selected items (DocumentWindowCommands.cpp).
    // Each changing one is one undoable step and false when there was
    // nothing to do. Copy fills the application's clipboard; Paste and
    // inserting a drawing file put its items in, selected, and let them
    // follow the mouse until a click places them (Esc takes them out again).
    void copySelection();
    bool pasteClipboard();
    bool insertDrawingFile(const QString& path);
    bool joinItems();
    bool splitGroup();
    bool placeBehind();
    bool placeOnTop();
    // Lines up the selection's units (two or more; a group is one), or
    // spaces three or more out evenly (DocumentWindowArrange.cpp).
    bool alignSelection(Alignment how);
    bool distributeSelection(Qt::Orientation along);
    // A text line is being edited in place (after a double-click on it).
    bool editingText() const { return editMode() == EditMode::TextEditing; }

    // File commands; true when the command counts as done.
    bool saveDocument(bool askNameIfUntitled);
    bool saveDocumentAs();
    // Closes the window without asking about unsaved changes (the exit
    // query's No).
    void closeWithoutQuestions();

    // The card positions this window's sheet prints ("x" leaves one out,
    // output/CardSelection.h): chosen in "Prepare Print", kept while the
    // window is open, never stored in the file; empty for a new drawing.
    const QByteArray& printSelection() const { return printSelection_; }
    void setPrintSelection(const QByteArray& selection) { printSelection_ = selection; }

    // Shadows and 3-D effects are still being added after a load or a zoom.
    bool effectsPending() const { return openingPass_; }

    // Takes the application zoom into the drawing and repaints.
    void applyZoom(double zoom);
    void layoutView();
    void repaintCanvas();
    // The Speed options: nothing happens when none of them changes; otherwise
    // the whole canvas is repainted (cached clips dropped first when the 3-D
    // switch changes, since they hold their 3-D frames).
    const SpeedSwitches& speedSwitches() const { return speed_; }
    void setSpeedSwitches(const SpeedSwitches& speed);
    void updateTitle();

    // Item coordinates to canvas-bitmap pixels and back.
    std::int32_t docToScreen(std::int32_t v, std::int32_t tile) const;
    std::int32_t screenToDoc(std::int32_t p, std::int32_t tile) const;
    std::int32_t tileX() const { return tileX_; }
    std::int32_t tileY() const { return tileY_; }
    std::int32_t originX() const { return originX_; }
    std::int32_t originY() const { return originY_; }

    // Red marks on both rulers at a position in canvas-bitmap pixels.
    void markRulers(QPoint p);
    void eraseRulerMarks();

    // Activation hooks, called by the main window when its document area
    // activates or leaves this window. Leaving makes the window's tool the
    // one the next new window starts with.
    void formActivate();
    void formDeactivate();

    // Parts of the window, for the main window and tests.
    QScrollBar* scrollBarX() const { return scrollBarX_; }
    QScrollBar* scrollBarY() const { return scrollBarY_; }
    QWidget* viewPanel() const { return viewPanel_; }
    CanvasImage* canvasImage() const { return canvasImage_; }
    RulerWidget* rulerX() const { return rulerX_; }
    RulerWidget* rulerY() const { return rulerY_; }
    DragHint* dragHint() const { return dragHint_; }
    Bitmap24& canvasBitmap() { return *canvasBitmap_; }
    // What the selection's handles look like, and the child of the canvas
    // image that draws them (made with the first selection).
    const HandleStyle& handleStyle() const { return handleStyle_; }
    SelectionOverlay* selectionOverlay() const;

    // After the picture dialog inserted clips or changed one
    // (DocumentWindowPictures.cpp): repaints them and shows the page that
    // follows an insertion, or the changed clip selected.
    void picturesInserted(const InsertedPicture& inserted, int action);
    // A change of the clip page on the selected clips, as one undo step;
    // false when nothing changed.
    bool applyClipChange(const ClipChange& change);

signals:
    // The caption changed (also the Window menu entry's caption).
    void titleChanged(const QString& title);
    // The window wants the application zoom set to this value and the zoom
    // display refreshed (new drawing, loaded drawing, activation).
    void zoomChanged(double zoom);
    // The header's grid, anchor and snap switches may have changed.
    void gridStateChanged();
    // A file path that belongs at the top of the recently used files.
    void fileUsed(const QString& path);
    // The panel of the window's tool should be shown (the line or the text tool's).
    void toolPageRequested(Page page);
    // This window is active; the main window checks its Window menu entry.
    void activated();
    // The whole visible canvas was repainted.
    void canvasRepainted();
    // A page the tools want shown in the side panel (a help page only when
    // its switch is on).
    void pageRequested(Page page);
    // Undo or Redo may have become available or unavailable.
    void historyChanged();
    // The selection may have changed.
    void selectionChanged();
    // The tool's count of entered points changed (the line panel's steps
    // follow it).
    void pointCountChanged(int count);
    // Ctrl+wheel: zoom in (positive) or out (negative) by this many zoom steps.
    void zoomStepsRequested(int steps);
    // A double-click asks for the picture dialog on this clip ("Edit this clip").
    void clipEditRequested(ItemRecord* clip);
    // A picture file was opened as a drawing: the new drawing waits for the
    // picture dialog to insert the picture.
    void pictureFileOpened(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createTimers();
    void clearDocument(const QString& fileName);
    void createNewDrawing();
    bool readFile(const QString& fileName, ItemList& into);
    void finishLoadedDrawing();
    void makeBitmaps();
    void recomputeTile();
    void placeCanvas();
    void redrawRulers();
    void redrawRuler(bool horizontal);
    void resetRulerCursors();
    bool askToClose();
    void effectsStep();

    void scrollBarXChange(int position);
    void scrollBarYChange(int position);
    void rulerMouseDown(bool horizontal, QPoint at);
    void rulerMouseMove(bool horizontal, QPoint at);
    void rulerMouseUp(bool horizontal, QPoint at);
    void showHint(bool horizontal, QPoint at, double lengthInUnits);
    void hideHint();

    void showToolPanel();
    void startEffectsPass();

    // The tools (DocumentWindowTools.cpp).
    QPoint documentPoint(QPoint bitmapPoint) const;
    void canvasPress(QMouseEvent* event);
    void canvasMove(QMouseEvent* event);
    void canvasRelease(QMouseEvent* event);
    void holdTimeout();
    void carryOut(const ToolOutcome& outcome);
    void requestPage(const ToolOutcome& outcome);
    void makeItem(const ToolItemRequest& request);
    void redrawBand();
    void eraseBand();
    void repaintBoxes(const std::vector<ItemRecord*>& records);
    // Repaints a rectangle of item coordinates and shows what changed.
    void repaintUnitArea(PaintRect units);
    // Ends what a canvas operation left open: typing or editing a text,
    // placing pasted items (they stay), adding points (the item comes back),
    // a run of nudges; the transient edit modes return to select.
    void endEditing();
    // The same, and the drawing tool's points are dropped.
    void cancelPending();
    bool typeText(const QString& text);
    bool typingKey(int key);
    void endTyping();
    void afterTextChange(PaintRect oldBox, int widestBefore);
    bool moveCaret(int key);
    // Shows the caret where typing goes on and starts its blinking over.
    void showCaret();
    void notePointCount();
    void blinkCaret();

    // Selection and direct manipulation with the pointer (DocumentWindowSelection.cpp).
    void selectPress(QMouseEvent* event);
    void selectMove(QMouseEvent* event);
    void selectRelease(QMouseEvent* event);
    QPoint dragPoint(QPoint bitmapPoint) const;
    void liftForDrag();
    void followSelection();
    void refreshHandles();
    QLine directionGuide() const;
    SelectionOverlay::Marks selectionMarks() const;
    void beginDrag(const HandleHit& hit, QPoint down);
    void endDrag();

    // Double-click, text editing in place, Ctrl-A/D/I (DocumentWindowEditing.cpp).
    void canvasDoubleClick(QMouseEvent* event);
    void doubleClickTimeout();
    void startTextEditing(ItemRecord* text);
    void liftEditedText();
    void textEditPress(QMouseEvent* event);
    bool pointCommand(int key);
    bool startAddingPoints();
    bool deletePointUnderMouse();
    bool insertPointAtMouse();
    void finishAddingPoints(const ToolItemRequest& request);
    bool changeLifted(ItemRecord* item, const std::function<void(ItemRecord&)>& change);
    void restoreExtendedItem();
    ItemRecord* soleSelectedShape() const;

    // Placing pasted items (DocumentWindowCommands.cpp).
    bool startPlacing(const EditStep& pasted, ItemRecord* before, bool wasModified);
    void placingMove(QPoint at);
    void placingPress(QMouseEvent* event);
    void removePasted();
    void endPlacing();
    bool afterSelectionCommand(const EditStep& step, bool repaint);

    // Nudging with the arrow keys (DocumentWindowArrange.cpp).
    bool nudge(int key, Qt::KeyboardModifiers modifiers);
    bool arrange(std::size_t fewestUnits,
        const std::function<std::vector<QPoint>(const std::vector<UnitBox>&)>& offsetsOf);
    bool moveUnits(const std::vector<SelectionUnit>& units, const std::vector<QPoint>& offsets);

    // Gridlines and their anchors (DocumentWindowGrid.cpp).
    void createAnchorStrips();
    void redrawAnchors();
    std::vector<AnchorStrip::Mark> anchorMarks(bool top) const;
    // Whether the grid and the anchors of a strip's direction are shown.
    bool anchorsShown(bool top) const;
    // A strip position in unzoomed ruler pixels.
    std::int32_t rulerPosition(bool top, int at) const;
    void anchorPress(bool top, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void anchorMove(bool top, QPoint at);
    void anchorRelease(bool top, QPoint at);
    void clearAnchorHover();
    bool deleteHoveredGridline();
    void afterGridEdit();
    // After an undo or redo: the gridlines may have changed with it.
    void refreshGridAfter(const std::vector<ItemRecord*>& toggled);

    EditorContext& context_;
    ItemList items_;
    std::int32_t windowId_ = 0;
    int untitledNumber_ = 0;
    QString fileName_;
    QByteArray printSelection_;
    ToolMachine tools_;
    RubberBand band_;
    std::function<QPoint(QPoint)> snapHook_;
    // The text line being typed right after the text tool placed it, and
    // the caret in it (an index into its text).
    ItemRecord* typing_ = nullptr;
    int caret_ = 0;
    int reportedPoints_ = 0;
    std::int32_t tileX_ = 0, tileY_ = 0;
    std::int32_t originX_ = 0, originY_ = 0;
    std::int32_t lastWidth_ = 0, lastHeight_ = 0;
    RulerEndDrag rulerDrag_;
    bool busy_ = false;
    bool destroying_ = false;
    bool initialised_ = false;
    bool askOnClose_ = true;
    // Set from loading or zooming until the effects pass has run: repaints
    // meanwhile leave shadows and 3-D effects to the pass.
    bool openingPass_ = false;
    SpeedSwitches speed_;
    // Changed whenever a running effects pass must stop.
    int effectsGeneration_ = 0;
    std::unique_ptr<ProgressiveEffects> effects_;

    std::unique_ptr<Bitmap24> canvasBitmap_;

    QWidget* rulerCorner_ = nullptr;
    RulerWidget* rulerX_ = nullptr;
    RulerWidget* rulerY_ = nullptr;
    QWidget* viewPanel_ = nullptr;
    QWidget* anchorStripBackground_ = nullptr;
    QWidget* canvasHolder_ = nullptr;
    CanvasImage* canvasImage_ = nullptr;
    DragHint* dragHint_ = nullptr;
    QScrollBar* scrollBarX_ = nullptr;
    QScrollBar* scrollBarY_ = nullptr;
    QWidget* scrollCorner_ = nullptr;

    HandleStyle handleStyle_;
    SelectionDrag drag_;
    // Taken as a drag begins: its repaints need not walk the whole drawing.
    std::unique_ptr<SceneSnapshot> dragScene_;
    std::optional<HandleHit> heldHandle_; // pressed, not lifted until the mouse moves
    QPoint selectDown_; // canvas-bitmap pixels
    bool areaSelecting_ = false;
    bool areaPartial_ = false;
    QRect selectArea_; // canvas-bitmap pixels
    QPointer<SelectionOverlay> overlay_;
    // The last mouse position over the canvas (canvas-bitmap pixels), for
    // the point keys.
    std::optional<QPoint> lastMouse_;
    // The release of a press that placed pasted items or ended a text edit.
    bool swallowRelease_ = false;
    // Set by a double-click until its timer decides what it means.
    bool ignoreMouse_ = false;
    QPoint doubleClickAt_;
    QTimer doubleClickTimer_;
    // Editing an existing text line in place: the record is lifted into the
    // history only when the text first changes, so looking costs no step.
    bool editingInPlace_ = false;
    bool editLifted_ = false;
    // Pasted items following the mouse: what to take out again on Esc.
    struct Placement {
        ItemRecord* before = nullptr; // the last record before the paste
        bool wasModified = false;
    };
    std::optional<Placement> placement_;
    // The spline or curve that Ctrl-A is adding points to.
    ItemRecord* extending_ = nullptr;
    // A run of presses of one arrow key: the lifted copies it moves, while
    // the list has not changed since.
    struct NudgeRun {
        int key = 0;
        std::vector<ItemRecord*> copies;
        std::uint64_t revision = 0;
    };
    std::optional<NudgeRun> nudgeRun_;

    AnchorStrip* topStrip_ = nullptr;
    AnchorStrip* leftStrip_ = nullptr;
    // The anchor under the mouse (highlighted) or being dragged.
    struct AnchorHold {
        enum class State { None, Hover, Drag } state = State::None;
        bool top = true;
        int index = 0;
        int at = 0; // where a dragged anchor is along its strip
    } anchor_;

    QTimer toolPanelTimer_, effectsTimer_, holdTimer_, caretTimer_;
    // Wheel turns not yet used up: fine-grained wheels send parts of a notch.
    QPoint wheelRest_;
    int zoomWheelRest_ = 0;
};
