/*
 * Builds the line panel in one of two modes, chosen by whether the link has an apply function. On
 * the tool page, choices write the line tool's defaults into Preferences; on the item page, they
 * run operations on the selection. Both modes fill the lists the same way. selectValues then picks
 * the entries matching the preferences or the selection's shared values, and updateRows hides rows
 * that a thin or solidly filled line cannot use. A colour change refills the weight, pattern, fill
 * and outline lists before reselecting.
 */
#include "panels/LinePanel.h"

#include "canvas/CommonValues.h"
#include "panels/CommonSelection.h"
#include "panels/HintBox.h"
#include "panels/PanelMemory.h"
#include "panels/PropertyList.h"
#include "panels/PropertyLists.h"
#include "panels/ToolSteps.h"
#include "render/LineStyle.h"
#include "settings/Preferences.h"

using namespace propertylists;

namespace {
// A pen this many pixels wide or wider has an interior to fill.
constexpr int kFillablePixels = 3;

// The LineProperties page is titled Fine-tune; every other page is titled Line.
QString titleOf(Page page)
{
    return page == Page::LineProperties ? LinePanel::tr("Fine-tune") : LinePanel::tr("Line");
}
} // namespace

LinePanel::LinePanel(Page page, Preferences& preferences, PanelMemory& memory, QWidget* parent)
    : LinePanel(page, preferences, memory, {}, parent)
{
}

LinePanel::LinePanel(Page page, Preferences& preferences, PanelMemory& memory, ItemPageLink link, QWidget* parent)
    : PanelFrame(page, titleOf(page), tr("Basics"), tr("Effects"), memory.lineShapeTab, parent)
    , preferences_(preferences)
    , link_(std::move(link))
{
    setObjectName(QStringLiteral("LinePanel"));
    // The first argument is the tab: 0 for the first six rows and 1 for surface and shadow.
    color_ = addRow(0, tr("Color"), QStringLiteral("color"));
    weight_ = addRow(0, tr("Weight"), QStringLiteral("weight"));
    pattern_ = addRow(0, tr("Pattern"), QStringLiteral("pattern"));
    direction_ = addRow(0, tr("Direction"), QStringLiteral("direction"));
    fill_ = addRow(0, tr("Fill Color"), QStringLiteral("fillColor"));
    outline_ = addRow(0, tr("Outline Weight"), QStringLiteral("outlineWeight"));
    surface_ = addRow(1, tr("Surface"), QStringLiteral("surface"));
    shadow_ = addRow(1, tr("Shadow"), QStringLiteral("shadow"));
    finishRows();
    fillLists();
    if (itemPage()) {
        hints()->setLines({ HintLine::plain(tr("Change how you want the selected item drawn.")),
            HintLine::plain(tr("Hold down the Shift key to select more items.")),
            HintLine::plain(tr("Hold down the Ctrl key and move the mouse to select items inside an area.")),
            HintLine::plain(tr("Hold down the Shift and Ctrl keys to select items partially within an area.")) });
        connectItemChanges();
    } else {
        // The tool page starts with the steps for before any point is entered.
        setFirstPointEntered(false);
        connectToolDefaults();
    }
}

void LinePanel::connectToolDefaults()
{
    Preferences& p = preferences_;
    connect(color_, &PropertyList::chosen, this, [this, &p](int index) {
        p.lineColor = color_->valueAt(index).toInt();
        // The fill colour may follow the new line colour. The colour-dependent lists are refilled
        // because their samples use that colour, then selected again, since refilling cleared
        // them.
        p.lineFillColor = fillAfterColorChange(p, p.lineFillColor, p.lineColor);
        fillColorDependentLists();
        selectValues();
        updateRows();
    });
    connect(weight_, &PropertyList::chosen, this, [this, &p](int index) {
        p.lineWeight = weight_->valueAt(index).toDouble();
        // Both the number and the entry index are stored; selectToolDefaults passes both to
        // selectNumber.
        p.lineWeightChoice = index;
        updateRows();
    });
    connect(pattern_, &PropertyList::chosen, this, [this, &p](int index) {
        // The index is stored as the pattern. A value above kCustomPattern also records the custom
        // slot, so a value of kCustomPattern + 2 stores slot 2.
        const int value = pattern_->valueAt(index).toInt();
        p.linePattern = index;
        if (value > kCustomPattern)
            p.lineCustomPattern = value - kCustomPattern;
    });
    connect(direction_, &PropertyList::chosen, this, [this, &p](int index) {
        p.lineDirection = direction_->valueAt(index).toDouble();
        p.lineDirectionChoice = index;
    });
    connect(fill_, &PropertyList::chosen, this, [this, &p](int index) {
        p.lineFillColor = fill_->valueAt(index).toInt();
        updateRows();
    });
    // Only the colour, weight and fill handlers call updateRows, because those are the values it
    // reads.
    connect(outline_, &PropertyList::chosen, this, [this, &p](int index) {
        p.lineOutlineWeight = outline_->valueAt(index).toDouble();
        p.lineOutlineChoice = index;
    });
    connect(surface_, &PropertyList::chosen, this,
        [this, &p](int index) { p.lineSurface = surface_->valueAt(index).toInt(); });
    // Lines have no shadow setting of their own: they share the shapes'.
    connect(shadow_, &PropertyList::chosen, this,
        [this, &p](int index) { p.shapeShadow = unpackShadow(shadow_->valueAt(index).toInt()); });
}

