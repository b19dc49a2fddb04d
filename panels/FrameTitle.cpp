/*
 * Makes a page title label in the default font, bold and 1.4 times as large, named "frameTitle".
 */
#include "panels/FrameTitle.h"

#include <QLabel>

QLabel* makeFrameTitle(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("frameTitle"));
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    label->setFont(font);
    return label;
}
