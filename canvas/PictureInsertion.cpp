/*
 * Turns the picture dialog's picture into clip items of a drawing. piecesOf decides what to cut:
 * each usable outline, or else the whole shown picture. shapeClip sets each piece's shape and
 * canvas points, and takePicture and takeNewClipLook fill the picture fields and the look of fresh
 * clips. settle runs last so the derived extents follow the fields just set. A new picture first
 * gets a picture store with a fresh id, which its clips refer to; new and edited clips of a
 * selected clip use that clip's id, and editedOrigin places an edit's first piece where the old
 * clip stood.
 */
#include "canvas/PictureInsertion.h"

#include "base/Rounding.h"
#include "canvas/DialogPicture.h"
#include "canvas/PictureOutlines.h"
#include "model/History.h"
#include "model/ItemKinds.h"
#include "model/ItemList.h"
#include "model/ItemRecord.h"
#include "render/Geometry.h"
#include "settings/Preferences.h"

#include <QPoint>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

// Clip shape codes; 0 is the entire picture.
constexpr int kRectangular = 1;
constexpr int kRound = 2;
constexpr QPoint kFirstPlace(20, 20);
constexpr QPoint kCascadeStep(10, 10);
// Least x and y an edited clip's corner or centre is placed at.
constexpr int kLeastEdit = 10;

// One piece of the picture to insert, in source pixels: a rectangle's cut,
// or a circle's centre and rim point.
struct Piece {
    int shape = 0; // 0 the entire picture, 1 rectangle, 2 circle
    // For a rectangle a is the cut's top-left and b its bottom-right; for a circle a is the centre
    // and b a rim point; for the entire picture b is the cut's size.
    QPoint a, b;
    QSize shown; // the entire picture: the size it is shown at, and placed at
};

// Rounds with roundEven and takes one off an even result, so the size is odd: 200 becomes 199, 199
// stays.
int sizeLessOneWhenEven(double v)
{
    const int n = roundEven(v);
    return n % 2 == 0 ? n - 1 : n;
}

// Both "Clips" and "Round clips" take every live outline of either shape; here the mode only
// matters as EntireImage or not. Circles whose radius rounds to 0 and rectangles with an empty box
// are skipped.
std::vector<Piece> piecesOf(const PictureInsertRequest& r, QSize shown)
{
    std::vector<Piece> pieces;
    if (r.mode != InsertMode::EntireImage && r.outlines) {
        for (const ItemRecord* o : r.outlines->live()) {
            const ItemBody& b = o->body;
            if (PictureOutlines::isRound(*o)) {
                if (PictureOutlines::radiusOf(*o) >= 1)
                    pieces.push_back({ kRound, { b.x1, b.y1 }, { b.x2, b.y2 } });
            } else if (b.maxX > b.minX && b.maxY > b.minY) {
                pieces.push_back({ kRectangular, { b.minX, b.minY }, { b.maxX, b.maxY } });
            }
        }
    }
    // With no usable outline, one piece covers the whole picture: shown width 300 at scale 1.5
    // gives 200, made odd to a cut width of 199.
    if (pieces.empty()) {
        const double s = r.picture->displayScale();
        pieces.push_back({ 0, { 0, 0 },
            { sizeLessOneWhenEven(shown.width() / s), sizeLessOneWhenEven(shown.height() / s) }, shown });
    }
    return pieces;
}

// The piece's shape, cut and scales on `clip`, placed from `origin`: a
// rectangle's top-left corner, or the top-left corner of a circle's box.
void shapeClip(ItemBody& b, const Piece& piece, QPoint origin, double s)
{
    b.clipShape = piece.shape == kRound ? kRound : piece.shape;
    b.clipLeft = piece.a.x();
    b.clipTop = piece.a.y();
    b.clipRight = piece.b.x();
    b.clipBottom = piece.b.y();
    // A circle's x1,y1 is its centre and `origin` its box corner, so the centre lies one scaled
    // radius right of and below it. Example: centre (50,50), rim (80,90), s 2: radius 50, centre
    // at origin+(100,100), rim 60 right and 80 below the centre.
    if (piece.shape == kRound) {
        const int r = roundEven(distanceOf(piece.a, piece.b));
        b.x1 = addClamped(origin.x(), roundEven(s * r));
        b.y1 = addClamped(origin.y(), roundEven(s * r));
        b.x2 = addClamped(b.x1, roundEven(s * (double(piece.b.x()) - piece.a.x())));
        b.y2 = addClamped(b.y1, roundEven(s * (double(piece.b.y()) - piece.a.y())));
        return;
    }
    b.x1 = origin.x();
    b.y1 = origin.y();
    // The entire picture spans the size it is shown at, not its odd cut scaled.
    if (piece.shape == 0) {
        b.x2 = addClamped(origin.x(), piece.shown.width());
        b.y2 = addClamped(origin.y(), piece.shown.height());
        return;
    }
    // A rectangle spans its cut's width and height times the scale.
    b.x2 = addClamped(origin.x(), roundEven(s * (double(piece.b.x()) - piece.a.x())));
    b.y2 = addClamped(origin.y(), roundEven(s * (double(piece.b.y()) - piece.a.y())));
}

