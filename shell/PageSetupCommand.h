#pragma once

#include "output/PageSetup.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <optional>

class DocumentArea;
class DocumentWindow;
class EditorContext;
class PageSetupWizard;
class WizardWindow;

// File > Page Setup and the tool palette's link: opens the page-setup wizard
// for a drawing or for new files and carries out its Apply. A drawing takes
// the setup of the type on show; new files take all 11 setups as their
// defaults, which are written to the settings file at once. The wizard
// closes by itself when its drawing goes away.
class PageSetupCommand : public QObject {
    Q_OBJECT
public:
    PageSetupCommand(
        EditorContext& context, WizardWindow& host, DocumentArea& documents, QObject* parent = nullptr);

    // "Current File": the drawing's page setup, or, with no drawing, the
    // defaults of new files.
    void openForDocument(DocumentWindow* docWindow);
    // "New Files".
    void openForNewFiles();

    // The wizard on show, null when there is none.
    PageSetupWizard* wizard() const;

private:
    void applyToDocument(std::int32_t windowId, const pagesetArr_t& setups, int designType);
    void applyToNewFiles(const pagesetArr_t& setups, int designType);
    void targetGone(std::int32_t windowId);

    EditorContext& context_;
    WizardWindow& host_;
    DocumentArea& documents_;
    QPointer<PageSetupWizard> wizard_;
    // The drawing the wizard edits; empty for new files.
    std::optional<std::int32_t> targetId_;
};
