#pragma once

#include <QObject>

#include <functional>

class DocumentWindow;
class QWidget;

// Watches every key press of the application before any control sees it and
// offers it to the active document window: first as a key, then, when the
// window did not use the key, as the characters it types. What the window
// uses goes no further; a key it leaves is offered again at each widget the
// key travels up to, which changes nothing. Keys pressed in another top-level window (a dialog,
// a message box, an open menu) are left alone, and so are the arrow and page
// keys while a list, box or slider of the side panel has the focus.
class KeyWatcher : public QObject {
    Q_OBJECT
public:
    // `target` names the active document window (or none); `home` is the
    // window whose keys are watched.
    KeyWatcher(QWidget* home, std::function<DocumentWindow*()> target, QObject* parent = nullptr);
    ~KeyWatcher() override;

    // Who sees every key pressed in any window first, before the active
    // document window (the picture dialog while it is open); true when it
    // used the key.
    using FirstOffer = std::function<bool(QWidget* window, int key, Qt::KeyboardModifiers modifiers)>;
    void setFirstOffer(FirstOffer offer) { firstOffer_ = std::move(offer); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* home_;
    std::function<DocumentWindow*()> target_;
    FirstOffer firstOffer_;
};
