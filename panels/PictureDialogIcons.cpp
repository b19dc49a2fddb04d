/*
 * Paints the picture dialog's toolbar icons in coordinates from 0 to 20, matching the 20 by 20
 * icon size the dialog sets. pictureButtonIcon maps each PictureButton to a drawing function,
 * directly or through a lambda that fixes a flag, so paired buttons share one drawing: mirror and
 * flip, the two turns, undo and redo, and the two zooms. Pens come from iconPen and colours from
 * iconcolors. A value outside the switch gets an empty IconPainter.
 */
#include "panels/PictureDialogIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using namespace iconcolors;

void pointer(QPainter& p)
{
    QPainterPath arrow;
    arrow.moveTo(6, 3);
    arrow.lineTo(6, 16);
    arrow.lineTo(9.5, 12.5);
    arrow.lineTo(12, 18);
    arrow.lineTo(14, 17);
    arrow.lineTo(11.5, 11.5);
    arrow.lineTo(16, 11.5);
    arrow.closeSubpath();
    p.setPen(iconPen(1.2));
    p.setBrush(kPaper);
    p.drawPath(arrow);
}

void dashedRectangle(QPainter& p)
{
    // The area is filled first so the dashed outline is drawn over it.
    p.fillRect(QRectF(3, 5, 14, 10), kFill);
    QPen pen = iconPen(1.4);
    pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.drawRect(QRectF(3, 5, 14, 10));
}

void dashedCircle(QPainter& p)
{
    p.setBrush(kFill);
    QPen pen = iconPen(1.4);
    pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.drawEllipse(QPointF(10, 10), 7, 7);
}

void eraser(QPainter& p)
{
    p.setPen(iconPen(2.2, kRed));
    p.drawLine(QPointF(5, 5), QPointF(15, 15));
    p.drawLine(QPointF(15, 5), QPointF(5, 15));
}

// Two halves of a picture either side of a dashed axis.
void mirrored(QPainter& p, bool acrossVertical)
{
    if (!acrossVertical) {
        // Turning 90 degrees about the centre (10, 10) lays the axis across, which gives Flip its
        // drawing.
        p.translate(10, 10);
        p.rotate(90);
        p.translate(-10, -10);
    }
    p.setPen(iconPen(1.2));
    p.setBrush(kAccent);
    // The accent triangle on the left and the paper one on the right mirror each other across x =
    // 10.
    p.drawPolygon(QPolygonF({ { 8, 5 }, { 8, 15 }, { 2, 15 } }));
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF({ { 12, 5 }, { 12, 15 }, { 18, 15 } }));
    QPen axis = iconPen(1.0);
    axis.setStyle(Qt::DotLine);
    p.setPen(axis);
    p.drawLine(QPointF(10, 2), QPointF(10, 18));
}

void turnArrow(QPainter& p, bool clockwise)
{
    if (!clockwise) {
        // Moving by 20 and then scaling x by -1 maps x to 20 - x, e.g. 3 to 17, so the left turn
        // mirrors the right.
        p.translate(20, 0);
        p.scale(-1, 1);
    }
    p.setPen(iconPen(1.8, kAccent));
    // Qt angles are in sixteenths of a degree: the arc starts at 120 degrees and sweeps 270, and
    // the arrowhead sits near its start.
    p.drawArc(QRectF(4, 4, 12, 12), 120 * 16, 270 * 16);
    p.setBrush(kAccent);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({ { 3, 4 }, { 9, 4 }, { 6, 9 } }));
}

void historyArrow(QPainter& p, bool forward)
{
    // Redo mirrors the Undo arrow with the same 20 - x mapping.
    if (forward) {
        p.translate(20, 0);
        p.scale(-1, 1);
    }
    QPainterPath path;
    path.moveTo(16, 15);
    path.cubicTo(16, 7, 10, 6, 5, 8);
    p.setPen(iconPen(1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawPolygon(QPolygonF({ { 2, 8 }, { 8, 4 }, { 8, 12 } }));
}

void redraw(QPainter& p)
{
    p.setPen(iconPen(1.6, kGreen));
    // The arc starts at 30 degrees and sweeps 300, leaving a 60-degree gap on the right; the
    // arrowhead sits beside the arc's start.
    p.drawArc(QRectF(4, 4, 12, 12), 30 * 16, 300 * 16);
    p.setBrush(kGreen);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({ { 17, 3 }, { 17, 9 }, { 12, 7 } }));
}

void magnifier(QPainter& p, bool in)
{
    p.setPen(iconPen(1.6));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(8.5, 8.5), 5.5, 5.5);
    p.drawLine(QPointF(12.5, 12.5), QPointF(17, 17));
    // The horizontal bar alone is the minus of ZoomOut; the vertical bar below makes it a plus.
    p.drawLine(QPointF(6, 8.5), QPointF(11, 8.5));
    if (in)
        p.drawLine(QPointF(8.5, 6), QPointF(8.5, 11));
}

} // namespace

IconPainter pictureButtonIcon(PictureButton button)
{
    using B = PictureButton;
    switch (button) {
    case B::Select:
        return pointer;
    case B::Outline:
        return dashedRectangle;
    case B::OutlineRound:
        return dashedCircle;
    case B::Erase:
        return eraser;
    case B::Mirror:
        return [](QPainter& p) { mirrored(p, true); };
    case B::Flip:
        return [](QPainter& p) { mirrored(p, false); };
    case B::RotateLeft:
        return [](QPainter& p) { turnArrow(p, false); };
    case B::RotateRight:
        return [](QPainter& p) { turnArrow(p, true); };
    case B::Undo:
        return [](QPainter& p) { historyArrow(p, false); };
    case B::Redo:
        return [](QPainter& p) { historyArrow(p, true); };
    case B::Redraw:
        return redraw;
    case B::ZoomOut:
        return [](QPainter& p) { magnifier(p, false); };
    case B::ZoomIn:
        return [](QPainter& p) { magnifier(p, true); };
    }
    // Reached only by a value none of the cases names.
    return {};
}
