#pragma once

#include <QObject>

class DocumentArea;
class EditorContext;
class PageNavigator;
class SidePanel;
struct PanelMemory;

// The side panel's item pages: registers with the side panel the frames that
// show the selected items' properties (the line, shape and text panels'
// item pages and the mixed-selection panel), links them to the active
// document window's selection, and hands their requests for other pages,
// joining and splitting to the page navigator.
class ItemPanels : public QObject {
    Q_OBJECT
public:
    ItemPanels(EditorContext& context, SidePanel& sidePanel, PageNavigator& pages, DocumentArea& documents,
        PanelMemory& memory, QObject* parent = nullptr);

private:
    EditorContext& context_;
    PageNavigator& pages_;
    DocumentArea& documents_;
    PanelMemory& memory_;
};
