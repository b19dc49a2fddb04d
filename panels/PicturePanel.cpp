/*
 * Builds the side panel of the picture dialog. Tab 0 holds the insert-mode list and a summary that
 * replaces it once clips exist. Tab 1 holds the frame, frame colour, shadow and surface lists.
 * Choices on tab 1 write straight into the referenced Preferences; width and colour also refill
 * the frame lists, whose samples depend on them. Insert-mode choices and the "clips" link emit
 * modeChosen, while setMode only shows a mode. showHints rebuilds the hints on each mode or tab
 * change.
 */
#include "panels/PicturePanel.h"

#include "panels/HintBox.h"
#include "panels/PropertyList.h"
#include "panels/PropertyLists.h"
#include "settings/Preferences.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace propertylists;

namespace {

// Link targets of the hint lines, matched in the linkChosen handler.
const QString kInsertLink = QStringLiteral("insert");
const QString kClipsLink = QStringLiteral("clips");

} // namespace

PicturePanel::PicturePanel(Preferences& preferences, int& rememberedTab, InsertMode mode, QWidget* parent)
    : PanelFrame(Page::PictureDialog, tr("Preview"), tr("Clips"), tr("Effects"), rememberedTab, parent)
    , preferences_(preferences)
    , mode_(mode)
{
    setObjectName(QStringLiteral("PicturePanel"));
    // Rows are added to a tab by index, 0 for Clips and 1 for Effects; finishRows follows the last
    // row.
    insert_ = addRow(0, tr("Insert"), QStringLiteral("insertMode"));
    summary_ = new QWidget(this);
    summary_->setObjectName(QStringLiteral("summary"));
    auto* lines = new QVBoxLayout(summary_);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(1);
    lines->addWidget(new QLabel(tr("Summary"), summary_));
    rectangleLine_ = new QLabel(summary_);
    rectangleLine_->setObjectName(QStringLiteral("rectangleClips"));
    roundLine_ = new QLabel(summary_);
    roundLine_->setObjectName(QStringLiteral("roundClips"));
    lines->addWidget(rectangleLine_);
    lines->addWidget(roundLine_);
    addWidget(0, summary_);
    frame_ = addRow(1, tr("Frame"), QStringLiteral("frame"));
    frameColor_ = addRow(1, tr("Frame Color"), QStringLiteral("frameColor"));
    shadow_ = addRow(1, tr("Shadow"), QStringLiteral("shadow"));
    surface_ = addRow(1, tr("Frame 3-D"), QStringLiteral("frameSurface"));
    finishRows();

    // Each entry carries its InsertMode as an int value, read back by the chosen handler.
    insert_->addEntry(tr("Entire image"), int(InsertMode::EntireImage));
    insert_->addEntry(tr("Clips"), int(InsertMode::Clips));
    insert_->addEntry(tr("Round clips"), int(InsertMode::RoundClips));
    // Runs before the connections below, so showing the starting mode cannot reach their handlers.
    setMode(mode);
    // Starts with no clips: the insert row is shown and the summary hidden.
    setSummary(0, 0);
    fillEffects();

    connect(insert_, &PropertyList::chosen, this, [this](int index) {
        mode_ = InsertMode(insert_->valueAt(index).toInt());
        showHints();
        emit modeChosen(mode_);
    });
    // The "insert" link asks for the insertion. The "clips" link switches to Clips mode and,
    // unlike setMode alone, reports it.
    connect(hints(), &HintBox::linkChosen, this, [this](const QString& link) {
        if (link == kInsertLink) {
            emit insertChosen();
        } else if (link == kClipsLink) {
            setMode(InsertMode::Clips);
            emit modeChosen(mode_);
        }
    });
    connect(hints(), &QLabel::linkHovered, this,
        [this](const QString& link) { emit insertHovered(link == kInsertLink); });
    // Tab 1 has its own hints, so changing tab rebuilds them.
    connect(tabs(), &QTabWidget::currentChanged, this, &PicturePanel::showHints);

    Preferences& p = preferences_;
    connect(frame_, &PropertyList::chosen, this, [this, &p](int index) {
        // A width of 0 means no frame. For example, 0 stores clipFrame 0 and width 0.0, while 1.5
        // stores clipFrame 1 and width 1.5.
        const double width = frame_->valueAt(index).toDouble();
        p.clipFrame = width > 0 ? 1 : 0;
        p.clipFrameWidth = width > 0 ? width : 0.0;
        fillFrameLists();
    });
    connect(frameColor_, &PropertyList::chosen, this, [this, &p](int index) {
        p.clipFrameColor = frameColor_->valueAt(index).toInt();
        fillFrameLists();
    });
    connect(shadow_, &PropertyList::chosen, this,
        [this, &p](int index) { p.pictureShadow = unpackShadow(shadow_->valueAt(index).toInt()); });
    connect(surface_, &PropertyList::chosen, this,
        [this, &p](int index) { p.clipFrameSurface = surface_->valueAt(index).toInt(); });
}

