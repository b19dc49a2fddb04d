#include "panels/CustomizeWindow.h"

#include <QScreen>

CustomizeWindow::CustomizeWindow(QWidget* parent)
    : WizardWindow(parent)
{
    setObjectName(QStringLiteral("customizeWindow"));
}

void CustomizeWindow::showPage(
    PageKind kind, std::unique_ptr<QWidget> page, const QString& caption, const QString& applyText)
{
    // The page on show goes; where the user had it stays with its kind.
    if (isVisible() && this->page())
        rememberPlacement();
    kind_ = kind;
    WizardWindow::showPage(std::move(page), caption, applyText);
    place(kind);
}

std::optional<CustomizeWindow::PageKind> CustomizeWindow::pageKind() const
{
    if (!page())
        return std::nullopt;
    return kind_;
}

// Closing takes the page away before the window hides; the kind stays
// until the next page is shown.
void CustomizeWindow::hideEvent(QHideEvent* event)
{
    rememberPlacement();
    WizardWindow::hideEvent(event);
}

void CustomizeWindow::rememberPlacement()
{
    placements_[kind_] = saveGeometry();
}

void CustomizeWindow::place(PageKind kind)
{
    const auto remembered = placements_.find(kind);
    if (remembered != placements_.end() && restoreGeometry(remembered->second))
        return;
    if (isMaximized())
        showNormal();
    // As large as the page and its buttons need, centred with its frame.
    resize(sizeHint().expandedTo(minimumSizeHint()));
    const QRect screenArea = screen()->geometry();
    const QSize outer = frameGeometry().size();
    move(std::max(0, (screenArea.width() - outer.width()) / 2), std::max(0, (screenArea.height() - outer.height()) / 2));
}
