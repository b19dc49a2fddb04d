/*
 * Builds the shape panel's six property rows and wires them in one of two ways. On tool pages each
 * choice becomes a shape-tool default in Preferences. On item pages, where the ItemPageLink is
 * active, each choice is run on the selected shapes through the link, and the rows then re-read
 * what those shapes share. Filling follows a fixed order: the lists get their entries, the fill
 * and outline lists are rebuilt against the line colour, selectValues picks the current values,
 * and updateRows enables or hides rows. A choice that moves a tool or a selected shape onto
 * another page emits pageRequested instead of refreshing in place.
 */
#include "panels/ShapePanel.h"

#include "canvas/CommonValues.h"
#include "canvas/PickItem.h"
#include "model/ItemKinds.h"
#include "panels/CommonSelection.h"
#include "panels/HintBox.h"
#include "panels/PanelMemory.h"
#include "panels/PropertyList.h"
#include "panels/PropertyLists.h"
#include "panels/ToolSteps.h"
#include "panels/TurnButtons.h"
#include "settings/Preferences.h"

#include <QLabel>

using namespace propertylists;

namespace {

// The spline and solid tools share one list of spline forms; the solid tool is the form
// kinds::kSolid.
bool isSplinePage(Page page)
{
    return page == Page::SplineTool || page == Page::SolidTool;
}
// The curve and oblong tools share the curve forms in the same way; oblong is kinds::kSolid.
bool isCurvePage(Page page)
{
    return page == Page::CurveTool || page == Page::OblongTool;
}

// The arc and the open spline and curve have no inside: their fill is taken
// as "Clear" whatever the default holds.
bool withoutInside(Page page)
{
    return page == Page::ArcTool || page == Page::SplineTool || page == Page::CurveTool;
}

// What the shape row of an item page changes.
enum class ItemRow { None, Sides, Spikes, SquareOrRectangle, CircleOrEllipse, ArcOrPie, Spline, Curve };

// Only the shape item pages listed here have a shape row that changes something; every other page,
// including every tool page, gives None.
ItemRow itemRowOf(Page page)
{
    switch (page) {
    case Page::SquareProperties:
    case Page::RectangleProperties:
        return ItemRow::SquareOrRectangle;
    case Page::CircleProperties:
    case Page::EllipseProperties:
        return ItemRow::CircleOrEllipse;
    case Page::StarProperties:
        return ItemRow::Spikes;
    case Page::PolygonProperties:
        return ItemRow::Sides;
    case Page::PieProperties:
    case Page::ArcProperties:
        return ItemRow::ArcOrPie;
    case Page::SplineProperties:
    case Page::SolidProperties:
        return ItemRow::Spline;
    case Page::CurveProperties:
    case Page::OblongProperties:
        return ItemRow::Curve;
    default:
        return ItemRow::None;
    }
}

// Shape item pages are all titled "Fine-tune"; tool pages take their tool's name, and a page with
// no tool gets an empty title.
QString titleOf(Page page)
{
    if (isShapeItemPage(page))
        return ShapePanel::tr("Fine-tune");
    const ToolInfo* tool = toolOfPage(page);
    return tool ? ShapePanel::tr(tool->name) : QString();
}

} // namespace

ShapePanel::ShapePanel(Page page, Preferences& preferences, PanelMemory& memory, QWidget* parent)
    : ShapePanel(page, preferences, memory, {}, parent)
{
}

