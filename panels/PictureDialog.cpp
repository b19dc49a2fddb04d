/*
 * Runs the picture dialog: the constructor puts a fixed-width side area, holding the picture panel
 * or a help page swapped in for it, beside a toolbar and the PictureView, and wires the view's
 * mouse signals, the panel's signals and three single-shot timers. openFile defers loading to
 * startupTimer_, while openClip decodes stored bytes at once; both end in pictureChanged, which
 * hands the shown image to the view and brings zoom, panel mode and buttons up to date. Toolbar
 * clicks pass through buttonClicked, mode changes through setMode, and each change to outlines_ is
 * followed by refreshControls so buttons, panel summary and overlay agree. insert hands the
 * picture, outlines, action and insert mode to the inserter and asks the host to close when it
 * succeeds.
 */
#include "panels/PictureDialog.h"

#include "base/Rounding.h"
#include "base/UserPrompt.h"
#include "model/ItemRecord.h"
#include "panels/HelpPage.h"
#include "panels/PicturePanel.h"
#include "panels/PictureView.h"
#include "settings/Preferences.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kStartupMs = 100;
constexpr int kHoldMs = 200;
constexpr int kHelpReturnMs = 200;
constexpr int kSideWidth = 190;
// The top of the zoom slider, whose positions are percentages.
constexpr int kZoomMax = 300;
constexpr Page kOutlineHelp = Page(1076);
// The stops of the zoom buttons, in percent.
constexpr int kZoomStops[] = { 10, 25, 50, 75, 100, 125, 150, 175, 200, 250, 300 };

// completeBaseName drops the folder and the last suffix only, e.g. "pics/cat.photo.png" gives
// "cat.photo".
QString captionOf(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

} // namespace

PictureDialog::PictureDialog(
    Preferences& preferences, UserPrompt& prompt, const ScreenMetrics& screen, int& rememberedTab, QWidget* parent)
    : QWidget(parent)
    , preferences_(preferences)
    , prompt_(prompt)
    , rememberedTab_(rememberedTab)
    , picture_(screen)
{
    setObjectName(QStringLiteral("PictureDialog"));
    setMinimumSize(760, 520);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("pictureSidePanel"));
    side->setFixedWidth(kSideWidth);
    sideArea_ = new QVBoxLayout(side);
    sideArea_->setContentsMargins(0, 0, 0, 0);
    row->addWidget(side);
    auto* column = new QVBoxLayout;
    row->addLayout(column, 1);
    buildToolbar(column);
    view_ = new PictureView(this);
    column->addWidget(view_, 1);
    // The view calls paintOverlay on each paint, drawing the outlines over the picture.
    view_->setOverlay([this](QPainter& painter) { paintOverlay(painter); });
    connect(view_, &PictureView::pressed, this, &PictureDialog::mousePressed);
    connect(view_, &PictureView::moved, this, &PictureDialog::mouseMoved);
    connect(view_, &PictureView::released, this, &PictureDialog::mouseReleased);

    panel_ = new PicturePanel(preferences_, rememberedTab_, insertMode_, side);
    sideArea_->addWidget(panel_);
    // A mode chosen on the panel picks the matching tool: EntireImage selects, Clips outlines
    // rectangles, any other mode outlines round clips.
    connect(panel_, &PicturePanel::modeChosen, this, [this](InsertMode mode) {
        insertMode_ = mode;
        setMode(mode == InsertMode::EntireImage ? Mode::Select
                : mode == InsertMode::Clips     ? Mode::Outline
                                                : Mode::OutlineRound);
    });
    connect(panel_, &PicturePanel::insertChosen, this, &PictureDialog::insert);
    connect(panel_, &PicturePanel::insertHovered, this, &PictureDialog::insertHovered);

    // Each timer fires once per start, and starting it again while it runs restarts its interval.
    const std::pair<QTimer*, int> timers[]
        = { { &startupTimer_, kStartupMs }, { &holdTimer_, kHoldMs }, { &helpTimer_, kHelpReturnMs } };
    for (const auto& [timer, ms] : timers) {
        timer->setSingleShot(true);
        timer->setInterval(ms);
    }
    connect(&startupTimer_, &QTimer::timeout, this, &PictureDialog::openPending);
    connect(&holdTimer_, &QTimer::timeout, this, &PictureDialog::holdTimeout);
    connect(&helpTimer_, &QTimer::timeout, this, &PictureDialog::helpLinkDone);
    // This needs the buttons, the view and the panel, so it runs only after all of them exist.
    refreshControls();
}

