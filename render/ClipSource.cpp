/*
 * Turns the picture store a clip refers to into the bitmap its cut coordinates address. The
 * store's bytes are decoded at the screen's resolution, then turned and mirrored by turnedPicture.
 * Each failure returns a ClipSource with its failure text set and a default bitmap, so callers
 * test ok() before cutting.
 */
#include "render/ClipSource.h"

#include "model/ItemKinds.h"
#include "model/ItemList.h"
#include "model/ItemRecord.h"
#include "platform/DrawSurface.h"
#include "platform/codecs/PictureDecoder.h"
#include "render/ClipPixels.h"

#include <numbers>

namespace {

// The store keeps its picture format code in its clipShape field. Codes outside the five listed
// formats map to Unknown, which loadClipSource rejects.
PictureFormat storedFormat(std::int32_t code)
{
    switch (code) {
    case int(PictureFormat::Gif):
    case int(PictureFormat::Bmp):
    case int(PictureFormat::Ico):
    case int(PictureFormat::Jpeg):
    case int(PictureFormat::Metafile):
        return PictureFormat(code);
    default:
        return PictureFormat::Unknown;
    }
}

ClipSource failed(const QString& why)
{
    ClipSource s;
    s.failure = why;
    return s;
}

// A quarter turn needs both sides even so that the turned picture's pixels
// land on whole positions about the common centre.
Bitmap24 turnedQuarter(const Bitmap24& picture, int degrees)
{
    // Masking with ~1 drops an odd last column or row. For example, a 101 x 51 picture becomes 100
    // x 50 and turns into a 50 x 100 bitmap with its sides swapped. The white fill shows wherever
    // the turn leaves a pixel unset.
    const int w = picture.width() & ~1, h = picture.height() & ~1;
    Bitmap24 even(w, h);
    bitBlt(even, 0, 0, w, h, picture, 0, 0);
    Bitmap24 turned(h, w);
    turned.fill(0xFFFFFF);
    rotateBitmap(even, turned, degrees * std::numbers::pi / 180.0);
    return turned;
}

} // namespace

ClipSource loadClipSource(const ItemRecord& clip, const ItemList& items, const ScreenMetrics& screen)
{
    const ItemRecord* store = findPictureStore(items, clip.body.pictureId);
    if (!store)
        return failed(QStringLiteral("the clip's picture is missing"));
    if (store->imageStream.empty())
        return failed(QStringLiteral("the clip's picture holds no bytes"));
    const PictureFormat format = storedFormat(store->body.clipShape);
    if (format == PictureFormat::Unknown)
        return failed(QStringLiteral("the clip's picture is of an unknown format"));

    // fromRawData wraps the store's bytes without copying them, so the store must stay alive until
    // decodePicture returns, as it does within this call.
    const QByteArray bytes = QByteArray::fromRawData(
        reinterpret_cast<const char*>(store->imageStream.data()), qsizetype(store->imageStream.size()));
    DecodeOptions options;
    options.dpiX = screen.dpiX;
    options.dpiY = screen.dpiY;
    DecodedPicture decoded = decodePicture(bytes, format, options);
    if (!decoded.ok())
        return failed(decoded.message.isEmpty() ? QStringLiteral("the clip's picture cannot be read") : decoded.message);
    if (decoded.bitmap.width() <= 1 || decoded.bitmap.height() <= 1)
        return failed(QStringLiteral("the clip's picture is too small"));

    ClipSource source;
    source.bitmap = turnedPicture(std::move(decoded.bitmap), clip.body.mirrorX, clip.body.mirrorY,
        clip.body.pictureRotation);
    return source;
}

Bitmap24 turnedPicture(Bitmap24 picture, int mirrorX, int mirrorY, int pictureRotation)
{
    int mx = mirrorX < 0 ? -1 : 1;
    int my = mirrorY < 0 ? -1 : 1;
    switch (pictureRotation) {
    case 90:
    case 270:
        // An odd number of negative mirror signs reverses the quarter turn's direction. For
        // example, mirrorX -1 with 90 turns by -90 degrees, and then both mirrors are applied.
        picture = turnedQuarter(picture, mx * my * pictureRotation);
        break;
    case 180:
        // Mirroring both axes equals a half turn, so negating both signs turns the picture without
        // resampling. A half turn with both mirrors set therefore mirrors nothing.
        mx = -mx;
        my = -my;
        break;
    default: // 0, and 360, which stands for no turn
        break;
    }
    mirrorBitmap(picture, mx, my);
    return picture;
}