// Every change goes to the selected items; the lists then show what the
// items share, so that a change the window could not make shows no more.
void LinePanel::connectItemChanges()
{
    // Shared by every list: reselect what the items now share, then recompute the rows.
    const auto after = [this] {
        selectValues();
        updateRows();
    };
    // A colour change first refills the colour-dependent lists so that their samples follow the
    // items' new shared colour.
    link_.connectList(this, color_, entryChange(apply::setLineAndTextColor), [this, after] {
        fillColorDependentLists();
        after();
    });
    link_.connectList(this, weight_, entryChange(apply::setLineWeight), after);
    link_.connectList(
        this, pattern_,
        [this](const QVariant& v) -> ApplyOperation {
            // An entry naming a stored user pattern sends a copy of that pattern itself; any other
            // value goes through as a plain pattern number.
            if (const custPatternRec_t* user = userPatternOf(preferences_, v.toInt()))
                return [pattern = *user](ApplyContext& context) { return apply::setCustomLinePattern(context, pattern); };
            return entryChange(apply::setLinePattern)(v);
        },
        after);
    link_.connectList(this, direction_, entryChange(apply::setDirection), after);
    link_.connectList(this, fill_, entryChange(apply::setFillColor), after);
    link_.connectList(this, outline_, entryChange(apply::setOutlineWeight), after);
    link_.connectList(this, surface_, entryChange(apply::setSurface), after);
    link_.connectList(this, shadow_, shadowChange(apply::setShadow), after);
}

void LinePanel::setFirstPointEntered(bool entered)
{
    // The item page keeps its fixed selection hints.
    if (itemPage())
        return;
    std::vector<HintLine> lines;
    // Each step becomes one unlinked line, replacing whatever lines were shown before.
    for (const QString& step : toolSteps(page(), entered))
        lines.push_back(HintLine::plain(step));
    hints()->setLines(std::move(lines));
}

void LinePanel::fillLists()
{
    const Preferences& p = preferences_;
    fillColors(*color_, p);
    fillDirections(*direction_, p.customLineAngles);
    fillSurfaces(*surface_);
    fillShadows(*shadow_, p);
    fillColorDependentLists();
    selectValues();
    updateRows();
}

// The samples of these lists are drawn in the line colour; black while the
// selected lines have several.
void LinePanel::fillColorDependentLists()
{
    const Preferences& p = preferences_;
    std::int32_t color = p.lineColor;
    if (itemPage())
        color = std::max(link_.common().lineColor, 0);
    // Each list is cleared before it is refilled, so repeated colour changes do not add entries
    // twice.
    weight_->clearEntries();
    fillWeights(*weight_, p, color);
    pattern_->clearEntries();
    fillPatterns(*pattern_, p, color);
    fill_->clearEntries();
    fillFillColors(*fill_, p, color);
    outline_->clearEntries();
    fillWeights(*outline_, p, color);
}

void LinePanel::selectValues()
{
    if (itemPage())
        selectCommonValues();
    else
        selectToolDefaults();
}

void LinePanel::selectToolDefaults()
{
    const Preferences& p = preferences_;
    selectInt(*color_, p.lineColor);
    selectNumber(*direction_, p.lineDirection, p.lineDirectionChoice);
    selectInt(*surface_, p.lineSurface);
    selectInt(*shadow_, packShadow(p.shapeShadow));
    selectNumber(*weight_, p.lineWeight, p.lineWeightChoice);
    // A custom pattern is found by its slot: the list holds only the stored ones.
    const int patternValue
        = p.linePattern > kBuiltInPatterns ? kCustomPattern + p.lineCustomPattern : p.linePattern;
    selectInt(*pattern_, patternValue);
    selectInt(*fill_, p.lineFillColor);
    selectNumber(*outline_, p.lineOutlineWeight, p.lineOutlineChoice);
}

void LinePanel::selectCommonValues()
{
    const CommonValues c = link_.common();
    selectCommonInt(*color_, c.lineColor, mixed::kColor);
    selectCommonNumber(*direction_, c.direction, mixed::kDirection);
    selectCommonInt(*surface_, c.surface);
    selectCommonShadow(*shadow_, c);
    selectCommonNumber(*weight_, c.lineWeight);
    selectCommonPattern(*pattern_, c.pattern, preferences_);
    selectCommonInt(*fill_, c.fillColor, mixed::kFill);
    selectCommonNumber(*outline_, c.outlineWeight);
}

void LinePanel::updateRows()
{
    const Preferences& p = preferences_;
    double weight = p.lineWeight;
    std::int32_t fill = p.lineFillColor;
    if (itemPage()) {
        const CommonValues c = link_.common();
        weight = c.lineWeight;
        fill = c.fillColor;
    }
    // Lines of several weights count as thin.
    const int pixels = weight < 0 ? 1 : weightToPixels(1.0, weight, p.screen());
    const bool fillable = pixels >= kFillablePixels;
    setRowVisible(fill_, fillable);
    // The outline row also needs a fill other than kSolidFill. The hints are shown exactly when
    // the fill rows are hidden.
    setRowVisible(outline_, fillable && fill != kSolidFill);
    hints()->setVisible(!fillable);
}
