#pragma once

#include "MainWindowFixture.h"

#include "output/PdfPage.h"
#include "output/SheetFixture.h"
#include "output/widgets/PrinterDialogScripted.h"
#include "panels/WizardWindow.h"
#include "shell/OutputCommands.h"

#include <QImage>

// A main window whose printer dialog is scripted, with helpers that open
// drawings laid out for a design type.
class OutputFixture : public MainWindowFixture {
protected:
    OutputFixture() { window->output().setPrinterDialog(&printerDialog); }

    // Opens a drawing of `type` in `units` (the factory page setup changed by
    // `edit`) with a red box in each card, or near the top left of a sheet.
    DocumentWindow* openLaidOut(int type, int unitsCode, const std::function<void(miry_t&)>& edit = {})
    {
        ItemList items;
        sheetfixture::addPage(items, type, unitsCode, edit);
        renderfixture::addBox(
            items, { 10, 10 }, { sheetfixture::mm(74) - 10, sheetfixture::mm(52) - 10 }, sheetfixture::kRed);
        const QString path = folder() + QStringLiteral("/drawing%1.tvle").arg(++drawings_);
        EXPECT_TRUE(writeDrawing(path, items));
        DocumentWindow* docWindow = window->openDocument(path);
        EXPECT_NE(docWindow, nullptr);
        return docWindow;
    }

    DocumentWindow* openBusinessCards()
    {
        return openLaidOut(designtypes::kBusinessCards, units::kMillimetres);
    }

    template <class Page> Page* hostPage() const
    {
        WizardWindow* host = window->wizardWindow();
        return host->isVisible() ? qobject_cast<Page*>(host->page()) : nullptr;
    }
    template <class Page> Page* waitForPage() const
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return hostPage<Page>() != nullptr; }, 3000));
        return hostPage<Page>();
    }

    void trigger(const char* entry) { window->action(QString::fromLatin1(entry))->trigger(); }

    PrinterDialogScripted printerDialog;

private:
    int drawings_ = 0;
};
