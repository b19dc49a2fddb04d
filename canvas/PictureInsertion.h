#pragma once

#include "base/ScreenMetrics.h"

#include <QSize>

#include <cstdint>
#include <vector>

class DialogPicture;
class PictureOutlines;
class Preferences;
struct ItemList;
struct ItemRecord;

// What the picture dialog inserts: the whole picture or its clips.
namespace insertaction {
constexpr int kNewPicture = 51; // a new picture store and new clips
constexpr int kEditClip = 503; // the selected clip takes the first piece
constexpr int kNewClip = 510; // new clips of the selected clip's picture
} // namespace insertaction

// The picture panel's "Insert" row.
enum class InsertMode { EntireImage = 0, Clips = 1, RoundClips = 2 };

struct PictureInsertRequest {
    int action = insertaction::kNewPicture;
    const DialogPicture* picture = nullptr;
    const PictureOutlines* outlines = nullptr;
    InsertMode mode = InsertMode::EntireImage;
};

struct InsertedPicture {
    bool done = false;
    std::int32_t pictureId = 0;
    // The clips made, in order; for "Edit this clip" the changed clip first.
    std::vector<ItemRecord*> clips;
    // The clip "Edit this clip" replaced, now hidden; null otherwise.
    ItemRecord* replaced = nullptr;
};

// Inserts the dialog's picture into a drawing: the whole picture as shown, or
// every live outline of some size when the mode is "Clips" or "Round clips"
// and there is one, each a clip of its own laid out in a cascade from
// (20, 20) in steps of (10, 10), with the frame, frame colour, shadow and
// frame surface of new clips from the preferences. Each new clip is a step
// of its own, so Undo takes them back one at a time. A new picture gets a
// picture store of its own; a new clip or an edited one uses the store of the
// selected clip, and does nothing without one. "Edit this clip" gives the
// first piece to the selected clip in one step of its own, keeping its place
// (its corner, or its centre, at least 10 from the canvas's edges), frame,
// shadow, colours, angle and mirroring. Everything ends deselected.
InsertedPicture insertPicture(
    ItemList& items, const PictureInsertRequest& request, const Preferences& preferences, const ScreenMetrics& screen);

// The clip "Insert new clip" and "Edit this clip" start from: the selected
// clip when it has a picture store, else null.
ItemRecord* selectedPictureClip(const ItemList& items);
