/*
 * Lays out three stacked panels side by side whose pages switch together between two steps. The
 * first step has the design-type menu, the intro and the sketch; the second has the type's title
 * and hints, PageDimensions and the sample. Choosing a type raises its menu entry and starts a
 * single-shot timer, and only its timeout opens the second step. PageDimensions edits the setups
 * in setups_, each change refreshes the sample, and apply hands them out through applied.
 * showPageSetupWizard places the wizard in a WizardWindow and enables Apply only on the second
 * step.
 */
#include "panels/PageSetupWizard.h"

#include "panels/DesignTypeMenu.h"
#include "panels/DesignTypeSketch.h"
#include "panels/DesignTypeTexts.h"
#include "panels/PageDimensions.h"
#include "panels/PageSampleView.h"
#include "panels/WizardWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Each value is a page index in all three stacks; the constructor adds the pages in this order.
enum Step { kMenuStep = 0, kDimensionsStep = 1 };

QLabel* paragraph(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // Rich text lets the bold, coloured type name in the second paragraph render.
    label->setTextFormat(Qt::RichText);
    return label;
}

QLabel* heading(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    label->setFont(font);
    return label;
}

} // namespace

PageSetupWizard::PageSetupWizard(const PageSetupStart& start, QWidget* parent)
    : QWidget(parent)
    , setups_(start.setups)
{
    setObjectName(QStringLiteral("pageSetupWizard"));
    auto* row = new QHBoxLayout(this);
    left_ = new QStackedWidget(this);
    left_->setFixedWidth(230);
    middle_ = new QStackedWidget(this);
    middle_->setMinimumWidth(360);
    right_ = new QStackedWidget(this);
    right_->setMinimumSize(400, 460);
    row->addWidget(left_);
    row->addWidget(middle_);
    row->addWidget(right_, 1);

    menu_ = new DesignTypeMenu(left_);
    left_->addWidget(menu_);
    left_->addWidget(buildTypeInfo());
    middle_->addWidget(buildMenuInfo());
    dimensions_ = new PageDimensions(middle_);
    middle_->addWidget(dimensions_);
    auto* sketchHolder = new QWidget(right_);
    sketch_ = new DesignTypeSketch(sketchHolder);
    // The sketch sits at a fixed offset in its holder and stays hidden until a valid type is
    // hovered.
    sketch_->move(20, 20);
    sketch_->hide();
    right_->addWidget(sketchHolder);
    sample_ = new PageSampleView(right_);
    right_->addWidget(sample_);

    connect(menu_, &DesignTypeMenu::hovered, this, &PageSetupWizard::describe);
    connect(menu_, &DesignTypeMenu::hoverReset, this, [this] { describe(0); });
    connect(menu_, &DesignTypeMenu::chosen, this, [this](int type) {
        chosenType_ = type;
        menu_->raiseEntry(type);
        // start restarts a running timer, so when two choices come before it fires, only the last
        // one opens.
        choiceTimer_.start();
    });
    choiceTimer_.setSingleShot(true);
    choiceTimer_.setInterval(kChoiceDelayMs);
    connect(&choiceTimer_, &QTimer::timeout, this, [this] { showDimensions(chosenType_); });
    connect(dimensions_, &PageDimensions::changed, this, &PageSetupWizard::refreshSample);
    // changeType_ exists by now because buildTypeInfo ran while the left stack was being filled.
    connect(changeType_, &QPushButton::clicked, this, &PageSetupWizard::showMenu);

    designType_ = start.designType;
    // designType_ is set even when the menu shows, so the menu can raise the entry of the current
    // type.
    if (start.chooseType || !designtypes::isValid(start.designType))
        showMenu();
    else
        showDimensions(start.designType);
}

QWidget* PageSetupWizard::buildMenuInfo()
{
    intro_ = new QWidget(middle_);
    auto* column = new QVBoxLayout(intro_);
    column->addWidget(
        paragraph(tr("Highlight the type of your design in the left menu (move the mouse to place the "
                     "cursor over the menu)."),
            intro_));
    column->addWidget(
        paragraph(tr("If you are not sure what you want to design, select %1. You will be able to "
                     "redefine the page setup later.")
                      .arg(QStringLiteral("<b style=\"color:#0050c0\">%1</b>")
                               .arg(designtypetexts::name(designtypes::kIllustrations))),
            intro_));
    column->addWidget(
        paragraph(tr("Then, click on the highlighted button in the left menu to proceed."), intro_));
    description_ = paragraph(QString(), intro_);
    description_->setObjectName(QStringLiteral("designTypeDescription"));
    QFont font = description_->font();
    font.setPointSizeF(font.pointSizeF() * 1.15);
    description_->setFont(font);
    description_->hide();
    column->addWidget(description_);
    column->addStretch(1);
    return intro_;
}

