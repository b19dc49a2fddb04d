/*
 * Opens the page setup wizard for one document window, or for the defaults of new files, and
 * applies what the wizard reports. The wizard for a document is bound to the window's id rather
 * than its pointer, and apply looks the window up again. targetGone closes the wizard when that
 * window is destroyed or reused. wizard_ and targetId_ track the most recently opened wizard; a
 * new-files wizard clears targetId_, so no window event closes it.
 */
#include "shell/PageSetupCommand.h"

#include "base/UserPrompt.h"
#include "canvas/DrawingPageSetup.h"
#include "canvas/EditorContext.h"
#include "canvas/widgets/DocumentWindow.h"
#include "model/ItemList.h"
#include "output/ReadPageSetup.h"
#include "panels/PageSetupWizard.h"
#include "panels/WizardWindow.h"
#include "platform/SettingsStore.h"
#include "settings/NewFileDefaults.h"
#include "shell/DocumentArea.h"

PageSetupCommand::PageSetupCommand(
    EditorContext& context, WizardWindow& host, DocumentArea& documents, QObject* parent)
    : QObject(parent)
    , context_(context)
    , host_(host)
    , documents_(documents)
{
    // A reused window no longer holds the drawing the wizard was opened for, so it is treated like
    // a destroyed one.
    connect(&documents_, &DocumentArea::documentDestroyed, this, &PageSetupCommand::targetGone);
    connect(&documents_, &DocumentArea::documentReused, this, &PageSetupCommand::targetGone);
}

PageSetupWizard* PageSetupCommand::wizard() const
{
    return wizard_;
}

void PageSetupCommand::openForDocument(DocumentWindow* docWindow)
{
    // With no window, the wizard edits the defaults for new files instead.
    if (!docWindow) {
        openForNewFiles();
        return;
    }
    const Preferences& p = context_.preferences();
    // The wizard starts from the drawing's header together with the stored page setups and default
    // design type.
    const PageSetupStart start
        = readPageSetup(findHeader(docWindow->items()), p.pageSetups, p.defaultDesignType);
    PageSetupWizard* wizard = showPageSetupWizard(host_, start, docWindow->title());
    // When no wizard is shown, the previous wizard_ and targetId_ stay unchanged.
    if (!wizard)
        return;
    wizard_ = wizard;
    // Capturing the id rather than the pointer lets a late apply find nothing once the window is
    // gone.
    const std::int32_t windowId = docWindow->windowId();
    targetId_ = windowId;
    connect(wizard, &PageSetupWizard::applied, this,
        [this, windowId](const pagesetArr_t& setups, int type) { applyToDocument(windowId, setups, type); });
}

void PageSetupCommand::openForNewFiles()
{
    const Preferences& p = context_.preferences();
    PageSetupWizard* wizard = showPageSetupWizard(
        host_, readPageSetup(nullptr, p.pageSetups, p.defaultDesignType), tr("New Files"));
    if (!wizard)
        return;
    wizard_ = wizard;
    targetId_.reset();
    connect(wizard, &PageSetupWizard::applied, this, &PageSetupCommand::applyToNewFiles);
}

void PageSetupCommand::applyToDocument(std::int32_t windowId, const pagesetArr_t& setups, int designType)
{
    DocumentWindow* docWindow = documents_.documentById(windowId);
    if (!docWindow)
        return;
    // When applyPageSetup returns false, the view is neither laid out again nor repainted.
    if (!applyPageSetup(docWindow->items(), pageSetupOf(setups, designType), designType, false,
            context_.preferences(), context_.screen()))
        return;
    // Layout runs before the repaint so the canvas is drawn with the new geometry.
    docWindow->layoutView();
    docWindow->repaintCanvas();
}

void PageSetupCommand::applyToNewFiles(const pagesetArr_t& setups, int designType)
{
    applyNewFileDefaults(context_.preferences(), setups, designType);
    // The new defaults are applied in memory even when saving fails; a successful save ends here.
    if (context_.saveSettings())
        return;
    // A store that could not be read at the start refuses every write, and
    // the user was told so then.
    const SettingsStore* store = context_.settingsStore();
    if (store && !store->unreadable())
        context_.prompt().ask(UserPrompt::Kind::Warning,
            tr("The page setup for new files is in use, but it could not be written to the settings file "
               "\"%1\".")
                .arg(store->filePath()),
            UserPrompt::Buttons::Ok);
}

// A wizard whose drawing has closed, or taken another file, has nothing left
// to apply to.
void PageSetupCommand::targetGone(std::int32_t windowId)
{
    // The host's page is closed only while it is still this wizard and the wizard targets the gone
    // window.
    if (wizard_ && targetId_ == windowId && host_.page() == wizard_)
        host_.closePage();
}
