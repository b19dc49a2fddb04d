/*
 * Builds the design-type menu as a column of flat buttons, one per type in kMenuOrder, under an
 * enlarged bold title. It watches each button for the mouse entering it: that button is raised and
 * reported through hovered, and the reset timer is stopped. Leaving the menu starts the
 * single-shot timer, and when it fires every button goes flat and hoverReset is emitted. A click
 * emits chosen with the button's type.
 */
#include "panels/DesignTypeMenu.h"

#include "panels/DesignTypeTexts.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DesignTypeMenu::DesignTypeMenu(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("designTypeMenu"));
    auto* column = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Design type"), this);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    title->setFont(font);
    column->addWidget(title);
    for (int type : designtypetexts::kMenuOrder) {
        auto* button = new QPushButton(designtypetexts::name(type), this);
        button->setObjectName(QStringLiteral("designType%1").arg(type));
        button->setFlat(true);
        button->setMinimumHeight(30);
        button->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 10px;"));
        // The menu filters its own buttons' events, so the mouse entering a button reaches
        // eventFilter below.
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, type] { emit chosen(type); });
        column->addWidget(button);
        entries_.emplace_back(type, button);
    }
    column->addStretch(1);

    resetTimer_.setSingleShot(true);
    resetTimer_.setInterval(kHoverResetMs);
    connect(&resetTimer_, &QTimer::timeout, this, [this] {
        raiseEntry(0);
        emit hoverReset();
    });
}

QPushButton* DesignTypeMenu::entry(int designType) const
{
    for (const auto& [type, button] : entries_)
        if (type == designType)
            return button;
    return nullptr;
}

void DesignTypeMenu::raiseEntry(int designType)
{
    // A type without a button, such as 0 or the unoffered 6, raises none: raisedType_ becomes 0
    // and every button goes flat.
    raisedType_ = entry(designType) ? designType : 0;
    for (const auto& [type, button] : entries_)
        button->setFlat(type != raisedType_);
}

bool DesignTypeMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        for (const auto& [type, button] : entries_) {
            // Buttons are matched by pointer; the event then goes on to QWidget::eventFilter, so
            // the button still handles it as usual.
            if (button == watched) {
                resetTimer_.stop();
                raiseEntry(type);
                emit hovered(type);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DesignTypeMenu::leaveEvent(QEvent* event)
{
    // Restarted on each leave; entering a button before the 5 s run out stops it, so the raised
    // button stays.
    resetTimer_.start();
    QWidget::leaveEvent(event);
}
