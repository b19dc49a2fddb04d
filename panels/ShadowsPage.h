#pragma once

#include "panels/CustomListPage.h"
#include "settings/CustomListRecords.h"

#include <array>

class Preferences;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QSlider;

// Customize Shadows: the name, elevation, fade and lightness of the user's
// twelve shadows, whether each is offered in the shadow lists, and the
// light direction of every drawing. A shadow the user touches for the first
// time is offered in the lists unless the user says otherwise.
class ShadowsPage : public CustomListPage {
    Q_OBJECT
public:
    explicit ShadowsPage(Preferences& preferences, QWidget* parent = nullptr);

    void save() override;
    const custShadowList_t& entries() const { return entries_; }
    int lightDirection() const { return lightDirection_; }

    // A slider's caption for a position: a percentage of 255, "None" at 0.
    static QString sliderCaption(int position);

protected:
    QString entryName(int entry) const override;
    QIcon entrySample(int entry) const override;
    void loadFields(int entry) override;
    std::vector<QString> entryHints() const override;

private:
    enum Slider { Elevation, Fade, Lightness, SliderCount };

    void addSlider(Slider slider, const QString& label, const QString& name, const QString& hint);
    QWidget* addLightGroup();
    // The first change to an entry offers it in the lists.
    void touch();
    void sliderMoved(Slider slider, int position);
    void showCheckCaption();
    void drawSample();
    custShadowRec_t& current() { return entries_[static_cast<std::size_t>(currentEntry())]; }

    Preferences& preferences_;
    custShadowList_t entries_;
    int lightDirection_;
    QLineEdit* name_;
    std::array<QSlider*, SliderCount> sliders_ {};
    std::array<QLabel*, SliderCount> sliderValues_ {};
    QCheckBox* showInMenus_;
    QButtonGroup* light_;
    QLabel* sample_;
};
