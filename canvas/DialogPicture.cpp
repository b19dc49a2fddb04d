/*
 * Keeps the picture the picture dialog edits in three bitmaps built in order: decodeAt fills
 * decoded_ from bytes_, turn mirrors and rotates it into turned_, and show scales turned_ by the
 * zoom into shown_. Each change redoes only the steps after it. A zoom change may decode a JPEG
 * again at another reduced size, while a mirror or turn redoes turn and show. open and openStored
 * build a fresh object and move it in only on success, so a failure leaves the current picture
 * unchanged.
 */
#include "canvas/DialogPicture.h"

#include "base/Rounding.h"
#include "canvas/PictureZoom.h"
#include "platform/DrawSurface.h"
#include "platform/codecs/PictureDecoder.h"
#include "render/ClipSource.h"
#include "render/Resample.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double kLeastScale = 0.01;

bool quarterTurn(int rotation)
{
    return rotation == 90 || rotation == 270;
}

} // namespace

DialogPicture::DialogPicture(const ScreenMetrics& screen)
    : screen_(screen)
{
}

bool DialogPicture::open(const QString& path, QSize space)
{
    const PictureFormat format = pictureFormatForPath(path);
    if (format == PictureFormat::Unknown)
        return false;
    const PictureFileBytes file = readPictureFile(path);
    if (!file.ok())
        return false;
    DialogPicture opened(screen_);
    opened.path_ = path;
    opened.bytes_ = file.bytes;
    opened.format_ = format;
    if (format == PictureFormat::Jpeg) {
        // A cheap eighth-size decode gives the proportions that firstJpegScale needs to pick a
        // size for space. The second decode is skipped when the eighth already suffices.
        if (!opened.decodeAt(jpegscale::kEighth))
            return false;
        const int first = firstJpegScale(space, QSize(opened.decoded_.width(), opened.decoded_.height()));
        if (first != jpegscale::kEighth && !opened.decodeAt(first))
            return false;
        // The display scale is the reciprocal of the decode's denominator, so the decoded bitmap
        // shows pixel for pixel; exactDecode_ makes show use it without resampling.
        opened.displayScale_ = 1.0 / jpegscale::denominator(first);
        opened.exactDecode_ = true;
    } else if (!opened.decodeAt(jpegscale::kFull)) {
        return false;
    }
    opened.turn();
    opened.show();
    *this = std::move(opened);
    return true;
}

bool DialogPicture::openStored(const QByteArray& bytes, PictureFormat format, const QString& path, int mirrorX,
    int mirrorY, int rotation, double displayScale)
{
    DialogPicture opened(screen_);
    opened.path_ = path;
    opened.bytes_ = bytes;
    opened.format_ = format;
    if (!opened.decodeAt(jpegscale::kFull))
        return false;
    // Stored values are normalised. Any negative mirror becomes -1 and anything else 1. A rotation
    // other than 90, 180, 270 or 360 becomes 0, and a non-positive scale becomes 1 before clamping
    // to 0.01..3.
    opened.mirrorX_ = mirrorX < 0 ? -1 : 1;
    opened.mirrorY_ = mirrorY < 0 ? -1 : 1;
    opened.rotation_ = rotation == 90 || rotation == 180 || rotation == 270 || rotation == 360 ? rotation : 0;
    opened.displayScale_ = std::clamp(displayScale > 0 ? displayScale : 1.0, kLeastScale, 3.0);
    opened.turn();
    opened.show();
    *this = std::move(opened);
    return true;
}

