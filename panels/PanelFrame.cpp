/*
 * Builds the common frame of a property panel: a bold, slightly enlarged title, a hint box and a
 * two-tab widget stacked in one column, each tab's sheet with its own vertical layout. Subclasses
 * add labelled rows with addRow, which records each row under its list in rows_ so rowOf, labelOf
 * and setRowVisible can find it later, and call finishRows once at the end. The tab the user picks
 * is written back through the caller's rememberedTab reference, so the next frame built with the
 * same reference opens on it.
 */
#include "panels/PanelFrame.h"

#include "panels/HintBox.h"
#include "panels/PropertyList.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

PanelFrame::PanelFrame(Page page, const QString& title, const QString& firstTab, const QString& secondTab,
    int& rememberedTab, QWidget* parent)
    : QFrame(parent)
    , page_(page)
    , title_(new QLabel(title, this))
    , hints_(new HintBox(this))
    , tabs_(new QTabWidget(this))
    , column_(new QVBoxLayout(this))
{
    QVBoxLayout* column = column_;
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    title_->setObjectName(QStringLiteral("panelTitle"));
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    // The title is 15% larger than the label's default, e.g. 10 pt becomes 11.5 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    title_->setFont(titleFont);
    column->addWidget(title_);

    hints_->setObjectName(QStringLiteral("hints"));
    column->addWidget(hints_);

    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->setDocumentMode(true);
    tabs_->setUsesScrollButtons(false);
    for (int i = 0; i < 2; ++i) {
        auto* sheet = new QWidget(tabs_);
        tabLayouts_[i] = new QVBoxLayout(sheet);
        tabLayouts_[i]->setContentsMargins(2, 4, 2, 2);
        tabLayouts_[i]->setSpacing(4);
        tabs_->addTab(sheet, i == 0 ? firstTab : secondTab);
    }
    column->addWidget(tabs_);
    // The stretch below the tabs takes any spare height, so the panel stays packed at the top.
    column->addStretch(1);

    // A remembered value other than the two tabs opens the first.
    tabs_->setCurrentIndex(rememberedTab == 1 ? 1 : 0);
    // The lambda holds the reference, which must stay valid while this connection lives.
    connect(tabs_, &QTabWidget::currentChanged, this, [&rememberedTab](int index) { rememberedTab = index; });
}

// The tabs are taken apart after this frame's own part is gone; the tab they
// fall back to on the way must not become the remembered one.
PanelFrame::~PanelFrame()
{
    tabs_->disconnect(this);
}

PropertyList* PanelFrame::addRow(int tab, const QString& label, const QString& name)
{
    // The row belongs to the tab's sheet; `tab` must be 0 or 1, the only indexes of tabLayouts_.
    auto* row = new QWidget(tabs_->widget(tab));
    auto* rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(1);
    auto* caption = new QLabel(label, row);
    auto* list = new PropertyList(row);
    list->setObjectName(name);
    // With the list as buddy, a mnemonic in the caption moves the focus to the list.
    caption->setBuddy(list);
    rowLayout->addWidget(caption);
    rowLayout->addWidget(list);
    tabLayouts_[tab]->addWidget(row);
    rows_[list] = row;
    return list;
}

void PanelFrame::addWidget(int tab, QWidget* widget)
{
    tabLayouts_[tab]->addWidget(widget);
}

void PanelFrame::addAboveTabs(QWidget* widget)
{
    // Inserting at the tabs' own index puts the widget just above them: with title 0, hints 1 and
    // tabs 2, it goes in at 2 and the tabs move to 3.
    column_->insertWidget(column_->indexOf(tabs_), widget);
}

void PanelFrame::finishRows()
{
    // Rows added after this call would land below the stretch, away from the others.
    for (QVBoxLayout* layout : tabLayouts_)
        layout->addStretch(1);
}

QWidget* PanelFrame::rowOf(const PropertyList* list) const
{
    const auto at = rows_.find(list);
    return at == rows_.end() ? nullptr : at->second;
}

QLabel* PanelFrame::labelOf(const PropertyList* list) const
{
    QWidget* row = rowOf(list);
    // The caption is the first label addRow creates in the row.
    return row ? row->findChild<QLabel*>() : nullptr;
}

void PanelFrame::setRowVisible(const PropertyList* list, bool visible)
{
    // A list that was not added through addRow has no row, and nothing happens.
    if (QWidget* row = rowOf(list))
        row->setVisible(visible);
}
