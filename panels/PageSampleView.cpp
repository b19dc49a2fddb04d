/*
 * Paints the page sample on an inner sheet widget inside a scroll area, using an event filter
 * rather than a subclass of the sheet. showSetup keeps its own setup and calls relayout. relayout
 * asks layoutPageSample for a layout that fits the viewport minus the title band and the margins,
 * and each resize repeats this. At actual size the sheet grows to hold the whole paper, so scroll
 * bars appear; otherwise it follows the viewport. Painting runs through the titles, the paper
 * edge, the red margin lines, the cards, then the brochure panels.
 */
#include "panels/PageSampleView.h"

#include <QEvent>
#include <QPainter>

namespace {

const QColor kSilver(192, 192, 192);
const QColor kRed(255, 0, 0);
const QColor kPaperEdge(96, 96, 96);

QPen pen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine)
{
    // A cosmetic pen stays 1 pixel wide under any painter transform.
    QPen p(colour, 1, style);
    p.setCosmetic(true);
    return p;
}

// A fold drawn over a solid edge: the edge is wiped first so the dots show.
void dottedOver(QPainter& painter, const QLine& line, const QColor& colour)
{
    painter.setPen(pen(Qt::white));
    painter.drawLine(line);
    painter.setPen(pen(colour, Qt::DotLine));
    painter.drawLine(line);
}

} // namespace

PageSampleView::PageSampleView(QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("pageSample"));
    setFrameShape(QFrame::NoFrame);
    sheet_ = new QWidget;
    sheet_->setObjectName(QStringLiteral("pageSampleSheet"));
    sheet_->installEventFilter(this);
    setWidget(sheet_);
    setWidgetResizable(true);
    setBackgroundRole(QPalette::Base);
}

void PageSampleView::showSetup(int designType, const pageset_t& setup)
{
    designType_ = designType;
    setup_ = setup;
    relayout();
}

void PageSampleView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    relayout();
}

// The scale follows the part of the panel below the titles.
void PageSampleView::relayout()
{
    // Example: a 500 by 600 viewport leaves 476 by 524 for the layout, since 2 × 12 = 24 and 64 +
    // 12 = 76.
    const QSize panel = viewport()->size() - QSize(2 * kPaperLeft, kPaperTop + kPaperLeft);
    layout_ = layoutPageSample(designType_, setup_, panel);
    if (layout_.actualSize && layout_.visible) {
        setWidgetResizable(false);
        // expandedTo keeps the sheet at least as large as the viewport, so the white background
        // fills it.
        sheet_->resize(
            viewport()->size().expandedTo(layout_.paper + QSize(2 * kPaperLeft, kPaperTop + kPaperLeft)));
    } else {
        setWidgetResizable(true);
    }
    sheet_->update();
}

bool PageSampleView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sheet_ && event->type() == QEvent::Paint) {
        QPainter painter(sheet_);
        paintSheet(painter);
        // Returning true marks the paint as done, so the sheet does not paint over the sample.
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

void PageSampleView::paintSheet(QPainter& painter) const
{
    painter.fillRect(sheet_->rect(), Qt::white);
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(24);
    painter.setFont(title);
    painter.setPen(kSilver);
    painter.drawText(kPaperLeft, 30, tr("Sample"));
    QFont note(QStringLiteral("Arial"));
    note.setPixelSize(16);
    painter.setFont(note);
    painter.drawText(
        kPaperLeft, 52, layout_.actualSize ? tr("Actual size") : tr("Scaled to fit this window"));
    if (!layout_.visible)
        return;

    painter.translate(kPaperLeft, kPaperTop);
    painter.setPen(pen(kPaperEdge));
    // Shrunk by one pixel so the right and bottom edges fall inside the paper.
    painter.drawRect(QRect(QPoint(0, 0), layout_.paper).adjusted(0, 0, -1, -1));
    painter.setPen(pen(kRed));
    for (const QLine& line : layout_.marginLines)
        painter.drawLine(line);
    paintCards(painter);
    paintBrochure(painter);
}

void PageSampleView::paintCards(QPainter& painter) const
{
    painter.setPen(pen(kSilver));
    for (const QRect& card : layout_.cards)
        painter.drawRect(card);
    // The folds from firstCardFolds onward belong to the other cards and are drawn in silver. The
    // first ones are drawn in red after the first card, so they lie on top.
    for (std::size_t i = static_cast<std::size_t>(layout_.firstCardFolds); i < layout_.cardFolds.size(); ++i)
        dottedOver(painter, layout_.cardFolds[i], kSilver);
    if (layout_.cards.empty())
        return;
    painter.setPen(pen(kRed));
    painter.drawRect(layout_.firstCard);
    for (int i = 0; i < layout_.firstCardFolds; ++i)
        dottedOver(painter, layout_.cardFolds[static_cast<std::size_t>(i)], kRed);
}

void PageSampleView::paintBrochure(QPainter& painter) const
{
    // A null margin rectangle means the layout has no brochure to draw.
    if (layout_.marginRect.isNull())
        return;
    painter.setPen(pen(kSilver));
    for (const QRect& panel : layout_.panels)
        painter.drawRect(panel);
    for (const QLine& fold : layout_.panelFolds)
        dottedOver(painter, fold, kSilver);
    painter.setPen(pen(kSilver, Qt::DotLine));
    painter.drawRect(layout_.marginRect);
}