ShapePanel::ShapePanel(Page page, Preferences& preferences, PanelMemory& memory, ItemPageLink link, QWidget* parent)
    : PanelFrame(page, titleOf(page), tr("Basics"), tr("Effects"), memory.lineShapeTab, parent)
    , preferences_(preferences)
    , link_(std::move(link))
{
    setObjectName(QStringLiteral("ShapePanel"));
    color_ = addRow(0, tr("Color"), QStringLiteral("color"));
    fill_ = addRow(0, tr("Fill Color"), QStringLiteral("fillColor"));
    outline_ = addRow(0, tr("Outline Weight"), QStringLiteral("outlineWeight"));
    shape_ = addRow(0, tr("Shape"), QStringLiteral("shape"));
    surface_ = addRow(1, tr("Surface"), QStringLiteral("surface"));
    shadow_ = addRow(1, tr("Shadow"), QStringLiteral("shadow"));
    finishRows();

    // Choosing the spline or curve tool brings back the form last chosen
    // for it; the solid and oblong tools make their third form.
    Preferences& p = preferences_;
    // The solid and oblong tools set only splineShape or curveShape and leave splineToolShape and
    // curveToolShape alone. Returning to the spline or curve tool therefore restores the open form
    // chosen before, because shapeChosen never stores kSolid in the tool shapes.
    if (page == Page::SplineTool)
        p.splineShape = p.splineToolShape;
    else if (page == Page::SolidTool)
        p.splineShape = kinds::kSolid;
    else if (page == Page::CurveTool)
        p.curveShape = p.curveToolShape;
    else if (page == Page::OblongTool)
        p.curveShape = kinds::kSolid;

    // Only item pages create the turn buttons, so turnButtons_ stays null on tool pages;
    // connectItemChanges, the only place that connects to them, runs only on item pages.
    if (itemPage()) {
        turnButtons_ = new TurnButtons(this);
        addAboveTabs(turnButtons_);
    }
    showHints();
    fillLists();
    // Connections are made after fillLists, once the lists hold their entries and current
    // selections.
    if (itemPage())
        connectItemChanges();
    else
        connectToolDefaults();
}

// Lists the page's tool steps, plus four point-editing lines on spline and curve item pages; the
// hint box is hidden when the list ends up empty.
void ShapePanel::showHints()
{
    std::vector<HintLine> lines;
    for (const QString& step : toolSteps(page()))
        lines.push_back(HintLine::plain(step));
    const ItemRow row = itemRowOf(page());
    if (row == ItemRow::Spline || row == ItemRow::Curve) {
        for (const char* text : { "Drag the points on the perimeter to change the shape.",
                 "Press Ctrl-A to add more points at the end of the perimeter.",
                 "Or, place the cursor over an edge point and press Ctrl-D to delete the point.",
                 "Or, place the cursor on the edge line and press Ctrl-I to insert a point." })
            lines.push_back(HintLine::plain(tr(text)));
    }
    hints()->setVisible(!lines.empty());
    hints()->setLines(std::move(lines));
}

void ShapePanel::connectToolDefaults()
{
    Preferences& p = preferences_;
    // A new line colour can change the fill default through fillAfterColorChange. Because the fill
    // and outline samples are drawn in the line colour, both lists are rebuilt and then reselected
    // before the rows are updated.
    connect(color_, &PropertyList::chosen, this, [this, &p](int index) {
        p.shapeColor = color_->valueAt(index).toInt();
        p.shapeFillColor = fillAfterColorChange(p, p.shapeFillColor, p.shapeColor);
        fillColorDependentLists();
        selectValues();
        updateRows();
    });
    // The fill decides whether the outline row shows, so the rows are updated after every fill
    // choice.
    connect(fill_, &PropertyList::chosen, this, [this, &p](int index) {
        p.shapeFillColor = fill_->valueAt(index).toInt();
        updateRows();
    });
    // Both the weight and the index of its entry are stored; selectValues passes both to
    // selectNumber.
    connect(outline_, &PropertyList::chosen, this, [this, &p](int index) {
        p.shapeWeight = outline_->valueAt(index).toDouble();
        p.shapeWeightChoice = index;
    });
    connect(shape_, &PropertyList::chosen, this,
        [this](int index) { shapeChosen(shape_->valueAt(index).toInt()); });
    connect(surface_, &PropertyList::chosen, this,
        [this, &p](int index) { p.shapeSurface = surface_->valueAt(index).toInt(); });
    // Shadow entries hold a packed int; unpackShadow turns it back into the preferences' form, and
    // selectValues packs it again with packShadow to find the entry.
    connect(shadow_, &PropertyList::chosen, this,
        [this, &p](int index) { p.shapeShadow = unpackShadow(shadow_->valueAt(index).toInt()); });
}

