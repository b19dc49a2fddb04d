#pragma once

#include "canvas/SpeedSwitches.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;

// The Speed options of one document window: whether its repaints show
// pictures, shadows and 3-D effects. The help line below the switches
// explains the switch under the mouse.
class SpeedPage : public QWidget {
    Q_OBJECT
public:
    // `switches`: the active window's, or all off when no window is open.
    explicit SpeedPage(const SpeedSwitches& switches, QWidget* parent = nullptr);

    SpeedSwitches switches() const;
    QLabel* help() const { return help_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Switch { Pictures, Shadows, Effects3D, SwitchCount };

    std::array<QCheckBox*, SwitchCount> boxes_ {};
    QLabel* help_;
};
