/*
 * Builds the "Prepare Print" page: hints with links to select all or no areas, and a
 * CardAreaSketch that holds and edits the selection of card positions. The links replace the
 * sketch's selection with one sized by its grid. confirm emits chosen with the selection and the
 * mode. showPrintSelection connects the host's apply to confirm, and chosen to closing the page
 * and calling onChosen.
 */
#include "panels/PrintSelection.h"

#include "output/CardSelection.h"
#include "panels/CardAreaSketch.h"
#include "panels/FrameTitle.h"
#include "panels/HintBox.h"
#include "panels/WizardWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

PrintSelection::PrintSelection(
    const HeaderBody* header, const QByteArray& selection, Mode mode, QWidget* parent)
    : QWidget(parent)
    , mode_(mode)
{
    setObjectName(QStringLiteral("printSelection"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(makeFrameTitle(tr("Prepare Print"), this));
    hints_ = new HintBox(this);
    hints_->setObjectName(QStringLiteral("printSelectionHints"));
    hints_->setFixedWidth(220);
    hints_->setLines({
        HintLine::plain(
            tr("The software will arrange your design into rows and columns. Select the areas you do "
               "or do not want to print by clicking inside the rectangles.")),
        HintLine::linked(
            tr("Click here to select all areas. Then, you can quickly select the areas you do not "
               "want to print."),
            tr("all areas"), kAllAreasLink),
        HintLine::linked(
            tr("Click here to select no areas. Then, you can quickly select the areas you want to "
               "print."),
            tr("no areas"), kNoAreasLink),
        HintLine::plain(
            tr("The areas under the red rectangles will print. The crossed-out areas will not print. "
               "This layout is symbolic (not drawn to exact scale).")),
    });
    left->addWidget(hints_);
    left->addStretch(1);
    layout->addLayout(left);
    // The sketch starts from the given header and selection; selection() reads back from it.
    sketch_ = new CardAreaSketch(header, selection, this);
    sketch_->setMinimumSize(360, 420);
    layout->addWidget(sketch_, 1);
    connect(hints_, &HintBox::linkChosen, this, &PrintSelection::followLink);
}

const QByteArray& PrintSelection::selection() const
{
    return sketch_->selection();
}

void PrintSelection::followLink(const QString& link)
{
    // The grid's position count sets the size of the all-areas or no-areas selection.
    const int count = sketch_->grid().positions();
    if (link == kAllAreasLink)
        sketch_->setSelection(cardselection::allAreas(count));
    else if (link == kNoAreasLink)
        sketch_->setSelection(cardselection::noAreas(count));
}

void PrintSelection::confirm()
{
    // The mode is passed through so the receiver knows whether to print or preview.
    emit chosen(selection(), mode_);
}

PrintSelection* showPrintSelection(WizardWindow& host, const HeaderBody* header, const QByteArray& selection,
    PrintSelection::Mode mode, std::function<void(const QByteArray&)> onChosen)
{
    auto owned = std::make_unique<PrintSelection>(header, selection, mode);
    PrintSelection* page = owned.get();
    // The host's apply button confirms the page; the page is the connection's context.
    QObject::connect(&host, &WizardWindow::applyRequested, page, &PrintSelection::confirm);
    QObject::connect(page, &PrintSelection::chosen, &host,
        [&host, onChosen = std::move(onChosen)](const QByteArray& chosen, PrintSelection::Mode) {
            // onChosen runs only after the page is closed, and receives this copy.
            const QByteArray kept = chosen; // the page goes with the host's page
            host.closePage();
            onChosen(kept);
        });
    // The button reads Print or Preview according to the mode, each with its mnemonic letter.
    const QString button
        = mode == PrintSelection::Mode::Print ? PrintSelection::tr("&Print") : PrintSelection::tr("Pre&view");
    // Returns null when the host does not show the page.
    if (!host.showPage(std::move(owned), PrintSelection::tr("Options"), button))
        return nullptr;
    return page;
}
