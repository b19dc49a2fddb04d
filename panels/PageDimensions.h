#pragma once

#include "output/PageSetup.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

// The second step of the page setup: the orientation, the "Quick select"
// list, the measuring units and, per design type, the boxes of the paper,
// card, margins, rows, columns and gaps (horizontal values left, vertical
// ones right) and the folds. Every change goes straight into the page setup
// being edited, the list shows the entry the values equal, and changed()
// lets the sample follow. Nothing is ever refused while typing.
class PageDimensions : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBoxes = 10;
    static constexpr int kQuickSelectRows = 16;

    explicit PageDimensions(QWidget* parent = nullptr);

    // Shows `setup` (not owned; it must outlive the editing) as the page
    // setup of `designType`.
    void edit(int designType, pageset_t* setup);

    QCheckBox* portraitBox() const { return portrait_; }
    QCheckBox* landscapeBox() const { return landscape_; }
    QListWidget* quickSelect() const { return quickSelect_; }
    QComboBox* unitsList() const { return unitsList_; }
    QCheckBox* rowFoldBox() const { return rowFold_; }
    QCheckBox* columnFoldBox() const { return columnFold_; }
    // The box shown with this label ("Paper width", "Rows"...), or null.
    QLineEdit* boxLabelled(const QString& label) const;

signals:
    void changed();

private:
    void buildControls();
    void showSetup();
    void showValues();
    void showPresets();
    void selectMatchingPreset();
    void orientationClicked(int orientation, bool checked);
    void presetChosen(int row);
    void unitsChosen(int index);
    void boxEdited(int box, const QString& text);
    void foldToggled();

    int designType_ = 0;
    pageset_t* setup_ = nullptr;
    QCheckBox* portrait_ = nullptr;
    QCheckBox* landscape_ = nullptr;
    QListWidget* quickSelect_ = nullptr;
    QComboBox* unitsList_ = nullptr;
    std::array<QLabel*, kBoxes> labels_ {};
    std::array<QLineEdit*, kBoxes> boxes_ {};
    // The text each box edits, for the design type and units on show.
    std::array<QString miry_t::*, kBoxes> fields_ {};
    QCheckBox* rowFold_ = nullptr;
    QCheckBox* columnFold_ = nullptr;
};