QWidget* PageSetupWizard::buildTypeInfo()
{
    auto* info = new QWidget(left_);
    auto* column = new QVBoxLayout(info);
    typeTitle_ = heading(info);
    typeTitle_->setObjectName(QStringLiteral("designTypeTitle"));
    column->addWidget(typeTitle_);
    for (QLabel*& hint : hints_) {
        hint = paragraph(QString(), info);
        column->addWidget(hint);
    }
    hints_[0]->setObjectName(QStringLiteral("firstHint"));
    hints_[1]->setObjectName(QStringLiteral("secondHint"));
    column->addStretch(1);
    // Without this the type could only be chosen once for a drawing.
    changeType_ = new QPushButton(tr("Change Design &Type..."), info);
    changeType_->setObjectName(QStringLiteral("changeTypeButton"));
    column->addWidget(changeType_);
    return info;
}

bool PageSetupWizard::onDimensionsStep() const
{
    return left_->currentIndex() == kDimensionsStep;
}

// The middle panel tells what the type under the mouse is for, and the
// right one sketches it; with no type, the steps of the menu show again.
void PageSetupWizard::describe(int designType)
{
    const bool shown = designtypes::isValid(designType);
    // Every label in the intro is toggled, so a valid type shows its description alone; otherwise
    // the three step paragraphs show.
    for (QLabel* intro : intro_->findChildren<QLabel*>())
        intro->setVisible(intro == description_ ? shown : !shown);
    description_->setText(designtypetexts::description(designType));
    sketch_->setDesignType(designType);
    sketch_->setVisible(shown);
}

void PageSetupWizard::showMenu()
{
    // Stopped so that a pending choice cannot open the second step after the user has gone back to
    // the menu.
    choiceTimer_.stop();
    left_->setCurrentIndex(kMenuStep);
    middle_->setCurrentIndex(kMenuStep);
    right_->setCurrentIndex(kMenuStep);
    menu_->raiseEntry(designType_);
    describe(0);
    emit stepChanged(false);
}

void PageSetupWizard::showDimensions(int designType)
{
    if (!designtypes::isValid(designType))
        return;
    designType_ = designType;
    typeTitle_->setText(designtypetexts::name(designType));
    const QStringList hints = designtypetexts::hints(designType);
    for (int i = 0; i < 2; ++i)
        hints_[i]->setText(hints.value(i));
    // PageDimensions gets a pointer into setups_, which lives as long as the wizard, and edits
    // that setup in place.
    dimensions_->edit(designType, &pageSetupOf(setups_, designType));
    left_->setCurrentIndex(kDimensionsStep);
    middle_->setCurrentIndex(kDimensionsStep);
    right_->setCurrentIndex(kDimensionsStep);
    refreshSample();
    emit stepChanged(true);
}

void PageSetupWizard::refreshSample()
{
    sample_->showSetup(designType_, pageSetupOf(setups_, designType_));
}

bool PageSetupWizard::apply()
{
    if (!onDimensionsStep())
        return false;
    // Apply does nothing on the menu step and returns false there.
    emit applied(setups_, designType_);
    return true;
}

PageSetupWizard* showPageSetupWizard(WizardWindow& host, const PageSetupStart& start, const QString& title)
{
    auto owned = std::make_unique<PageSetupWizard>(start);
    PageSetupWizard* wizard = owned.get();
    const QString caption = QObject::tr("Page Setup") + QStringLiteral(" - ") + title;
    // The host takes ownership; the raw pointer is kept for the connections. When showPage fails,
    // no wizard is returned.
    if (!host.showPage(std::move(owned), caption, QObject::tr("Apply")))
        return nullptr;
    QPushButton* apply = host.applyButton();
    apply->setEnabled(wizard->onDimensionsStep());
    QObject::connect(wizard, &PageSetupWizard::stepChanged, apply, &QPushButton::setEnabled);
    // The wizard is the context object, so the connection ends with it. The page check keeps
    // another page's Apply from reaching this wizard.
    QObject::connect(&host, &WizardWindow::applyRequested, wizard, [wizard, &host] {
        if (host.page() == wizard && wizard->apply())
            host.closePage();
    });
    return wizard;
}