PictureDialog::~PictureDialog() = default;

void PictureDialog::buildToolbar(QVBoxLayout* column)
{
    auto* bar = new QHBoxLayout;
    bar->setSpacing(1);
    column->addLayout(bar);
    using B = PictureButton;
    // The order here is the order on the bar; a null hint leaves Undo, Redo and Redraw without a
    // tooltip.
    const std::pair<PictureButton, const char*> tools[] = { { B::Select, "Select a clip" },
        { B::Outline, "Outline a clip" }, { B::OutlineRound, "Outline a round clip" },
        { B::Erase, "Erase the selected clip" }, { B::Mirror, "Mirror the picture" },
        { B::Flip, "Flip the picture" }, { B::RotateLeft, "Rotate the picture" },
        { B::RotateRight, "Rotate the picture" }, { B::Undo, nullptr }, { B::Redo, nullptr }, { B::Redraw, nullptr } };
    for (const auto& [which, hint] : tools) {
        bar->addWidget(addButton(which, hint ? tr(hint) : QString()));
        // A gap after Erase and after RotateRight parts the outline tools, the picture turns and
        // the history buttons.
        if (which == B::Erase || which == B::RotateRight)
            bar->addSpacing(8);
    }
    bar->addStretch(1);
    bar->addWidget(new QLabel(tr("Zoom"), this));
    bar->addWidget(addButton(B::ZoomOut, tr("Zoom out")));
    zoomSlider_ = new QSlider(Qt::Horizontal, this);
    zoomSlider_->setObjectName(QStringLiteral("zoomSlider"));
    zoomSlider_->setRange(0, kZoomMax);
    zoomSlider_->setValue(100);
    zoomSlider_->setTickInterval(25);
    zoomSlider_->setTickPosition(QSlider::TicksBelow);
    zoomSlider_->setFixedWidth(150);
    bar->addWidget(zoomSlider_);
    bar->addWidget(addButton(B::ZoomIn, tr("Zoom in")));
    zoomLabel_ = new QLabel(this);
    zoomLabel_->setObjectName(QStringLiteral("zoomLabel"));
    zoomLabel_->setMinimumWidth(48);
    bar->addWidget(zoomLabel_);

    // Dragging shows the percentage; letting go (or a key or wheel step) zooms.
    connect(zoomSlider_, &QSlider::sliderMoved, this,
        [this](int position) { zoomLabel_->setText(QString::number(std::max(position, 1)) + QStringLiteral("%")); });
    // The released position becomes a scale, e.g. 150 gives 1.5.
    connect(zoomSlider_, &QSlider::sliderReleased, this, [this] { zoomTo(zoomSlider_->value() / 100.0); });
    // valueChanged also fires during a drag; zooming then waits for sliderReleased, while keys and
    // the wheel zoom at once.
    connect(zoomSlider_, &QSlider::valueChanged, this, [this](int position) {
        if (!zoomSlider_->isSliderDown())
            zoomTo(position / 100.0);
    });
}

QToolButton* PictureDialog::addButton(PictureButton which, const QString& hint)
{
    auto* button = new QToolButton(this);
    // The name carries the enum's number, e.g. "pictureButton3", so tests can find each button.
    button->setObjectName(QStringLiteral("pictureButton%1").arg(int(which)));
    button->setAutoRaise(true);
    button->setIcon(makePaintedIcon(pictureButtonIcon(which)));
    button->setIconSize({ 20, 20 });
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    // buttons_ is indexed by the enum value, the same index button() reads back.
    buttons_[std::size_t(which)] = button;
    connect(button, &QToolButton::clicked, this, [this, which] { buttonClicked(which); });
    return button;
}

void PictureDialog::buttonClicked(PictureButton which)
{
    using B = PictureButton;
    // Any toolbar click drops a help page and brings the picture panel back.
    showPanel();
    switch (which) {
    case B::Select:
        setMode(Mode::Select);
        break;
    case B::Outline:
    case B::OutlineRound:
        // The outline tools also set the insert mode and tell the panel, so Insert then inserts
        // clips.
        insertMode_ = which == B::Outline ? InsertMode::Clips : InsertMode::RoundClips;
        panel_->setMode(insertMode_);
        setMode(which == B::Outline ? Mode::Outline : Mode::OutlineRound);
        break;
    case B::Erase:
        if (outlines_.eraseSelected())
            refreshControls();
        break;
    case B::Mirror:
    case B::Flip:
    case B::RotateLeft:
    case B::RotateRight:
        if (!picture_.isOpen())
            break;
        if (which == B::Mirror)
            picture_.mirror();
        else if (which == B::Flip)
            picture_.flip();
        else
            picture_.rotate(which == B::RotateLeft ? -90 : +90);
        // After the picture turns, no outline stays selected.
        outlines_.select(nullptr);
        pictureChanged();
        break;
    case B::Undo:
    case B::Redo:
        undoOrRedo(which == B::Undo);
        break;
    case B::Redraw:
        // Setting the view's own picture again makes it draw the same image anew.
        view_->setPicture(view_->picture());
        break;
    case B::ZoomOut:
    case B::ZoomIn:
        zoomStep(which == B::ZoomIn ? 1 : -1);
        break;
    }
}

