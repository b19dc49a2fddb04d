/*
 * Paints the schematic of the current design type: a white background, a one-pixel grey
 * antialiased pen, and a switch on designType_ that draws the type's outline at fixed coordinates
 * inside the 180 x 260 widget. Several types share kSheet as their sheet outline. The anonymous
 * helpers draw the shapes some types need, with dotted lines marking folds and spines.
 * setDesignType only stores the code and schedules a repaint, and any code the switch does not
 * name leaves the page white.
 */
#include "panels/DesignTypeSketch.h"

#include "output/PageSetup.h"

#include <QPainter>

namespace {

using namespace designtypes;

const QColor kOutline(128, 128, 128);
const QRect kSheet(35, 20, 110, 142); // a letter-shaped sheet in the upper part

void dotted(QPainter& p, QLine line)
{
    // save and restore hand the solid pen back, so the caller's next shapes are not dotted.
    p.save();
    QPen pen = p.pen();
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.drawLine(line);
    p.restore();
}

void cardGrid(QPainter& p, const QRect& sheet, int rows, int columns, int margin, int gap)
{
    // The sheet less both margins and the gaps between cells, shared evenly; for business cards
    // the width is (110 - 16 - 4) / 2 = 45 and the height (142 - 16 - 16) / 5 = 22, with integer
    // division dropping the rest.
    const int w = (sheet.width() - 2 * margin - (columns - 1) * gap) / columns;
    const int h = (sheet.height() - 2 * margin - (rows - 1) * gap) / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            p.drawRect(sheet.left() + margin + c * (w + gap), sheet.top() + margin + r * (h + gap), w, h);
}

void labelSheet(QPainter& p)
{
    p.drawRect(kSheet);
    for (int i = 1; i <= 3; ++i) {
        // Three inner lines make four columns and nine make ten rows; with a 110-pixel sheet the
        // columns split at x = 35 + 27, 35 + 55 and 35 + 82.
        const int x = kSheet.left() + i * kSheet.width() / 4;
        p.drawLine(x, kSheet.top(), x, kSheet.bottom());
    }
    for (int i = 1; i <= 9; ++i) {
        const int y = kSheet.top() + i * kSheet.height() / 10;
        p.drawLine(kSheet.left(), y, kSheet.right(), y);
    }
}

void discs(QPainter& p)
{
    p.drawRect(kSheet);
    // Two discs one above the other on the sheet, each an outer ring of radius 32 around a centre
    // hole of radius 7.
    for (const QPoint centre : { QPoint(90, 56), QPoint(90, 126) }) {
        p.drawEllipse(centre, 32, 32);
        p.drawEllipse(centre, 7, 7);
    }
}

void caseInserts(QPainter& p, int spine)
{
    // Front above, back below; on the back the dotted spine lines sit `spine` pixels in from each
    // side, and on the front a dotted line marks the middle.
    const QRect front(30, 40, 120, 60), back(30, 120, 120, 60);
    p.drawRect(front);
    p.drawRect(back);
    dotted(p, QLine(back.left() + spine, back.top(), back.left() + spine, back.bottom()));
    dotted(p, QLine(back.right() - spine, back.top(), back.right() - spine, back.bottom()));
    dotted(p,
        QLine(
            front.left() + front.width() / 2, front.top(), front.left() + front.width() / 2, front.bottom()));
}

// A picture of hills under the sun in a frame, leaving in an envelope.
void emailPicture(QPainter& p)
{
    const QRect envelope(30, 120, 120, 80);
    p.drawRect(envelope);
    p.drawLine(envelope.topLeft(), envelope.center());
    p.drawLine(envelope.topRight(), envelope.center());
    const QRect picture(45, 30, 90, 66);
    p.drawRect(picture);
    p.drawEllipse(QPoint(112, 48), 8, 8);
    const QPoint hills[] = { { 46, 90 }, { 70, 62 }, { 88, 80 }, { 100, 70 }, { 134, 95 } };
    p.drawPolyline(hills, 5);
}

void tentCard(QPainter& p)
{
    const QRect card(30, 40, 120, 80);
    p.drawRect(card);
    dotted(p, QLine(card.left(), card.center().y(), card.right(), card.center().y()));
    // The card standing on the table, seen from the side.
    const QPoint side[] = { { 60, 220 }, { 90, 150 }, { 120, 220 } };
    p.drawPolyline(side, 3);
    p.drawLine(40, 220, 140, 220);
}

} // namespace

DesignTypeSketch::DesignTypeSketch(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("designTypeSketch"));
    setFixedSize(kWidth, kHeight);
}

void DesignTypeSketch::setDesignType(int designType)
{
    designType_ = designType;
    update();
}

void DesignTypeSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(kOutline, 1));
    p.setRenderHint(QPainter::Antialiasing);
    switch (designType_) {
    case kIllustrations:
        p.drawRect(kSheet);
        break;
    case kPostcards:
        p.drawRect(kSheet);
        // An inner panel inset 8 pixels from the sheet's edges, 142 / 2 - 12 = 59 pixels high,
        // filling its upper half.
        p.drawRect(kSheet.left() + 8, kSheet.top() + 8, kSheet.width() - 16, kSheet.height() / 2 - 12);
        break;
    case kGreetingCards: {
        const QRect card(30, 50, 120, 84);
        p.drawRect(card);
        // The dotted line down the middle is the card's fold.
        dotted(p, QLine(card.center().x(), card.top(), card.center().x(), card.bottom()));
        break;
    }
    case kBusinessCards:
        p.drawRect(kSheet);
        cardGrid(p, kSheet, 5, 2, 8, 4);
        break;
    case kLabels:
        labelSheet(p);
        break;
    case kDiscLabels:
        discs(p);
        break;
    case kJewelCaseInserts:
        caseInserts(p, 8);
        break;
    case kDvdCaseInserts:
        caseInserts(p, 5);
        break;
    case kDigitalImages:
        emailPicture(p);
        break;
    case kBrochures:
        p.drawRect(kSheet);
        // Two dotted fold lines at a third and two thirds of the sheet's height: y = 20 + 47 and
        // 20 + 94.
        for (int i = 1; i <= 2; ++i) {
            const int y = kSheet.top() + i * kSheet.height() / 3;
            dotted(p, QLine(kSheet.left(), y, kSheet.right(), y));
        }
        break;
    case kTentCards:
        tentCard(p);
        break;
    // Any other code keeps only the white fill.
    default:
        break;
    }
}
