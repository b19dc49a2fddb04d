#pragma once

#include "base/ScreenMetrics.h"
#include "model/EditStep.h"
#include "model/ItemBody.h"
#include "settings/Preferences.h"

#include <cstdint>

struct ItemList;

// A change the clip page makes to the selected picture clips.
struct ClipChange {
    enum class Field {
        FrameColour, // `colour`
        FrameWeight, // `weight` in millimetres; the frame is on when it is not 0
        Shadow, // `shadow`
        Adjustments, // `saturation`, `contrast`, `lightness`
        Surface, // `surface` of the frame
        Turn, // mirror (`mirror`), flip (`flip`), quarter turns (`turn`: -1 left, +1 right)
    };
    Field field = Field::FrameColour;
    std::int32_t colour = 0;
    double weight = 0.0;
    ShadowPreset shadow;
    int saturation = 0, contrast = 0, lightness = 0;
    int surface = 0;
    bool mirror = false, flip = false;
    int turn = 0;
};

// Changes every selected live clip the change alters, lifting them as one
// undo step; nothing is recorded when no clip would change. The step names
// the clips superseded and their changed copies, which stay selected.
EditStep applyClipChange(ItemList& items, const ClipChange& change, const ScreenMetrics& screen);

// Whether a clip casts a shadow: both its elevation and its lightness are set.
bool castsShadow(const ItemBody& clip);