bool DialogPicture::decodeAt(int scale)
{
    DecodeOptions options;
    // Only a JPEG decodes at a reduced scale; other formats use denominator 1 and are recorded as
    // kFull.
    options.scaleDenominator = format_ == PictureFormat::Jpeg ? jpegscale::denominator(scale) : 1;
    options.dpiX = screen_.dpiX;
    options.dpiY = screen_.dpiY;
    DecodedPicture picture = decodePicture(bytes_, format_, options);
    if (!picture.ok() || picture.bitmap.width() <= 1 || picture.bitmap.height() <= 1)
        return false;
    // fullSize_ is set from the bitmap on a full decode. On the first reduced decode it comes from
    // pictureInfo, or from the decoded size when that info is missing.
    if (scale == jpegscale::kFull || !fullSize_.isValid()) {
        const PictureInfo info = pictureInfo(bytes_, format_, options);
        fullSize_ = info.ok() && info.size.isValid() ? info.size : picture.bitmap.image().size();
        if (scale == jpegscale::kFull)
            fullSize_ = picture.bitmap.image().size();
    }
    decoded_ = std::move(picture.bitmap);
    decodeScale_ = format_ == PictureFormat::Jpeg ? scale : jpegscale::kFull;
    return true;
}

void DialogPicture::turn()
{
    turned_ = turnedPicture(decoded_, mirrorX_, mirrorY_, rotation_);
}

void DialogPicture::show()
{
    if (exactDecode_) {
        shown_ = turned_;
        wholeShown_ = true;
        return;
    }
    // factor maps turned pixels to shown pixels: the zoom times the decode denominator. For
    // example, zoom 0.5 on a decode with denominator 4 gives factor 2.
    const double factor = displayScale_ * jpegscale::denominator(decodeScale_);
    const ShownPart part = shownPart(turned_.image().size(), factor);
    wholeShown_ = part.whole;
    // Nothing to scale, so the turned bitmap is shown as it is.
    if (part.whole && part.size == turned_.image().size()) {
        shown_ = turned_;
        return;
    }
    Bitmap24 source;
    if (part.whole) {
        source = turned_;
    } else {
        source = Bitmap24(part.source.width(), part.source.height());
        bitBlt(source, 0, 0, part.source.width(), part.source.height(), turned_, 0, 0);
    }
    Bitmap24 scaled(part.size.width(), part.size.height());
    if (source.width() <= 1 || source.height() <= 1 || part.size.width() <= 1 || part.size.height() <= 1) {
        // Too small to filter: the nearest pixels do.
        scaled = Bitmap24(source.image().scaled(part.size));
    } else {
        resample(source, scaled, ResampleKernel::Mitchell);
    }
    shown_ = std::move(scaled);
}

bool DialogPicture::setDisplayScale(double scale)
{
    scale = std::clamp(scale, kLeastScale, 3.0);
    // The zoom is compared as a rounded percent, so scales that round to the same percent count as
    // no change.
    const int d = roundEven(100.0 * scale);
    if (!isOpen() || d == zoomPercent())
        return false;
    displayScale_ = scale;
    exactDecode_ = false;
    if (format_ == PictureFormat::Jpeg) {
        // A failed redecode keeps the old decode and decodeScale_, which are then scaled instead.
        // The exact flag is honoured only when the decode now matches the step.
        const JpegZoomStep step = jpegZoomStep(d, decodeScale_);
        if (step.scale != decodeScale_ && decodeAt(step.scale))
            turn();
        exactDecode_ = step.exact && step.scale == decodeScale_;
    }
    show();
    return true;
}

int DialogPicture::zoomPercent() const
{
    return roundEven(100.0 * displayScale_);
}

void DialogPicture::mirror()
{
    (quarterTurn(rotation_) ? mirrorY_ : mirrorX_) *= -1;
    turn();
    show();
}

void DialogPicture::flip()
{
    (quarterTurn(rotation_) ? mirrorX_ : mirrorY_) *= -1;
    turn();
    show();
}

void DialogPicture::rotate(int degrees)
{
    // Any negative degrees turns back one quarter and anything else turns forward one. Rotation
    // stays in 0..360, so 270 + 90 stays 360, 360 + 90 wraps to 90 and 0 - 90 wraps to 270.
    rotation_ += degrees < 0 ? -90 : 90;
    if (rotation_ < 0)
        rotation_ += 360;
    if (rotation_ > 360)
        rotation_ -= 360;
    turn();
    show();
}

QSize DialogPicture::sourceSize() const
{
    if (!fullSize_.isValid())
        return {};
    if (quarterTurn(rotation_))
        return QSize(fullSize_.height() & ~1, fullSize_.width() & ~1);
    return fullSize_;
}