// Every change goes to the selected shapes; the lists then show what the
// shapes share.
void ShapePanel::connectItemChanges()
{
    const auto after = [this] {
        selectValues();
        updateRows();
    };
    // A colour change rebuilds the colour-dependent lists before reselecting, as the tool pages
    // do.
    link_.connectList(this, color_, entryChange(apply::setLineColor), [this, after] {
        fillColorDependentLists();
        after();
    });
    link_.connectList(this, fill_, entryChange(apply::setFillColor), after);
    link_.connectList(this, outline_, entryChange(apply::setLineWeight), after);
    link_.connectList(this, surface_, entryChange(apply::setSurface), after);
    link_.connectList(this, shadow_, shadowChange(apply::setShadow), after);
    // The shape row does not go through connectList, because itemShapeChosen picks the change by
    // page and may switch pages afterwards.
    connect(shape_, &PropertyList::chosen, this,
        [this](int index) { itemShapeChosen(shape_->valueAt(index).toInt()); });
    connect(turnButtons_, &TurnButtons::turnRequested, this,
        [this](int mirror, int flip, int turn) { link_.run(turnChange(mirror, flip, turn)); });
}

// fillColorDependentLists comes after the other lists so that it sees the colour they select;
// selection and row updates come last, once every list has entries.
void ShapePanel::fillLists()
{
    const Preferences& p = preferences_;
    fillColors(*color_, p);
    if (itemPage())
        fillItemShapeRow();
    else
        fillShapeRow();
    fillSurfaces(*surface_);
    fillShadows(*shadow_, p);
    fillColorDependentLists();
    selectValues();
    updateRows();
}

// The samples are drawn in the line colour; black while the selected shapes
// have several.
void ShapePanel::fillColorDependentLists()
{
    const Preferences& p = preferences_;
    // Any negative common line colour is clamped to 0 before the samples are drawn.
    const std::int32_t color = itemPage() ? std::max(link_.common().lineColor, 0) : p.shapeColor;
    // Each list is cleared before refilling, so repeated colour changes do not pile up entries.
    fill_->clearEntries();
    fillFillColors(*fill_, p, color);
    outline_->clearEntries();
    fillWeights(*outline_, p, color);
}

void ShapePanel::selectValues()
{
    const Preferences& p = preferences_;
    // Tool pages do not select the shape row here; fillShapeRow selects it once, from the tool's
    // stored values.
    if (!itemPage()) {
        selectInt(*color_, p.shapeColor);
        selectInt(*surface_, p.shapeSurface);
        selectInt(*shadow_, packShadow(p.shapeShadow));
        selectInt(*fill_, p.shapeFillColor);
        selectNumber(*outline_, p.shapeWeight, p.shapeWeightChoice);
        return;
    }
    const CommonValues c = link_.common();
    selectCommonInt(*color_, c.lineColor, mixed::kColor);
    selectCommonInt(*surface_, c.surface);
    selectCommonShadow(*shadow_, c);
    selectCommonInt(*fill_, c.fillColor, mixed::kFill);
    selectCommonNumber(*outline_, c.lineWeight);
    // Sides and spikes pages show the shared side count, spline and curve pages the shared form,
    // the two-kind pages the shared kind; a page with no shape row selects nothing.
    switch (itemRowOf(page())) {
    case ItemRow::Sides:
    case ItemRow::Spikes:
        selectCommonInt(*shape_, c.sides);
        break;
    case ItemRow::Spline:
    case ItemRow::Curve:
        selectCommonInt(*shape_, c.shapeVariant);
        break;
    case ItemRow::None:
        break;
    default:
        selectCommonInt(*shape_, c.kind);
        break;
    }
}

// On tool pages the shape row exists only for the star, polygon, spline, solid, curve and oblong
// tools; every other tool hides it.
void ShapePanel::fillShapeRow()
{
    const Preferences& p = preferences_;
    QLabel* label = labelOf(shape_);
    if (page() == Page::StarTool || page() == Page::PolygonTool) {
        label->setText(page() == Page::StarTool ? tr("Spikes") : tr("Sides"));
        fillSides(*shape_);
        selectInt(*shape_, p.shapeSides);
    } else if (isSplinePage(page())) {
        fillSplineShapes(*shape_);
        // The solid tool always shows kSolid; the spline tool shows its remembered open form.
        selectInt(*shape_, page() == Page::SolidTool ? kinds::kSolid : p.splineToolShape);
    } else if (isCurvePage(page())) {
        fillCurveShapes(*shape_);
        selectInt(*shape_, page() == Page::OblongTool ? kinds::kSolid : p.curveToolShape);
    } else {
        setRowVisible(shape_, false);
    }
}

