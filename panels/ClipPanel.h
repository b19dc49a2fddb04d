#pragma once

#include "canvas/ClipApply.h"
#include "panels/PanelFrame.h"

class Preferences;
class QSlider;
class QToolButton;
struct ItemList;

// The page of selected picture clips (401): their colour adjustments, frame,
// frame colour, shadow and frame surface as the selected clips have them in
// common, the Mirror, Flip and Rotate buttons, and the links to a new clip of
// the same picture and to the clip's boundary. Every change is reported for
// the active drawing to apply to its selection.
class ClipPanel : public PanelFrame {
    Q_OBJECT
public:
    ClipPanel(const Preferences& preferences, const ItemList& items, int& rememberedTab, QWidget* parent = nullptr);

    QSlider* saturationSlider() const { return saturation_; }
    QSlider* contrastSlider() const { return contrast_; }
    QSlider* lightnessSlider() const { return lightness_; }
    PropertyList* frameList() const { return frame_; }
    PropertyList* frameColorList() const { return frameColor_; }
    PropertyList* shadowList() const { return shadow_; }
    PropertyList* surfaceList() const { return surface_; }
    QToolButton* mirrorButton() const { return turnButtons_[0]; }
    QToolButton* flipButton() const { return turnButtons_[1]; }
    QToolButton* rotateLeftButton() const { return turnButtons_[2]; }
    QToolButton* rotateRightButton() const { return turnButtons_[3]; }

    // The links of the hints.
    static inline const QString kNewClipLink = QStringLiteral("510");
    static inline const QString kEditClipLink = QStringLiteral("503");

signals:
    void changeRequested(const ClipChange& change);

private:
    QSlider* addSlider(const QString& label, const QString& name);
    void addTurnButtons();
    void showCommonValues(const ItemList& items);
    void sendAdjustments();
    void showHints();

    const Preferences& preferences_;
    QSlider* saturation_ = nullptr;
    QSlider* contrast_ = nullptr;
    QSlider* lightness_ = nullptr;
    PropertyList* frame_ = nullptr;
    PropertyList* frameColor_ = nullptr;
    PropertyList* shadow_ = nullptr;
    PropertyList* surface_ = nullptr;
    QToolButton* turnButtons_[4] {};
};
