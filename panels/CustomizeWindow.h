#pragma once

#include "panels/WizardWindow.h"

#include <QByteArray>

#include <map>
#include <optional>

// The host of the line weights and shadows editors and of the Speed
// options: a wizard-style window that also remembers, for each kind of page
// and for the rest of the run, where the user put it and how large it was
// (or that it was maximised). A kind shown for the first time gets a window
// that fits it, centred on the screen.
class CustomizeWindow : public WizardWindow {
    Q_OBJECT
public:
    enum class PageKind { LineWeights, Shadows, Speed };

    explicit CustomizeWindow(QWidget* parent = nullptr);

    // Shows `page` in place of the page on show, placed as the kind was last.
    void showPage(PageKind kind, std::unique_ptr<QWidget> page, const QString& caption, const QString& applyText);
    std::optional<PageKind> pageKind() const;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void rememberPlacement();
    void place(PageKind kind);

    PageKind kind_ = PageKind::LineWeights;
    std::map<PageKind, QByteArray> placements_;
};