// What every clip of one insertion shares: the picture, how it was turned
// and the scale it was shown at.
void takePicture(ItemBody& b, const DialogPicture& picture, std::int32_t pictureId, QSize shown)
{
    const double s = picture.displayScale();
    b.pictureId = pictureId;
    b.mirrorX = picture.mirrorX();
    b.mirrorY = picture.mirrorY();
    b.pictureRotation = picture.rotation();
    b.pictureScale = s;
    b.insertWidth = shown.width();
    b.insertHeight = shown.height();
}

void takeNewClipLook(ItemBody& b, const Preferences& p)
{
    // Only a clipFrame of 1 turns the frame on.
    b.frameOn = p.clipFrame == 1 ? 1 : 0;
    b.lineWeight = p.clipFrameWidth;
    b.lineColor = p.clipFrameColor;
    b.shadowElevation = p.pictureShadow.elevation;
    b.shadowFade = p.pictureShadow.fade;
    b.shadowLightness = p.pictureShadow.lightness;
    // Out-of-range surface preferences become 0 or 255.
    b.surface = std::uint8_t(std::clamp(p.clipFrameSurface, 0, 255));
}

// Must follow every field change of the clip, since extents and real coordinates are derived from
// them.
void settle(ItemRecord& clip, const ScreenMetrics& screen)
{
    syncExtentFields(&clip);
    syncRealCoordinates(&clip, screen);
}

// Draws from 1 to 2147483646, the upper bound being exclusive, until no picture store uses the id;
// ids are thus positive, as selectedPictureClip requires.
std::int32_t freshPictureId(const ItemList& items)
{
    for (;;) {
        const auto id = std::int32_t(QRandomGenerator::global()->bounded(1, 2147483647));
        if (!findPictureStore(items, id))
            return id;
    }
}

ItemRecord* addStore(ItemList& items, const DialogPicture& picture, QSize shown)
{
    // In the store, clipShape holds the picture's format rather than a clip shape; the store also
    // keeps the display scale, the encoded bytes and the file path.
    ItemRecord* store = createItem(items, kinds::kPictureStore);
    ItemBody& b = store->body;
    b.recordClass = kinds::kClassPictureStore;
    b.historyState = history::kBase;
    b.pictureId = freshPictureId(items);
    b.clipShape = std::int32_t(picture.format());
    b.insertWidth = shown.width();
    b.insertHeight = shown.height();
    writeAt(&b, overlay::kStoreScale, picture.displayScale());
    const QByteArray& bytes = picture.bytes();
    store->imageStream.assign(bytes.begin(), bytes.end());
    store->text = picture.path().toStdU16String();
    return store;
}

// Where the first piece of "Edit this clip" goes on the clip it replaces.
QPoint editedOrigin(const ItemBody& old, const Piece& piece, double s)
{
    // The old place is read by the old shape: a round clip's x1,y1 is its centre, a rectangle's
    // its top-left corner.
    const bool wasRound = old.clipShape == kRound;
    QPoint origin;
    if (piece.shape != kRound) {
        if (!wasRound) {
            origin = { old.x1, old.y1 };
        } else {
            // Centred where the circle was.
            const bool entire = piece.shape == 0;
            const int w = entire ? piece.shown.width() : roundEven(s * (double(piece.b.x()) - piece.a.x()));
            const int h = entire ? piece.shown.height() : roundEven(s * (double(piece.b.y()) - piece.a.y()));
            // A rectangle replacing a circle is centred on the old centre: w 200, h 100 at centre
            // (150,150) gives corner (50,100).
            origin = { addClamped(old.x1, -(w / 2)), addClamped(old.y1, -(h / 2)) };
        }
        return { std::max(origin.x(), kLeastEdit), std::max(origin.y(), kLeastEdit) };
    }
    // A circle replacing a rectangle is centred on the rectangle's midpoint.
    QPoint centre;
    if (!wasRound)
        centre = { addClamped(old.x1, (std::int64_t(old.x2) - old.x1) / 2),
            addClamped(old.y1, (std::int64_t(old.y2) - old.y1) / 2) };
    else
        centre = { old.x1, old.y1 };
    centre = { std::max(centre.x(), kLeastEdit), std::max(centre.y(), kLeastEdit) };
    // shapeClip places a circle from its box's corner.
    const int r = roundEven(s * roundEven(distanceOf(piece.a, piece.b)));
    return { addClamped(centre.x(), -r), addClamped(centre.y(), -r) };
}

