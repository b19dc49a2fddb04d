#include "shell/CustomizeCommands.h"

#include "base/UserPrompt.h"
#include "canvas/EditorContext.h"
#include "canvas/widgets/DocumentWindow.h"
#include "model/ItemBody.h"
#include "model/ItemList.h"
#include "panels/AnglesAndSizesPage.h"
#include "panels/CustomizeWindow.h"
#include "panels/LinePatternsPage.h"
#include "panels/LineWeightsPage.h"
#include "panels/PropertyList.h"
#include "panels/PropertyLists.h"
#include "panels/ShadowsPage.h"
#include "panels/SpeedPage.h"
#include "platform/ColorDialog.h"
#include "platform/SettingsStore.h"
#include "settings/RecentColors.h"
#include "shell/DocumentArea.h"
#include "shell/SidePanel.h"
#include "shell/SidePanelRefill.h"

#include <QScopedValueRollback>

namespace {

struct ListPageInfo {
    CustomList list;
    const char* caption;
};

constexpr ListPageInfo kListPages[] = {
    { CustomList::Weights, "Customize Line Weights" },
    { CustomList::Patterns, "Customize Line Patterns" },
    { CustomList::LineAngles, "Customize Line Angles" },
    { CustomList::TextAngles, "Customize Text Angles" },
    { CustomList::FontSizes, "Customize Font Sizes" },
    { CustomList::Shadows, "Customize Shadows" },
};

QString captionOf(CustomList list)
{
    for (const ListPageInfo& info : kListPages)
        if (info.list == list)
            return CustomizeCommands::tr(info.caption);
    return {};
}

std::unique_ptr<CustomListPage> makeListPage(CustomList list, Preferences& preferences)
{
    switch (list) {
    case CustomList::Weights:
        return std::make_unique<LineWeightsPage>(preferences);
    case CustomList::Patterns:
        return std::make_unique<LinePatternsPage>(preferences);
    case CustomList::LineAngles:
    case CustomList::TextAngles:
    case CustomList::FontSizes:
        return std::make_unique<AnglesAndSizesPage>(list, preferences);
    case CustomList::Shadows:
        return std::make_unique<ShadowsPage>(preferences);
    default:
        return nullptr;
    }
}

} // namespace

CustomizeCommands::CustomizeCommands(
    EditorContext& context, WizardWindow& wizard, DocumentArea& documents, SidePanel& sidePanel, QWidget* window)
    : QObject(window)
    , context_(context)
    , wizard_(wizard)
    , documents_(documents)
    , sidePanel_(sidePanel)
    , window_(window)
    , customizeWindow_(new CustomizeWindow(window))
{
    lightTimer_.setSingleShot(true);
    lightTimer_.setInterval(kLightDelayMs);
    connect(&lightTimer_, &QTimer::timeout, this, &CustomizeCommands::applyLightDirection);
    // A list's request is taken once the list has closed its popup.
    connect(&sidePanel_, &SidePanel::customizeRequested, this, &CustomizeCommands::customize, Qt::QueuedConnection);
}

void CustomizeCommands::customize(CustomList list, const QString& fromList)
{
    if (list == CustomList::Colors)
        chooseColor(fromList);
    else if (list != CustomList::None)
        openListPage(list, fromList);
}

// Line weights and shadows live in the customisation host, the other lists
// in the wizard host.
void CustomizeCommands::openListPage(CustomList list, const QString& fromList)
{
    std::unique_ptr<CustomListPage> made = makeListPage(list, context_.preferences());
    if (!made)
        return;
    CustomListPage* page = made.get();
    const bool customizeHost = list == CustomList::Weights || list == CustomList::Shadows;
    WizardWindow* host = customizeHost ? static_cast<WizardWindow*>(customizeWindow_) : &wizard_;
    if (customizeHost) {
        customizeWindow_->showPage(list == CustomList::Weights ? CustomizeWindow::PageKind::LineWeights
                                                               : CustomizeWindow::PageKind::Shadows,
            std::move(made), captionOf(list), tr("Save"));
    } else if (!wizard_.showPage(std::move(made), captionOf(list), tr("Save"))) {
        return; // a page that may not be left is on show
    }
    // The connections go with the page; one replaced but not yet deleted
    // takes no part.
    connect(host, &WizardWindow::applyRequested, page, [this, page, list, fromList, host] {
        if (saving_ || host->page() != page)
            return;
        const QScopedValueRollback saving(saving_, true);
        listPageSaved(*page, list);
        host->closePage();
        listPageClosed(list, fromList);
        // After the lists took what was made: a tool default chosen that way is kept too.
        writePreferences();
    });
    connect(host, &WizardWindow::cancelled, page, [this, page, list, fromList, host] {
        if (host->page() != page)
            return;
        listPageClosed(list, fromList); // the host closes the page right after this
    });
}

