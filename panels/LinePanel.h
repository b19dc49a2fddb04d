#pragma once

#include "panels/ItemPageLink.h"
#include "panels/PanelFrame.h"

class Preferences;
struct PanelMemory;

// The line panel: the line tool's page (98), on which every choice becomes
// the line tool's default in the preferences, and the page of selected lines
// (99), which shows what they share and changes them. Both show the colour,
// weight, pattern, direction, fill and outline, and the surface and shadow.
class LinePanel : public PanelFrame {
    Q_OBJECT
public:
    LinePanel(Page page, Preferences& preferences, PanelMemory& memory, QWidget* parent = nullptr);
    LinePanel(Page page, Preferences& preferences, PanelMemory& memory, ItemPageLink link, QWidget* parent = nullptr);

    // The steps shown once the line's first point is entered (the tool's page only).
    void setFirstPointEntered(bool entered);

    PropertyList* colorList() const { return color_; }
    PropertyList* weightList() const { return weight_; }
    PropertyList* patternList() const { return pattern_; }
    PropertyList* directionList() const { return direction_; }
    PropertyList* fillList() const { return fill_; }
    PropertyList* outlineList() const { return outline_; }
    PropertyList* surfaceList() const { return surface_; }
    PropertyList* shadowList() const { return shadow_; }

private:
    bool itemPage() const { return link_.active(); }
    void connectToolDefaults();
    void connectItemChanges();
    void fillLists();
    void fillColorDependentLists();
    void selectValues();
    void selectToolDefaults();
    void selectCommonValues();
    // Hides the fill rows of a line too thin to have an interior, and the
    // outline of a line filled with its own colour.
    void updateRows();

    Preferences& preferences_;
    ItemPageLink link_;
    PropertyList* color_;
    PropertyList* weight_;
    PropertyList* pattern_;
    PropertyList* direction_;
    PropertyList* fill_;
    PropertyList* outline_;
    PropertyList* surface_;
    PropertyList* shadow_;
};
