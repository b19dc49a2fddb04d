#pragma once

#include "panels/ItemPageLink.h"
#include "panels/PanelFrame.h"

class Preferences;
class TurnButtons;
struct PanelMemory;

// The page of a selection of several kinds (59): the Mirror, Flip and Rotate
// buttons, the colour the items share (a text line's text colour, any other
// item's line colour) and, when lines or shapes are selected, their fill
// colour and outline weight. Its hints offer joining the selection and
// splitting its group as live links while the selection allows them.
class MixedSelectionPanel : public PanelFrame {
    Q_OBJECT
public:
    MixedSelectionPanel(
        Preferences& preferences, PanelMemory& memory, ItemPageLink link, QWidget* parent = nullptr);

    // Whether "Join items" and "Split group" are live links; the edit
    // commands call it whenever the selection changes.
    void setGroupCommands(bool canJoin, bool canSplit);
    bool canJoin() const { return canJoin_; }
    bool canSplit() const { return canSplit_; }

    PropertyList* colorList() const { return color_; }
    PropertyList* fillList() const { return fill_; }
    PropertyList* outlineList() const { return outline_; }
    TurnButtons* turnButtons() const { return turnButtons_; }

signals:
    // The user clicked the live "Join items" or "Split group" link.
    void joinRequested();
    void splitRequested();

private:
    void fillColorDependentLists();
    void selectValues();
    void showHints();
    void linkChosen(const QString& link);

    Preferences& preferences_;
    ItemPageLink link_;
    PropertyList* color_;
    PropertyList* fill_;
    PropertyList* outline_;
    TurnButtons* turnButtons_;
    bool canJoin_ = false;
    bool canSplit_ = false;
};
