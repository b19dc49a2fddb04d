#pragma once

#include <QObject>

class DocumentArea;
class DocumentWindow;
class EditorContext;
class PageNavigator;
class SidePanel;
struct PanelMemory;

// The side panel's item pages: registers with the side panel the frames that
// show the selected items' properties (the line, shape and text panels'
// item pages and the mixed-selection panel), links them to the active
// document window's selection, follows that selection, and hands their
// requests for other pages, joining and splitting to the page navigator.
class ItemPanels : public QObject {
    Q_OBJECT
public:
    ItemPanels(EditorContext& context, SidePanel& sidePanel, PageNavigator& pages, DocumentArea& documents,
        PanelMemory& memory, QObject* parent = nullptr);

private:
    // An item page whose items are no longer selected as it shows them
    // (after Undo, say) gives way to the page of what is selected now.
    void followSelection(DocumentWindow* docWindow);

    EditorContext& context_;
    PageNavigator& pages_;
    DocumentArea& documents_;
    PanelMemory& memory_;
};
