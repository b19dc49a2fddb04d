#pragma once

#include "ToolPagesFixture.h"

#include "canvas/PictureOutlines.h"
#include "canvas/widgets/CanvasImage.h"
#include "model/History.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "panels/PictureDialog.h"
#include "panels/PicturePanel.h"
#include "panels/PictureView.h"
#include "panels/WizardWindow.h"
#include "shell/PictureCommands.h"
#include "support/PictureFiles.h"

#include <QPushButton>
#include <QSlider>
#include <QToolButton>

// A main window with one new drawing and the picture dialog driven as a user
// drives it: buttons clicked, outlines drawn with the mouse on the picture.
// The help page after an outline is off unless a test turns it on.
class PictureDialogFixture : public ToolPagesFixture {
protected:
    static constexpr Page kOutlineHelp = Page(1076);

    PictureDialogFixture()
    {
        preferences().helpPages[std::size_t(helpSwitchOf(kOutlineHelp))] = false;
        preferences().helpPages[std::size_t(helpSwitchOf(Page(1077)))] = false;
    }

    PictureDialog* dialog() const { return window->pictures().dialog(); }
    WizardWindow* host() const { return window->wizardWindow(); }
    DocumentWindow* drawing() const { return window->activeDocument(); }

    // Opens the dialog on a picture file and waits until it shows the picture.
    PictureDialog* open(const QString& path)
    {
        if (!window->pictures().openPictureDialog(path))
            return nullptr;
        return QTest::qWaitFor([this] { return dialog() && dialog()->picture().isOpen(); }, 2000) ? dialog()
                                                                                                 : nullptr;
    }

    void press(PictureButton which) { QTest::mouseClick(dialog()->button(which), Qt::LeftButton); }

    // Points are pixels of the shown picture.
    void clickAt(QPoint at)
    {
        PictureView* view = dialog()->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->fromPicture(at));
    }
    // Holds the button down long enough to draw by dragging.
    void dragFrom(QPoint from, QPoint to)
    {
        QWidget* viewport = dialog()->view()->viewport();
        PictureView* view = dialog()->view();
        QTest::mousePress(viewport, Qt::LeftButton, {}, view->fromPicture(from));
        QTest::qWait(260);
        QTest::mouseMove(viewport, view->fromPicture(to));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, view->fromPicture(to));
    }
    void outlineRectangle(QPoint a, QPoint b)
    {
        if (dialog()->mode() != PictureDialog::Mode::Outline)
            press(PictureButton::Outline);
        clickAt(a);
        clickAt(b);
    }
    void outlineRound(QPoint centre, QPoint rim)
    {
        if (dialog()->mode() != PictureDialog::Mode::OutlineRound)
            press(PictureButton::OutlineRound);
        clickAt(centre);
        clickAt(rim);
    }
    // The host's first button.
    void insert() { QTest::mouseClick(host()->applyButton(), Qt::LeftButton); }

    std::vector<ItemRecord*> liveClips() const
    {
        std::vector<ItemRecord*> out;
        for (ItemRecord& r : drawing()->items())
            if (r.body.kind == kinds::kClip && !r.body.hidden)
                out.push_back(&r);
        return out;
    }

    QString pictureFile() const { return picturefiles::write("dialog.bmp", 120, 80); }
};
