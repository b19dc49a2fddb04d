// The property panels' changes to the selection, and the selection that
// Back and Forward bring back.
#include "canvas/widgets/DocumentWindow.h"

#include "canvas/DocumentPainting.h"
#include "canvas/EditorContext.h"
#include "canvas/MirrorFlipRotate.h"
#include "canvas/widgets/CanvasImage.h"
#include "model/DrawingHeader.h"
#include "platform/Bitmap24.h"

// Builds the operation's context from the document's zoom, tile offsets and handle size. It
// returns false without a canvas bitmap, or when the operation reports no change. Otherwise it
// repaints the result's area, then refreshes the handles and signals a history change.
bool DocumentWindow::applyToSelection(const std::function<ApplyResult(ApplyContext&)>& operation)
{
    if (!canvasBitmap_)
        return false;
    // A zoom of zero, a negative zoom or NaN reaches the operation as 1.0, so its scale is always
    // positive.
    const double zoom = zoomOf(items_);
    ApplyContext context { items_, context_.screen(), zoom > 0 ? zoom : 1.0, tileX_, tileY_,
        handleStyle_.width, handleStyle_.height };
    const ApplyResult result = operation(context);
    if (!result.changed())
        return false;
    const PaintRect dirty = documentpainting::repaintPixels(
        *canvasBitmap_, items_, context_.screen(), tileX_, tileY_, result.area, speed_);
    // Only a non-empty rectangle goes to the image widget; for example, left 10 and right 10 gives
    // width 0 and is skipped.
    if (dirty.right > dirty.left && dirty.bottom > dirty.top)
        canvasImage_->update(
            QRect(dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top));
    refreshHandles();
    emit historyChanged();
    return true;
}

bool DocumentWindow::mirrorFlipRotate(int mirror, int flip, int turn)
{
    return applyToSelection(
        [=](ApplyContext& context) { return apply::mirrorFlipRotate(context, mirror, flip, turn); });
}

bool DocumentWindow::selectTaggedItems(std::int32_t tag)
{
    // When no item carries the tag, the selection stays as it was and nothing is signalled.
    if (!hasTagged(items_, tag))
        return false;
    selectTagged(items_, tag);
    refreshHandles();
    emit selectionChanged();
    return true;
}
