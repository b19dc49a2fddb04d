/*
 * A modeless dialog that holds one page widget at a time above an Apply and a Cancel button.
 * showPage swaps in a new page unless the current one is locked. Apply only emits applyRequested
 * for the page to act on. Cancel or closing the window emits cancelled while a page is shown, then
 * drops the page and hides the window.
 */
#include "panels/WizardWindow.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

WizardWindow::WizardWindow(QWidget* parent)
    : QDialog(parent,
          Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
              | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("wizardWindow"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    pageArea_ = new QVBoxLayout;
    layout->addLayout(pageArea_, 1);

    auto* buttons = new QDialogButtonBox(this);
    applyButton_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    applyButton_->setObjectName(QStringLiteral("applyButton"));
    cancelButton_ = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    layout->addWidget(buttons);
    // The button box would accept the dialog; the page decides instead.
    connect(applyButton_, &QPushButton::clicked, this, &WizardWindow::applyRequested);
    connect(cancelButton_, &QPushButton::clicked, this, &WizardWindow::reject);
}

WizardWindow::~WizardWindow() = default;

bool WizardWindow::showPage(
    std::unique_ptr<QWidget> page, const QString& caption, const QString& applyText, PageLock lock)
{
    // On refusal `page` is never released, so the unique_ptr destroys the offered page when this
    // returns.
    if (pageLocked())
        return false;
    if (page_) {
        page_->hide();
        // deleteLater defers destruction to the event loop instead of deleting the old page here.
        page_->deleteLater();
    }
    page_ = page.release();
    // From here on the window owns the page through Qt parenting.
    page_->setParent(this);
    pageArea_->addWidget(page_);
    lock_ = lock;
    setWindowTitle(caption);
    applyButton_->setText(applyText);
    // A page may have disabled it for a step of its own.
    applyButton_->setEnabled(true);
    applyButton_->setDefault(true);
    page_->show();
    show();
    raise();
    activateWindow();
    return true;
}

void WizardWindow::closePage()
{
    if (page_) {
        page_->hide();
        page_->deleteLater();
        page_ = nullptr;
    }
    hide();
}

void WizardWindow::reject()
{
    // Emitted before closePage clears page_, so cancelling with no page shown stays silent.
    if (page_)
        emit cancelled();
    closePage();
}