void PicturePanel::setMode(InsertMode mode)
{
    mode_ = mode;
    selectInt(*insert_, int(mode));
    showHints();
}

void PicturePanel::setSummary(int rectangles, int rounds)
{
    // Any clip hides the insert row. For example, (2, 0) shows the summary with "2   Rectangular
    // clip(s)" and "0   Round clip(s)".
    const bool any = rectangles + rounds > 0;
    setRowVisible(insert_, !any);
    summary_->setVisible(any);
    rectangleLine_->setText(QString::number(rectangles) + QStringLiteral("   ") + tr("Rectangular clip(s)"));
    roundLine_->setText(QString::number(rounds) + QStringLiteral("   ") + tr("Round clip(s)"));
}

void PicturePanel::showHints()
{
    std::vector<HintLine> lines;
    // The Effects tab's hints do not depend on the insert mode.
    if (tabs()->currentIndex() == 1) {
        lines = { HintLine::term(tr("The frame will appear after you insert the clips."), tr("after")),
            HintLine::plain(tr("You will be able to adjust the frame width and color after you insert the clips.")),
            HintLine::term(tr("Select the frame width to draw a frame around the clip."), tr("frame")),
            HintLine::term(tr("Select the color of the frame to change the frame color."), tr("color")) };
    } else if (mode_ == InsertMode::EntireImage) {
        lines = { HintLine::plain(tr("Select how you want to insert the picture.")),
            HintLine::plain(tr("To adjust the size of the picture, use the zoom scale in the upper right corner.")),
            HintLine::linked(
                tr("Then, click on the Insert button to add the image into your design."), tr("Insert"), kInsertLink),
            HintLine::linked(tr("Or, outline one or more clips from this picture to be inserted as separate images."),
                tr("clips"), kClipsLink) };
    } else {
        lines = { HintLine::plain(tr("Select how you want to insert the picture.")),
            HintLine::plain(mode_ == InsertMode::RoundClips
                    ? tr("Click at the center of a round clip, move the mouse, and click again.")
                    : tr("Click on the picture where you want to start a clip, move the mouse, and click again.")),
            HintLine::plain(tr("Or, hold down the mouse button, move the mouse, and release the button.")),
            HintLine::plain(
                tr("Click on the pointer button and then select a clip, if you want to adjust its size or position.")) };
    }
    hints()->setLines(std::move(lines));
}

void PicturePanel::fillEffects()
{
    // Colours and shadows are filled once here; the frame lists are refilled after each frame
    // change.
    const Preferences& p = preferences_;
    fillColors(*frameColor_, p);
    fillShadows(*shadow_, p);
    selectInt(*shadow_, packShadow(p.pictureShadow));
    fillFrameLists();
}

// The frame's samples are drawn in its colour; its colour and surface have a
// meaning only while there is a frame.
void PicturePanel::fillFrameLists()
{
    const Preferences& p = preferences_;
    const bool framed = p.clipFrame == 1;
    // Lists are cleared before refilling so entries do not pile up; the frame samples take the
    // current colour.
    frame_->clearEntries();
    fillFrames(*frame_, p, p.clipFrameColor);
    // Without a frame, width 0 is selected whatever width is stored.
    selectNumber(*frame_, framed ? p.clipFrameWidth : 0.0);
    surface_->clearEntries();
    fillFrameSurfaces(*surface_, p.clipFrameColor);
    frameColor_->setEnabled(framed);
    surface_->setEnabled(framed);
    if (framed) {
        selectInt(*frameColor_, p.clipFrameColor);
        selectInt(*surface_, p.clipFrameSurface);
    } else {
        // Without a frame, the colour and surface lists are disabled and show no choice, while
        // their stored values stay in the preferences.
        frameColor_->selectNone();
        surface_->selectNone();
    }
}
