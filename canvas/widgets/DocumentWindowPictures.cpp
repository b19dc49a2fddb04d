#include "canvas/widgets/DocumentWindow.h"

#include "canvas/ClipApply.h"
#include "canvas/EditorContext.h"
#include "canvas/PictureInsertion.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"

#include <QTimer>

namespace {

// Inserted clips are painted with their effects, and the help that follows
// shown, a moment after the dialog has gone.
constexpr int kAfterInsertMs = 200;
constexpr Page kInsertedHelp = Page(1077);

} // namespace

void DocumentWindow::picturesInserted(const InsertedPicture& inserted, int action)
{
    if (!inserted.done)
        return;
    emit historyChanged();
    if (action == insertaction::kEditClip) {
        repaintCanvas();
        selectLastItem(items_);
        followSelection();
        return;
    }
    std::vector<ItemRecord*> shown = inserted.clips;
    repaintBoxes(shown);
    refreshHandles();
    emit selectionChanged();
    const std::int32_t pictureId = inserted.pictureId;
    QTimer::singleShot(kAfterInsertMs, this, [this, pictureId] {
        if (destroying_)
            return;
        // Looked up afresh: an undo meanwhile may have taken some away.
        std::vector<ItemRecord*> clips;
        for (ItemRecord& r : items_)
            if (r.body.kind == kinds::kClip && !r.body.hidden && r.body.pictureId == pictureId)
                clips.push_back(&r);
        repaintBoxes(clips);
        const bool help = context_.preferences().helpPageOn(helpSwitchOf(kInsertedHelp));
        emit pageRequested(help ? kInsertedHelp : Page::Select);
    });
}

bool DocumentWindow::applyClipChange(const ClipChange& change)
{
    const EditStep step = ::applyClipChange(items_, change, context_.screen());
    if (step.empty())
        return false;
    // A shadow reaches beyond the clip's box: where it was or is, the whole
    // canvas is painted again.
    bool shadows = false;
    for (const ItemRecord* r : step.superseded)
        shadows = shadows || castsShadow(r->body);
    for (const ItemRecord* r : step.made)
        shadows = shadows || castsShadow(r->body);
    if (shadows) {
        repaintCanvas();
    } else {
        std::vector<ItemRecord*> changed = step.superseded;
        changed.insert(changed.end(), step.made.begin(), step.made.end());
        repaintBoxes(changed);
    }
    refreshHandles();
    emit historyChanged();
    return true;
}
