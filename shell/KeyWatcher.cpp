/*
 * Filters every key press of the application. A key passes through these steps in order: an open
 * popup or modal widget, the first offer, the home window, the active document window, the arrow
 * and page keys in an input control, keyDown, and finally the typed text unless a command modifier
 * is held. It returns true, ending the key's delivery, only when one of them used the key.
 */
#include "shell/KeyWatcher.h"

#include "canvas/widgets/DocumentWindow.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// Controls of the side panel that the arrow keys work in.
bool usesNavigationKeys(const QWidget* w)
{
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w)
        || qobject_cast<const QAbstractSlider*>(w);
}

} // namespace

KeyWatcher::KeyWatcher(QWidget* home, std::function<DocumentWindow*()> target, QObject* parent)
    : QObject(parent)
    , home_(home)
    , target_(std::move(target))
{
    // A filter on qApp sees every event of every object, so eventFilter drops all non-key events
    // first.
    qApp->installEventFilter(this);
}

KeyWatcher::~KeyWatcher()
{
    // At shutdown qApp may already be gone, so the filter is removed only while it exists.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool KeyWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // While a popup or modal widget is open, the key belongs to it, and even the first offer is
    // skipped.
    if (!widget || QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The first offer gets keys of any window, before the home check.
    if (firstOffer_ && firstOffer_(widget->window(), key->key(), key->modifiers()))
        return true;
    if (widget->window() != home_)
        return false;
    DocumentWindow* docWindow = target_ ? target_() : nullptr;
    if (!docWindow)
        return false;
    // The arrows stay with a control that has the focus: they move the
    // selection or the caret only after a click on the drawing.
    if (isNavigationKey(key->key()) && usesNavigationKeys(QApplication::focusWidget()))
        return false;
    if (docWindow->keyDown(key->key(), key->modifiers()))
        return true;
    // Ctrl+C is not typed into the drawing as "c", so the menu shortcut can take it. Shift alone
    // still types.
    const bool commandKey = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !commandKey && docWindow->character(key->text());
}
