#pragma once

#include "settings/DefaultsRecords.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The "Grid and Snap" options page: the grid, anchor and snap switches and
// the grid densities of each direction, edited on a working copy of the
// defaults record (for new files the defaults themselves, for a drawing the
// copy made from its header). Shown in the wizard host; whoever opens it
// takes options() when the host's Save is pressed.
class GridSnapPage : public QWidget {
    Q_OBJECT
public:
    explicit GridSnapPage(const defaults_t& options, QWidget* parent = nullptr);

    // The copy as the fields have it, its density texts read into numbers. A
    // typed density that does not read as a positive number is dropped: the
    // text and number it would have replaced stay.
    defaults_t options() const;

    // The fields of the Horizontal group (vertical gridlines) or the Vertical one.
    QCheckBox* showGridlines(bool horizontal) const { return group(horizontal).showGrid; }
    QCheckBox* showAnchors(bool horizontal) const { return group(horizontal).showAnchors; }
    QCheckBox* snapToGrid(bool horizontal) const { return group(horizontal).snap; }
    QLineEdit* density(bool horizontal) const { return group(horizontal).density; }
    QLabel* densityLabel(bool horizontal) const { return group(horizontal).densityLabel; }
    // Why the horizontal grid draws vertical lines: shown while the mouse is
    // over the Horizontal group, hidden at first.
    QLabel* horizontalGridHelp() const { return horizontalHelp_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Group {
        QGroupBox* box = nullptr;
        QCheckBox* showGrid = nullptr;
        QCheckBox* showAnchors = nullptr;
        QCheckBox* snap = nullptr;
        QLabel* densityLabel = nullptr;
        QLineEdit* density = nullptr;
    };
    const Group& group(bool horizontal) const { return horizontal ? horizontal_ : vertical_; }
    Group makeGroup(bool horizontal);

    defaults_t options_;
    Group horizontal_;
    Group vertical_;
    QLabel* horizontalHelp_ = nullptr;
};
