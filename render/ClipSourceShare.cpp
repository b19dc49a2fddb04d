/*
 * Returns the kept ClipSource when the picture bytes, format, mirror signs, turn and screen
 * resolution match the previous call. Otherwise it decodes anew and counts each decode.
 */
#include "render/ClipSourceShare.h"

#include "model/ItemList.h"
#include "model/ItemRecord.h"

const ClipSource& ClipSourceShare::load(const ItemRecord& clip, const ItemList& items, const ScreenMetrics& screen)
{
    Key key;
    const ItemRecord* store = findPictureStore(items, clip.body.pictureId);
    if (store) {
        key.bytes = store->imageStream.data();
        key.size = store->imageStream.size();
        key.format = store->body.clipShape;
    }
    // Mirror signs and turns are compared as loadClipSource reads them.
    key.mirrorX = clip.body.mirrorX < 0 ? -1 : 1;
    key.mirrorY = clip.body.mirrorY < 0 ? -1 : 1;
    // Taking the turn modulo 360 makes 360 and 0 compare equal, just as loadClipSource treats both
    // as no turn.
    key.rotation = clip.body.pictureRotation % 360;
    key.dpiX = screen.dpiX;
    key.dpiY = screen.dpiY;
    // A missing store leaves filled_ false, so the next call always reloads rather than reusing
    // that failure.
    if (!store || !filled_ || !(key == key_)) {
        last_ = loadClipSource(clip, items, screen);
        key_ = key;
        filled_ = store != nullptr;
        ++decodes_;
    }
    return last_;
}
