/*
 * Shows the page for a mixed selection: the turn buttons above one tab of three lists, all read
 * from link_.common() and applied through link_. A pick in a list runs its apply function through
 * connectList and then selects again the values the items now share. A colour pick first rebuilds
 * the fill and outline lists, because their samples are drawn in that colour. The join and split
 * hints are live links only while canJoin_ or canSplit_ is set, and setGroupCommands redraws the
 * hints each time one of them changes.
 */
#include "panels/MixedSelectionPanel.h"

#include "canvas/CommonValues.h"
#include "model/ItemList.h"
#include "model/SelectionSummary.h"
#include "panels/CommonSelection.h"
#include "panels/HintBox.h"
#include "panels/PanelMemory.h"
#include "panels/PropertyList.h"
#include "panels/PropertyLists.h"
#include "panels/TurnButtons.h"
#include "settings/Preferences.h"

#include <QTabBar>
#include <QTabWidget>

using namespace propertylists;

namespace {
// The link names the hint box reports to linkChosen; they must equal those given to
// HintLine::linked in showHints.
const QString kJoinLink = QStringLiteral("join");
const QString kSplitLink = QStringLiteral("split");
} // namespace

MixedSelectionPanel::MixedSelectionPanel(
    Preferences& preferences, PanelMemory& memory, ItemPageLink link, QWidget* parent)
    : PanelFrame(Page::Mixed, tr("Fine-tune"), tr("Basics"), QString(), memory.mixedTab, parent)
    , preferences_(preferences)
    , link_(std::move(link))
    , turnButtons_(new TurnButtons(this))
{
    setObjectName(QStringLiteral("MixedSelectionPanel"));
    // One page of rows: the second tab stays empty and out of reach.
    tabs()->setCurrentIndex(0);
    tabs()->tabBar()->hide();
    addAboveTabs(turnButtons_);
    color_ = addRow(0, tr("Color"), QStringLiteral("color"));
    fill_ = addRow(0, tr("Fill Color"), QStringLiteral("fillColor"));
    outline_ = addRow(0, tr("Outline Weight"), QStringLiteral("outlineWeight"));
    finishRows();

    fillColors(*color_, preferences_);
    fillColorDependentLists();
    selectValues();
    const CommonValues c = link_.common();
    // The fill and outline rows show only while the selection holds a line or a shape.
    setRowVisible(fill_, c.hasLineOrShape);
    setRowVisible(outline_, c.hasLineOrShape);

    // Until the edit commands say otherwise, the links follow the selection.
    ItemList noClipboard;
    // With an empty clipboard list, only the drawing decides the join and split states; when link_
    // has no drawing callback, null is passed.
    const EditCommandState state = editCommandState(link_.drawing ? link_.drawing() : nullptr, noClipboard);
    setGroupCommands(state.canJoin, state.canSplit);
    connect(hints(), &HintBox::linkChosen, this, &MixedSelectionPanel::linkChosen);

    const auto after = [this] { selectValues(); };
    // The dependent lists are refilled before the values are selected again, so the selection
    // lands in the new entries.
    link_.connectList(this, color_, entryChange(apply::setLineAndTextColor), [this, after] {
        fillColorDependentLists();
        after();
    });
    link_.connectList(this, fill_, entryChange(apply::setFillColor), after);
    link_.connectList(this, outline_, entryChange(apply::setLineWeight), after);
    connect(turnButtons_, &TurnButtons::turnRequested, this,
        [this](int mirror, int flip, int turn) { link_.run(turnChange(mirror, flip, turn)); });
}

void MixedSelectionPanel::setGroupCommands(bool canJoin, bool canSplit)
{
    canJoin_ = canJoin;
    canSplit_ = canSplit;
    showHints();
}

void MixedSelectionPanel::showHints()
{
    const QString join
        = tr("Click on the Join items button to create a single object comprised of the selected items.");
    const QString split
        = tr("Click on the Split group button to separate the group members into individual items.");
    hints()->setLines({ HintLine::plain(tr("Hold down the Shift key to select more items.")),
        canJoin_ ? HintLine::linked(join, tr("Join items"), kJoinLink) : HintLine::plain(join),
        canSplit_ ? HintLine::linked(split, tr("Split group"), kSplitLink) : HintLine::plain(split) });
}

// A link does its work once: it goes dead until the edit commands find the
// selection allows it again.
void MixedSelectionPanel::linkChosen(const QString& link)
{
    if (link == kJoinLink && canJoin_) {
        // Only the chosen command's flag is cleared, and the hints are redrawn before the signal
        // goes out.
        setGroupCommands(false, canSplit_);
        emit joinRequested();
    } else if (link == kSplitLink && canSplit_) {
        setGroupCommands(canJoin_, false);
        emit splitRequested();
    }
}

// The samples are drawn in the shared colour; black while there are several.
void MixedSelectionPanel::fillColorDependentLists()
{
    // A negative common colour becomes 0, so the samples never get a negative colour.
    const std::int32_t color = std::max(link_.common().color, 0);
    fill_->clearEntries();
    fillFillColors(*fill_, preferences_, color);
    outline_->clearEntries();
    fillWeights(*outline_, preferences_, color);
}

void MixedSelectionPanel::selectValues()
{
    const CommonValues c = link_.common();
    selectCommonInt(*color_, c.color, mixed::kColor);
    selectCommonInt(*fill_, c.fillColor, mixed::kFill);
    selectCommonNumber(*outline_, c.lineWeight);
}
