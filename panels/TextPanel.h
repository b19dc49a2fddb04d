#pragma once

#include "panels/ItemPageLink.h"
#include "panels/PanelFrame.h"

#include <array>

class Preferences;
struct PanelMemory;
class QSlider;
class QToolButton;

// The text panel: the text tool's pages (300, 302 after the first point, 303
// while a new text is typed), on which every choice becomes the text tool's
// default in the preferences, and the page of selected text lines (301),
// which shows what they share and changes them. Both show the colour, font,
// character set, size, weight, style, justification and angle, and the
// surface and shadow.
class TextPanel : public PanelFrame {
    Q_OBJECT
public:
    enum StyleButton { Bold, Italic, Underline, StrikeOut, Left, Center, Right, kStyleButtons };

    TextPanel(Page page, Preferences& preferences, PanelMemory& memory, QWidget* parent = nullptr);
    TextPanel(Page page, Preferences& preferences, PanelMemory& memory, ItemPageLink link, QWidget* parent = nullptr);

    // The item page's hints while the selected text is being edited in place.
    void setEditing(bool editing);

    PropertyList* colorList() const { return color_; }
    PropertyList* fontList() const { return font_; }
    PropertyList* charSetList() const { return charSet_; }
    PropertyList* sizeList() const { return size_; }
    PropertyList* weightList() const { return weight_; }
    QSlider* weightSlider() const { return slider_; }
    QToolButton* styleButton(StyleButton which) const { return buttons_[which]; }
    PropertyList* angleList() const { return angle_; }
    PropertyList* surfaceList() const { return surface_; }
    PropertyList* shadowList() const { return shadow_; }

private:
    bool itemPage() const { return link_.active(); }
    void createStyleButtons();
    void connectToolDefaults();
    void connectItemChanges();
    void fillLists();
    void fillCharSets(const QString& family);
    void selectFont(const QString& family);
    void selectItemValues();
    void setWeight(int weight);
    void showWeight(int weight);
    void showStyle(int italic, int underline, int strikeOut, int justification);
    void showToolStyle();
    void styleClicked(StyleButton which);
    void itemStyleClicked(StyleButton which);

    Preferences& preferences_;
    PanelMemory& memory_;
    ItemPageLink link_;
    PropertyList* color_;
    PropertyList* font_;
    PropertyList* charSet_;
    PropertyList* size_;
    PropertyList* weight_;
    QSlider* slider_ = nullptr;
    std::array<QToolButton*, kStyleButtons> buttons_ {};
    PropertyList* angle_ = nullptr;
    PropertyList* surface_ = nullptr;
    PropertyList* shadow_ = nullptr;
};
