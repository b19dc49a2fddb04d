#pragma once

#include "output/ReadPageSetup.h"

#include <QTimer>
#include <QWidget>

class DesignTypeMenu;
class DesignTypeSketch;
class PageDimensions;
class PageSampleView;
class QLabel;
class QPushButton;
class QStackedWidget;
class WizardWindow;

// The page-setup wizard, a page of the wizard host: the design-type menu
// with its descriptions and sketches, then the dimensions of the chosen type
// beside their hints and the sample. It edits a copy of all 11 page setups;
// Apply hands them over with the type on show, and Cancel drops them.
class PageSetupWizard : public QWidget {
    Q_OBJECT
public:
    // How long a chosen type stays highlighted before its dimensions show.
    static constexpr int kChoiceDelayMs = 200;

    explicit PageSetupWizard(const PageSetupStart& start, QWidget* parent = nullptr);

    bool onDimensionsStep() const;
    // The type whose dimensions show (or showed last), 0 before any.
    int designType() const { return designType_; }
    const pagesetArr_t& setups() const { return setups_; }

    // On the dimensions step: applied() with the setups and the type on
    // show, and true. On the menu: nothing, and false.
    bool apply();
    // The steps: the dimensions of a type, or the menu to choose another.
    void showDimensions(int designType);
    void showMenu();

    DesignTypeMenu* menu() const { return menu_; }
    DesignTypeSketch* sketch() const { return sketch_; }
    PageDimensions* dimensions() const { return dimensions_; }
    PageSampleView* sample() const { return sample_; }
    QLabel* description() const { return description_; }
    QPushButton* changeTypeButton() const { return changeType_; }

signals:
    void applied(const pagesetArr_t& setups, int designType);
    void stepChanged(bool dimensionsStep);

private:
    QWidget* buildMenuInfo();
    QWidget* buildTypeInfo();
    void describe(int designType);
    void refreshSample();

    pagesetArr_t setups_;
    int designType_ = 0;
    int chosenType_ = 0;
    QTimer choiceTimer_;
    QStackedWidget* left_ = nullptr;
    QStackedWidget* middle_ = nullptr;
    QStackedWidget* right_ = nullptr;
    DesignTypeMenu* menu_ = nullptr;
    QWidget* intro_ = nullptr;
    QLabel* description_ = nullptr;
    DesignTypeSketch* sketch_ = nullptr;
    QLabel* typeTitle_ = nullptr;
    QLabel* hints_[2] = {};
    QPushButton* changeType_ = nullptr;
    PageDimensions* dimensions_ = nullptr;
    PageSampleView* sample_ = nullptr;
};

// Shows the wizard in `host` with the caption "Page Setup - " and `title`
// (the drawing's title, or "New Files") and the buttons "Apply" and
// "Cancel". Apply works only on the dimensions step; it hands the setups
// over and closes the host. Returns the wizard, or null when the host holds
// a page that cannot be replaced.
PageSetupWizard* showPageSetupWizard(WizardWindow& host, const PageSetupStart& start, const QString& title);
