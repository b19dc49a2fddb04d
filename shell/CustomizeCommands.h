#pragma once

#include "panels/CustomList.h"

#include <QObject>
#include <QTimer>

class CustomListPage;
class CustomizeWindow;
class DocumentArea;
class EditorContext;
class SidePanel;
class WizardWindow;
class QWidget;

// The Customize menu, the "Customize..." entries of the side panel's lists
// and Tools > Speed: opens the editor of a user's list in its host window,
// and once it closes, with Save or Cancel, rebuilds the side panel's lists.
// A Save writes the settings file at once, so that nothing the user made is
// lost if the program ends abnormally, and, for the shadows, gives every
// open drawing the new light direction 200 ms later.
class CustomizeCommands : public QObject {
    Q_OBJECT
public:
    static constexpr int kLightDelayMs = 200;

    CustomizeCommands(EditorContext& context, WizardWindow& wizard, DocumentArea& documents, SidePanel& sidePanel,
        QWidget* window);

    CustomizeWindow* customizeWindow() const { return customizeWindow_; }

    // Opens the editor of `list`: a page of the customisation or wizard
    // host, or for the colours the colour dialog. `fromList` names the side
    // panel's list whose "Customize..." asked; that list takes what the
    // editor makes (else the first list of its kind on the page).
    void customize(CustomList list, const QString& fromList = {});
    // The Speed options of the active document window.
    void openSpeedPage();

private:
    void openListPage(CustomList list, const QString& fromList);
    void listPageSaved(CustomListPage& page, CustomList list);
    void listPageClosed(CustomList list, const QString& fromList);
    void chooseColor(const QString& fromList);
    void applySpeedPage();
    // Gives every open drawing the light direction of the settings.
    void applyLightDirection();
    void writePreferences();

    EditorContext& context_;
    WizardWindow& wizard_;
    DocumentArea& documents_;
    SidePanel& sidePanel_;
    QWidget* window_;
    CustomizeWindow* customizeWindow_;
    QTimer lightTimer_;
    // Set while a Save runs: a second click on it meanwhile is ignored.
    bool saving_ = false;
};