void PictureDialog::openFile(const QString& path)
{
    // Action and caption change at once; the file loads only when startupTimer_ fires, and a
    // second call before then restarts the timer so only the last path opens.
    action_ = insertaction::kNewPicture;
    pendingPath_ = path;
    emit captionChanged(captionOf(path));
    startupTimer_.start();
}

void PictureDialog::openPending()
{
    startupTimer_.stop();
    // On failure the user is warned and the view is not redisplayed.
    if (!picture_.open(pendingPath_, view_->space())) {
        prompt_.ask(UserPrompt::Kind::Warning, tr("This is not a valid file."), UserPrompt::Buttons::Ok);
        return;
    }
    pictureChanged();
}

bool PictureDialog::openClip(const ItemRecord& clip, const ItemRecord& store, int action)
{
    // The store record holds the encoded image, its path in `text`, and its format in its body's
    // clipShape; the clip record's clipShape is the outline's shape, 1 rectangular and 2 round.
    const QByteArray bytes(reinterpret_cast<const char*>(store.imageStream.data()), qsizetype(store.imageStream.size()));
    const QString path = QString::fromStdU16String(store.text);
    const ItemBody& b = clip.body;
    const bool round = b.clipShape == 2;
    // Round clips take their scale from clipScaleX, others from pictureScale; the sign is dropped,
    // e.g. -0.5 gives 0.5.
    const double scale = std::abs(round ? b.clipScaleX : b.pictureScale);
    if (!picture_.openStored(bytes, PictureFormat(store.body.clipShape), path, b.mirrorX, b.mirrorY,
            b.pictureRotation, scale)) {
        prompt_.ask(UserPrompt::Kind::Warning, tr("This is not a valid file."), UserPrompt::Buttons::Ok);
        return false;
    }
    action_ = action;
    emit captionChanged(captionOf(path));
    insertMode_ = InsertMode::EntireImage;
    // Only "Edit this clip" on a rectangular or round clip restores its outline; everything else
    // opens as the entire image.
    if (action == insertaction::kEditClip && (b.clipShape == 1 || round)) {
        insertMode_ = round ? InsertMode::RoundClips : InsertMode::Clips;
        // The outline's corners are (left, top) and (right, bottom), given with the picture's
        // source size.
        const QPoint a(b.clipLeft, b.clipTop), c(b.clipRight, b.clipBottom);
        outlines_.addInitial(round, a, c, picture_.sourceSize());
    }
    panel_->setMode(insertMode_);
    setMode(Mode::Select);
    pictureChanged();
    return true;
}

void PictureDialog::pictureChanged()
{
    view_->setPicture(picture_.shown().image());
    showZoom();
    panel_->setMode(insertMode_);
    refreshControls();
}

void PictureDialog::showZoom()
{
    // Without the blocker, setting the slider would emit valueChanged and call zoomTo again; the
    // block ends when `quiet` goes out of scope.
    const QSignalBlocker quiet(zoomSlider_);
    zoomSlider_->setValue(picture_.zoomPercent());
    // At most four significant digits show, e.g. a scale of 0.3333 reads "33.33%".
    zoomLabel_->setText(QString::number(picture_.displayScale() * 100.0, 'g', 4) + QStringLiteral("%"));
}

// When setDisplayScale returns false, showZoom still resets slider and label to the picture's real
// zoom, so a dragged percentage does not linger.
void PictureDialog::zoomTo(double scale)
{
    // Positions below 1 read as 1.
    if (picture_.setDisplayScale(std::max(scale, 0.01)))
        pictureChanged();
    else
        showZoom();
}