// Each two-entry list pairs kinds that a selected shape can be switched between.
void ShapePanel::fillItemShapeRow()
{
    QLabel* label = labelOf(shape_);
    switch (itemRowOf(page())) {
    case ItemRow::Sides:
    case ItemRow::Spikes:
        label->setText(itemRowOf(page()) == ItemRow::Spikes ? tr("Spikes") : tr("Sides"));
        fillSides(*shape_);
        break;
    case ItemRow::SquareOrRectangle:
        shape_->addEntry(tr("Square"), kinds::kSquare);
        shape_->addEntry(tr("Rectangle"), kinds::kRectangle);
        break;
    case ItemRow::CircleOrEllipse:
        shape_->addEntry(tr("Circle"), kinds::kCircle);
        shape_->addEntry(tr("Ellipse"), kinds::kEllipse);
        break;
    case ItemRow::ArcOrPie:
        shape_->addEntry(tr("Arc"), kinds::kArc);
        shape_->addEntry(tr("Pie"), kinds::kPie);
        break;
    case ItemRow::Spline:
        fillSplineShapes(*shape_);
        break;
    case ItemRow::Curve:
        fillCurveShapes(*shape_);
        break;
    case ItemRow::None:
        setRowVisible(shape_, false);
        break;
    }
}

// Called only from tool pages with a visible shape row. Star and polygon store only the count. Any
// other page is treated as spline or curve: a non-solid form is remembered as both the tool shape
// and the current shape, and kSolid moves to the matching solid tool. For example, choosing kSolid
// on the spline tool gives wanted SolidTool, which differs from the page, so
// pageRequested(SolidTool) is emitted.
void ShapePanel::shapeChosen(int value)
{
    Preferences& p = preferences_;
    if (page() == Page::StarTool || page() == Page::PolygonTool) {
        p.shapeSides = value;
        return;
    }
    const bool spline = isSplinePage(page());
    if (value != kinds::kSolid) {
        (spline ? p.splineToolShape : p.curveToolShape) = value;
        (spline ? p.splineShape : p.curveShape) = value;
    }
    const Page wanted = value == kinds::kSolid ? (spline ? Page::SolidTool : Page::OblongTool)
                                               : (spline ? Page::SplineTool : Page::CurveTool);
    if (wanted != page())
        emit pageRequested(wanted);
}

// A shape that changes its kind or form may belong on another page now (a
// square that became a rectangle, a spline that became a solid).
void ShapePanel::itemShapeChosen(int value)
{
    switch (itemRowOf(page())) {
    case ItemRow::Sides:
    case ItemRow::Spikes:
        link_.run(entryChange(apply::setSides)(value));
        break;
    case ItemRow::SquareOrRectangle:
        link_.run(entryChange(apply::setSquareOrRectangle)(value));
        break;
    case ItemRow::CircleOrEllipse:
        link_.run(entryChange(apply::setCircleOrEllipse)(value));
        break;
    case ItemRow::ArcOrPie:
        link_.run(entryChange(apply::setPieOrArc)(value));
        break;
    case ItemRow::Spline:
    case ItemRow::Curve:
        link_.run(entryChange(apply::setShapeVariant)(value));
        break;
    case ItemRow::None:
        return;
    }
    // The selection's page is read after the change. Without a drawing the page is kept; a
    // different shape item page is requested, and this panel returns without reselecting.
    ItemList* items = link_.drawing ? link_.drawing() : nullptr;
    const Page now = items ? selectionPage(*items) : page();
    if (now != page() && isShapeItemPage(now)) {
        emit pageRequested(now);
        return;
    }
    selectValues();
    updateRows();
}

// On tool pages the inside comes from the page and the fill from the defaults. On item pages,
// splines and curves have an inside only when solid, arcs and pies only as a pie, and every other
// kind always. For example, a pie with kSolidFill hides the outline row; an arc with the same fill
// keeps it, with the fill row disabled.
void ShapePanel::updateRows()
{
    bool hasInside = !withoutInside(page());
    std::int32_t fill = preferences_.shapeFillColor;
    if (itemPage()) {
        const CommonValues c = link_.common();
        const ItemRow row = itemRowOf(page());
        hasInside = row == ItemRow::Spline || row == ItemRow::Curve ? c.shapeVariant == kinds::kSolid
            : row == ItemRow::ArcOrPie                              ? c.kind == kinds::kPie
                                                                    : true;
        fill = c.fillColor;
    }
    fill_->setEnabled(hasInside);
    const bool solidFill = hasInside && fill == kSolidFill;
    setRowVisible(outline_, !solidFill);
}
