/*
 * Holds the tool palette, shown for the select page, and at most one made frame for any other
 * page. show makes the new frame before dropping the old one, so a page whose panel is missing or
 * fails to make leaves the old page on show. Each frame's property lists have their customize
 * requests forwarded as customizeRequested with the list's name.
 */
#include "shell/SidePanel.h"

#include "panels/PropertyList.h"
#include "panels/ToolPalette.h"

#include <QVBoxLayout>

SidePanel::SidePanel(QWidget* parent)
    : QWidget(parent)
    , toolPalette_(new ToolPalette(this))
    , layout_(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("sidePanel"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(toolPalette_);
    toolPalette_->hide();
}

// The first registered panel whose shows accepts the page, so the order of addPanel decides
// between overlapping panels.
const SidePanel::Panel* SidePanel::panelFor(Page page) const
{
    for (const Panel& panel : panels_)
        if (panel.shows && panel.shows(page))
            return &panel;
    return nullptr;
}

bool SidePanel::canShow(Page page) const { return page == Page::Select || panelFor(page); }

bool SidePanel::show(Page page)
{
    QWidget* next = nullptr;
    if (page != Page::Select) {
        const Panel* panel = panelFor(page);
        // A make that returns null counts as no panel, and nothing is changed.
        if (!panel || !(next = panel->make(page, this)))
            return false;
    }
    if (frame_) {
        frame_->hide();
        // Deferred deletion, since show may run while the old frame is still handling an event.
        frame_->deleteLater();
        frame_ = nullptr;
    }
    if (next) {
        // Only lists already inside the new frame at this point are connected; the name lets
        // listeners tell lists of the same kind apart.
        for (PropertyList* list : next->findChildren<PropertyList*>())
            connect(list, &PropertyList::customizeRequested, this,
                [this, list](CustomList kind) { emit customizeRequested(kind, list->objectName()); });
        toolPalette_->hide();
        frame_ = next;
        layout_->addWidget(frame_);
        frame_->show();
    } else {
        toolPalette_->show();
    }
    page_ = page;
    return true;
}