void CustomizeCommands::listPageSaved(CustomListPage& page, CustomList list)
{
    page.save();
    if (list == CustomList::Shadows)
        lightTimer_.start();
}

void CustomizeCommands::listPageClosed(CustomList list, const QString& fromList)
{
    sidepanelrefill::takeLastEdited(sidePanel_, context_.preferences(), list, fromList);
}

void CustomizeCommands::chooseColor(const QString& fromList)
{
    ColorDialog* dialog = context_.colorDialog();
    if (!dialog)
        return;
    Preferences& p = context_.preferences();
    std::int32_t initial = 0;
    if (const QWidget* frame = sidePanel_.currentFrame(); frame && !fromList.isEmpty())
        if (const auto* list = frame->findChild<PropertyList*>(fromList); list && list->value().toInt() >= 0)
            initial = list->value().toInt();
    const ColorDialog::CustomColors before = p.dialogColors;
    const std::optional<std::int32_t> chosen = dialog->choose(window_, initial, p.dialogColors);
    if (!chosen && p.dialogColors == before)
        return; // cancelled: the list shows what it showed
    if (chosen && !propertylists::colorListed(p, *chosen))
        addRecentColor(p.recentColors, *chosen);
    PropertyList* target = sidepanelrefill::rebuild(sidePanel_, CustomList::Colors, fromList);
    if (chosen && target && !fromList.isEmpty())
        sidepanelrefill::pickValue(*target, [color = *chosen](const QVariant& v) { return v.toInt() == color; });
    writePreferences();
}

void CustomizeCommands::openSpeedPage()
{
    const DocumentWindow* active = documents_.activeDocument();
    const SpeedSwitches shown = active ? active->speedSwitches() : SpeedSwitches { false, false, false };
    auto made = std::make_unique<SpeedPage>(shown);
    SpeedPage* page = made.get();
    const QString caption = active ? tr("Speed") + QStringLiteral(" - ") + active->title() : tr("Speed");
    customizeWindow_->showPage(CustomizeWindow::PageKind::Speed, std::move(made), caption, tr("Apply"));
    connect(customizeWindow_, &WizardWindow::applyRequested, page, [this, page] {
        if (customizeWindow_->page() != page)
            return;
        applySpeedPage();
        customizeWindow_->closePage();
    });
}

// The switches go to the window that is active now, which may not be the
// one the page was opened for.
void CustomizeCommands::applySpeedPage()
{
    const auto* page = qobject_cast<SpeedPage*>(customizeWindow_->page());
    if (DocumentWindow* active = documents_.activeDocument(); page && active)
        active->setSpeedSwitches(page->switches());
}

void CustomizeCommands::applyLightDirection()
{
    const int light = context_.preferences().lightDirection;
    for (DocumentWindow* docWindow : documents_.documents()) {
        HeaderBody* header = docWindow->header();
        if (!header || header->lightDirection == light)
            continue;
        // A drawing the user has not touched yet is not made one to save.
        const bool untouched = docWindow->isUntouched();
        header->lightDirection = static_cast<std::uint8_t>(light);
        if (!untouched)
            setModified(docWindow->items(), true);
        dropClipCaches(docWindow->items());
        docWindow->repaintCanvas();
    }
}

// A file that cannot be written is said once per Save; a file the program
// could not read at the start is left alone, as the user was told then.
void CustomizeCommands::writePreferences()
{
    if (context_.saveSettings())
        return;
    const SettingsStore* store = context_.settingsStore();
    if (store && !store->unreadable())
        context_.prompt().ask(UserPrompt::Kind::Warning,
            tr("The settings could not be written to \"%1\".\nYour changes stay in use while Tavelle runs and "
               "are written again when it ends.")
                .arg(store->filePath()),
            UserPrompt::Buttons::Ok);
}
