#pragma once

#include "canvas/GridModel.h"

#include <QObject>

class DocumentWindow;
class EditorContext;
class MainWindow;
class QMenu;
struct defaults_t;

// The grid commands of the main window: the Tools menu's Grid submenu (with
// Customize..., Reset and Anchors) and Snap submenu, the File menu's Grid
// and Snap entries and the upper menu's Gridlines and Snap toggles. They act
// on the active drawing, and their checks follow it, or the settings for new
// files while no drawing is open.
class GridCommands : public QObject {
    Q_OBJECT
public:
    GridCommands(EditorContext& context, MainWindow& window);

    // Adds the Grid and Snap submenus to the Tools menu.
    void addToolsMenus(QMenu* tools);
    // Takes over File > Grid and Snap's "gridSnapCurrent" and "gridSnapNew".
    void connectFileEntries();
    // The checks, the entries that can be used, and the two toggles.
    void refresh();

    // The "Grid and Snap" page for the active drawing or for new files.
    void openGridPage(bool currentFile);

private:
    enum class Switch { Grid, Anchors, Snap };
    void addChoices(QMenu* menu, Switch which, const char* prefix);
    void choose(Switch which, GridChoice choice);
    void toggle(Switch which);
    void saveGridPage(const defaults_t& options, DocumentWindow* target);

    EditorContext& context_;
    MainWindow& window_;
    QMenu* resetMenu_ = nullptr;
    QMenu* anchorsMenu_ = nullptr;
};
