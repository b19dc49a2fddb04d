#pragma once

#include <QTimer>
#include <QWidget>

#include <vector>

class QPushButton;

// The first step of the page setup: the title "Design type" over one button
// per design type offered. The button under the mouse is raised and
// reported, so that the wizard can describe the type; 5 s after the mouse
// has left, every button is flat again. A click chooses the type.
class DesignTypeMenu : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHoverResetMs = 5000;

    explicit DesignTypeMenu(QWidget* parent = nullptr);

    // The button of a design type, or null for a type the menu does not offer.
    QPushButton* entry(int designType) const;
    // The type whose button is raised, 0 when none is.
    int raisedType() const { return raisedType_; }
    // Raises the button of `designType` (0: none).
    void raiseEntry(int designType);

signals:
    void hovered(int designType);
    // The hover effects ended: the menu shows no type any more.
    void hoverReset();
    void chosen(int designType);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::vector<std::pair<int, QPushButton*>> entries_;
    int raisedType_ = 0;
    QTimer resetTimer_;
};
