#pragma once

#include "canvas/PictureInsertion.h"
#include "panels/PanelFrame.h"

class Preferences;
class QLabel;

// The panel beside the picture dialog's picture: on "Clips" how the picture is
// inserted (the entire image, clips or round clips), or once clips are
// outlined a summary of them; on "Effects" the frame, frame colour, shadow
// and frame surface that new clips get, kept in the preferences.
class PicturePanel : public PanelFrame {
    Q_OBJECT
public:
    PicturePanel(Preferences& preferences, int& rememberedTab, InsertMode mode, QWidget* parent = nullptr);

    InsertMode mode() const { return mode_; }
    // Shows the mode without reporting it.
    void setMode(InsertMode mode);
    // The summary takes the place of the "Insert" row while any clip is outlined.
    void setSummary(int rectangles, int rounds);

    PropertyList* insertList() const { return insert_; }
    PropertyList* frameList() const { return frame_; }
    PropertyList* frameColorList() const { return frameColor_; }
    PropertyList* shadowList() const { return shadow_; }
    PropertyList* surfaceList() const { return surface_; }
    QWidget* summary() const { return summary_; }
    QLabel* rectangleLine() const { return rectangleLine_; }
    QLabel* roundLine() const { return roundLine_; }

signals:
    void modeChosen(InsertMode mode);
    // The "Insert" link of the entire image's hints.
    void insertChosen();
    void insertHovered(bool hovered);

private:
    void showHints();
    void fillEffects();
    void fillFrameLists();

    Preferences& preferences_;
    InsertMode mode_;
    PropertyList* insert_;
    QWidget* summary_;
    QLabel* rectangleLine_;
    QLabel* roundLine_;
    PropertyList* frame_;
    PropertyList* frameColor_;
    PropertyList* shadow_;
    PropertyList* surface_;
};