void PictureDialog::zoomStep(int direction)
{
    // With 110%, zooming in finds 125 and zooming out finds 100; with exactly 100%, in gives 125
    // and out gives 75; at 300% in, or at 10% or below out, nothing happens.
    const int d = picture_.zoomPercent();
    if (direction > 0) {
        const auto next = std::upper_bound(std::begin(kZoomStops), std::end(kZoomStops), d);
        if (next != std::end(kZoomStops))
            zoomTo(*next / 100.0);
    } else {
        const auto below = std::lower_bound(std::begin(kZoomStops), std::end(kZoomStops), d);
        if (below != std::begin(kZoomStops))
            zoomTo(*std::prev(below) / 100.0);
    }
}

void PictureDialog::setMode(Mode mode)
{
    // Any change of mode discards a pending hold and the points of an outline under way.
    holdTimer_.stop();
    pointCount_ = 0;
    mode_ = mode;
    // Leaving Select drops the selection, which also hides Erase.
    if (mode != Mode::Select)
        outlines_.select(nullptr);
    refreshControls();
}

void PictureDialog::refreshControls()
{
    using B = PictureButton;
    button(B::Erase)->setVisible(outlines_.selected() != nullptr);
    button(B::Undo)->setEnabled(outlines_.canUndo());
    button(B::Redo)->setEnabled(outlines_.canRedo());
    for (B which : { B::Select, B::Outline, B::OutlineRound }) {
        button(which)->setCheckable(true);
        // The drag modes move marks within selection, so Select stays checked during them.
        button(which)->setChecked((which == B::Select && (mode_ == Mode::Select || mode_ == Mode::DragMark
                                                           || mode_ == Mode::DragRoundMark))
            || (which == B::Outline && mode_ == Mode::Outline)
            || (which == B::OutlineRound && mode_ == Mode::OutlineRound));
    }
    panel_->setSummary(outlines_.liveRectangles(), outlines_.liveRounds());
    // Repainting the viewport redraws the overlay with the new outline state.
    view_->viewport()->update();
}

void PictureDialog::undoOrRedo(bool undo)
{
    // Switching to Select first ends any outline under way before the history moves.
    setMode(Mode::Select);
    if (undo ? outlines_.undo() : outlines_.redo())
        refreshControls();
}

bool PictureDialog::insert()
{
    // Without a picture or an inserter the dialog stays open and nothing is inserted.
    if (!picture_.isOpen() || !inserter_)
        return false;
    if (!inserter_({ action_, &picture_, &outlines_, insertMode_ }))
        return false;
    emit closeRequested();
    return true;
}

bool PictureDialog::keyDown(int key, Qt::KeyboardModifiers)
{
    // Esc is used only while an outline has points; otherwise the key passes on.
    if (key == Qt::Key_Escape && pointCount_ > 0) {
        cancelOutline();
        return true;
    }
    if (key == Qt::Key_Delete && outlines_.selected()) {
        outlines_.eraseSelected();
        refreshControls();
        return true;
    }
    return false;
}

void PictureDialog::showPanel()
{
    // Stopping helpTimer_ keeps a pending helpLinkDone from firing after the panel is already
    // back.
    helpTimer_.stop();
    if (help_)
        help_->deleteLater();
    help_ = nullptr;
    panel_->show();
}

void PictureDialog::showHelpAfterOutline()
{
    // Only one help page at a time, and only when its preference is on and the page exists.
    if (help_ || !preferences_.helpPageOn(helpSwitchOf(kOutlineHelp)) || !HelpPage::exists(kOutlineHelp))
        return;
    // The help page takes the panel's place in the same side area, and the panel hides.
    help_ = new HelpPage(kOutlineHelp, preferences_, panel_->parentWidget());
    sideArea_->addWidget(help_);
    panel_->hide();
    help_->show();
    // Both links return to the panel after kHelpReturnMs rather than at once; only the step link
    // also selects the last clip afterwards.
    connect(help_, &HelpPage::stepChosen, this, [this] {
        selectLastAfterHelp_ = true;
        helpTimer_.start();
    });
    connect(help_, &HelpPage::switchedOff, this, [this] {
        selectLastAfterHelp_ = false;
        helpTimer_.start();
    });
}

// The picture panel returns; after the help's link the last clip is selected
// to be moved or sized.
void PictureDialog::helpLinkDone()
{
    const bool selectLast = selectLastAfterHelp_;
    showPanel();
    if (!selectLast)
        return;
    // Select mode comes first, so the outline selected next stays selected and refreshControls
    // shows Erase for it.
    setMode(Mode::Select);
    outlines_.selectLast();
    refreshControls();
}