double signOf(double v)
{
    // Zero counts as positive, so a zero scale becomes +s.
    return v < 0 ? -1.0 : 1.0;
}

} // namespace

ItemRecord* selectedPictureClip(const ItemList& items)
{
    ItemRecord* clip = firstSelected(items);
    // Usable only as the first selected item, a visible clip with a positive picture id whose
    // picture store exists.
    if (!clip || clip->body.kind != kinds::kClip || clip->body.hidden || clip->body.pictureId < 1)
        return nullptr;
    return findPictureStore(items, clip->body.pictureId) ? clip : nullptr;
}

InsertedPicture insertPicture(
    ItemList& items, const PictureInsertRequest& request, const Preferences& preferences, const ScreenMetrics& screen)
{
    InsertedPicture result;
    const DialogPicture* picture = request.picture;
    // Nothing changes and done stays false when the picture is not open or a clip action finds no
    // usable selected clip.
    if (!picture || !picture->isOpen())
        return result;
    const bool newPicture = request.action == insertaction::kNewPicture;
    const bool edit = request.action == insertaction::kEditClip;
    ItemRecord* selected = newPicture ? nullptr : selectedPictureClip(items);
    if (!newPicture && !selected)
        return result;

    const Bitmap24& shownBitmap = picture->shown();
    // The shown bitmap is the turned picture: its sides are the turned ones.
    const QSize shown(shownBitmap.width(), shownBitmap.height());
    const double s = picture->displayScale();
    const std::vector<Piece> pieces = piecesOf(request, shown);

    // Redo steps are dropped before the first change.
    clearRedoSteps(items);
    std::int32_t pictureId = 0;
    if (newPicture) {
        pictureId = addStore(items, *picture, shown)->body.pictureId;
    } else {
        pictureId = selected->body.pictureId;
        freeChildren(selected->children);
    }

    QPoint origin = kFirstPlace;
    std::size_t next = 0;
    if (edit) {
        // beginEditStep runs with the clip selected alone; its first made record takes the first
        // piece. Frame, shadow, colours and angle stay, since neither takeNewClipLook nor a
        // rotation reset runs for it. With no record made, every piece becomes a new clip from
        // kFirstPlace.
        selectOnly(items, selected);
        const EditStep step = beginEditStep(items, screen);
        if (!step.made.empty()) {
            ItemRecord* clip = step.made.front();
            ItemBody& b = clip->body;
            const ItemBody old = selected->body;
            shapeClip(b, pieces.front(), editedOrigin(old, pieces.front(), s), s);
            takePicture(b, *picture, pictureId, shown);
            // The clip page's mirroring stays; only the size is the new one.
            b.clipScaleX = signOf(old.clipScaleX) * s;
            b.clipScaleY = signOf(old.clipScaleY) * s;
            settle(*clip, screen);
            result.clips.push_back(clip);
            result.replaced = selected;
            next = 1;
            // New clips after an edited one start at (30,30).
            origin += kCascadeStep;
        }
    }
    // Pieces cascade: three pieces without an edit go to (20,20), (30,30) and (40,40).
    for (; next < pieces.size(); ++next) {
        ItemRecord* clip = addNewItem(items, kinds::kClip);
        ItemBody& b = clip->body;
        shapeClip(b, pieces[next], origin, s);
        takePicture(b, *picture, pictureId, shown);
        // New clips show at the display scale, unmirrored and unrotated.
        b.clipScaleX = b.clipScaleY = s;
        b.clipRotation = 0.0;
        takeNewClipLook(b, preferences);
        settle(*clip, screen);
        result.clips.push_back(clip);
        origin += kCascadeStep;
    }
    // Nothing stays selected, the edited clip included.
    selectOnly(items, nullptr);
    result.done = true;
    result.pictureId = pictureId;
    return result;
}
