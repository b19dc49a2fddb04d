/*
 * Builds the grid-and-snap options page from a working copy of the defaults. It has two matching
 * groups, horizontal and vertical, each with three switches and a density field filled from the
 * record for the copy's current units. The constructor builds both groups through makeGroup, adds
 * three help labels below them, and watches the horizontal group box so that the mouse entering it
 * reveals the hidden horizontal-grid help. options() starts from the stored copy and overwrites
 * only the six switches and the two density texts of the current units' record, then lets
 * readDensityTexts turn those texts into numbers.
 */
#include "panels/GridSnapPage.h"

#include "canvas/GridOptions.h"
#include "settings/MeasureParsing.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Maps the units code to the name shown in the density label. Only 1 and 2 have names of their
// own; every other value, out-of-range ones included, reads as inches.
QString unitsName(int units)
{
    switch (units) {
    case 1:
        return GridSnapPage::tr("Pixels");
    case 2:
        return GridSnapPage::tr("Millimeters");
    default:
        return GridSnapPage::tr("Inches");
    }
}

// A help text with its terms in bold.
QLabel* helpText(QWidget* parent, QString text, const QStringList& bold)
{
    // The text is escaped first so that markup characters in a translation show as typed. The
    // terms are escaped the same way before matching, so a term containing '&' or '<' still finds
    // its escaped form. Every occurrence of a term is bolded, not just the first.
    text = text.toHtmlEscaped();
    for (const QString& word : bold)
        text.replace(word.toHtmlEscaped(), QStringLiteral("<b>%1</b>").arg(word.toHtmlEscaped()));
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    return label;
}

bool on(const QCheckBox* box) { return box->isChecked(); }

// A typed density replaces the text kept only when it reads as a density,
// so that the text stored and the number in use never disagree.
void takeDensity(QString& kept, const QString& typed)
{
    // Zero, negative and unreadable texts all fail this test and leave the kept text as it was.
    // For example, "0" or "abc" changes nothing, while "0.5" replaces it.
    const MeasureResult r = parseMeasure(typed);
    if (r.ok && r.value > 0)
        kept = typed;
}

} // namespace

GridSnapPage::GridSnapPage(const defaults_t& options, QWidget* parent)
    : QWidget(parent)
    , options_(options)
{
    setObjectName(QStringLiteral("GridSnapPage"));
    auto* column = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    horizontal_ = makeGroup(true);
    vertical_ = makeGroup(false);
    groups->addWidget(horizontal_.box);
    groups->addWidget(vertical_.box);
    column->addLayout(groups);

    QLabel* anchors = helpText(this,
        tr("Grid Anchors are the starting points of gridlines, small blue cylinders that appear next to the "
           "rulers. When the anchors are visible, you can move or delete each gridline by moving or deleting "
           "its anchor."),
        { tr("Grid Anchors") });
    QLabel* density = helpText(this,
        tr("Grid Density is the initial, default distance between the gridlines.") + QLatin1Char(' ')
            + tr("Once you establish the grid, you can further customize each distance by moving the anchors. "
                 "Each drawing has its own grid that is saved with the file."),
        { tr("Grid Density") });
    horizontalHelp_ = helpText(this,
        tr("Horizontal grid makes vertical gridlines that help you position objects in horizontal direction, "
           "that is why you see vertical lines when you select horizontal grid."),
        { tr("Horizontal grid"), tr("vertical gridlines") });
    anchors->setObjectName(QStringLiteral("anchorsHelp"));
    density->setObjectName(QStringLiteral("densityHelp"));
    horizontalHelp_->setObjectName(QStringLiteral("horizontalGridHelp"));
    // Its room is kept, so that showing it does not squeeze the fields.
    QSizePolicy keepRoom = horizontalHelp_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    horizontalHelp_->setSizePolicy(keepRoom);
    // Starts hidden. Only eventFilter shows it, and nothing on this page hides it again once
    // shown.
    horizontalHelp_->hide();
    for (QLabel* label : { anchors, density, horizontalHelp_ })
        column->addWidget(label);
    column->addStretch(1);
    // Only the horizontal box is watched; hovering over the vertical group shows nothing.
    horizontal_.box->installEventFilter(this);
}

GridSnapPage::Group GridSnapPage::makeGroup(bool horizontal)
{
    Group g;
    const QString name = horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical");
    g.box = new QGroupBox(horizontal ? tr("Horizontal") : tr("Vertical"), this);
    g.box->setObjectName(name + QStringLiteral("Group"));
    auto* layout = new QVBoxLayout(g.box);
    g.showGrid = new QCheckBox(tr("Show Gridlines"), g.box);
    g.showAnchors = new QCheckBox(tr("Show Anchors"), g.box);
    g.snap = new QCheckBox(tr("Snap to Grid"), g.box);
    // Each switch starts from the copy's X field for the horizontal group and its Y field for the
    // vertical one; options() writes them back to the same fields.
    g.showGrid->setChecked(horizontal ? options_.showGridX : options_.showGridY);
    g.showAnchors->setChecked(horizontal ? options_.showAnchorsX : options_.showAnchorsY);
    g.snap->setChecked(horizontal ? options_.snapX : options_.snapY);
    for (QCheckBox* box : { g.showGrid, g.showAnchors, g.snap })
        layout->addWidget(box);
    g.densityLabel
        = new QLabel(tr("Grid Density") + QStringLiteral(" (") + unitsName(options_.units) + QLatin1Char(')'), g.box);
    // The density text comes from the current units' record, the same record options() writes
    // into, so the unit name in the label and the text in the field belong together.
    const defaultsRec_t& r = options_.valuesFor(options_.units);
    g.density = new QLineEdit(horizontal ? r.gridDensityXText : r.gridDensityYText, g.box);
    g.density->setObjectName(name + QStringLiteral("Density"));
    g.densityLabel->setBuddy(g.density);
    layout->addWidget(g.densityLabel);
    layout->addWidget(g.density);
    return g;
}

defaults_t GridSnapPage::options() const
{
    // Starting from the stored copy keeps every value the page does not show, such as the units
    // and the other units' records, as it came in.
    defaults_t o = options_;
    o.showGridX = on(horizontal_.showGrid);
    o.showAnchorsX = on(horizontal_.showAnchors);
    o.snapX = on(horizontal_.snap);
    o.showGridY = on(vertical_.showGrid);
    o.showAnchorsY = on(vertical_.showAnchors);
    o.snapY = on(vertical_.snap);
    defaultsRec_t& r = o.valuesFor(o.units);
    takeDensity(r.gridDensityXText, horizontal_.density->text());
    takeDensity(r.gridDensityYText, vertical_.density->text());
    // Runs after both texts are taken, so the numbers are read from the very texts that will be
    // stored with them.
    readDensityTexts(o);
    return o;
}

bool GridSnapPage::eventFilter(QObject* watched, QEvent* event)
{
    // The help is shown on Enter only; the event then goes on to the base class, which decides
    // whether it stops here.
    if (watched == horizontal_.box && event->type() == QEvent::Enter)
        horizontalHelp_->show();
    return QWidget::eventFilter(watched, event);
}
