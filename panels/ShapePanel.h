#pragma once

#include "panels/ItemPageLink.h"
#include "panels/PanelFrame.h"

class Preferences;
class TurnButtons;
struct PanelMemory;

// The shape panel: the shape tools' pages (100 ... 199), on which every
// choice becomes the shape tools' default in the preferences, and the pages
// of selected shapes (200 ... 299), which show what they share and change
// them. Both show the colour, fill and outline, the shape's own row (sides,
// spikes, its kind or its form), and the surface and shadow; the tool pages
// the steps of the tool, the item pages the Mirror, Flip and Rotate buttons.
class ShapePanel : public PanelFrame {
    Q_OBJECT
public:
    ShapePanel(Page page, Preferences& preferences, PanelMemory& memory, QWidget* parent = nullptr);
    ShapePanel(Page page, Preferences& preferences, PanelMemory& memory, ItemPageLink link, QWidget* parent = nullptr);

    PropertyList* colorList() const { return color_; }
    PropertyList* fillList() const { return fill_; }
    PropertyList* outlineList() const { return outline_; }
    // Sides, spikes, the kind, or the spline or curve forms; hidden on other pages.
    PropertyList* shapeList() const { return shape_; }
    PropertyList* surfaceList() const { return surface_; }
    PropertyList* shadowList() const { return shadow_; }
    // The item pages' buttons; null on tool pages.
    TurnButtons* turnButtons() const { return turnButtons_; }

private:
    bool itemPage() const { return link_.active(); }
    void connectToolDefaults();
    void connectItemChanges();
    void showHints();
    void fillLists();
    void fillColorDependentLists();
    void selectValues();
    void fillShapeRow();
    void fillItemShapeRow();
    void shapeChosen(int value);
    void itemShapeChosen(int value);
    void updateRows();

    Preferences& preferences_;
    ItemPageLink link_;
    PropertyList* color_;
    PropertyList* fill_;
    PropertyList* outline_;
    PropertyList* shape_;
    PropertyList* surface_;
    PropertyList* shadow_;
    TurnButtons* turnButtons_ = nullptr;
};
