/*
 * Applies one change from the clip page to the selected live clips. applyClipChange first runs
 * change on a copy of each clip's body and keeps only the clips whose bytes differ, so a change
 * that alters nothing records nothing. An ActionRecorder then supersedes each such clip, and the
 * same change is run on the copy. The copies are marked selected and their children freed, and the
 * returned step lists originals and copies pairwise.
 */
#include "canvas/ClipApply.h"

#include "model/ActionRecorder.h"
#include "model/ItemKinds.h"
#include "model/ItemList.h"
#include "model/ItemRecord.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

constexpr double kQuarter = std::numbers::pi / 2;

// Example: angle 0 turned right once gives -pi/2, wrapped to 3pi/2; four right turns from 0 end
// within 1e-9 of 0 or 2pi and are snapped to 0.
double turned(double angle, int quarters)
{
    // Right is clockwise on the screen; clip angles grow anticlockwise.
    double a = std::fmod(angle - quarters * kQuarter, 2 * std::numbers::pi);
    if (a < 0)
        a += 2 * std::numbers::pi;
    // Four quarter turns come back to exactly upright.
    return std::fabs(a) < 1e-9 || std::fabs(a - 2 * std::numbers::pi) < 1e-9 ? 0.0 : a;
}

void change(ItemBody& b, const ClipChange& c)
{
    using F = ClipChange::Field;
    // Only the fields of the chosen Field are touched; a Turn with no mirror, no flip and a turn
    // of 0 leaves the body as it is.
    switch (c.field) {
    case F::FrameColour:
        b.lineColor = c.colour;
        break;
    case F::FrameWeight:
        b.lineWeight = c.weight;
        b.frameOn = c.weight != 0.0 ? 1 : 0;
        break;
    case F::Shadow:
        b.shadowElevation = c.shadow.elevation;
        b.shadowFade = c.shadow.fade;
        b.shadowLightness = c.shadow.lightness;
        break;
    case F::Adjustments:
        b.saturation = c.saturation;
        b.contrast = c.contrast;
        b.lightness = c.lightness;
        break;
    case F::Surface:
        b.surface = std::uint8_t(c.surface);
        break;
    case F::Turn:
        // Mirroring and flipping negate the scale along x or y and keep its size.
        if (c.mirror)
            b.clipScaleX = -b.clipScaleX;
        if (c.flip)
            b.clipScaleY = -b.clipScaleY;
        if (c.turn != 0)
            b.clipRotation = turned(b.clipRotation, c.turn);
        break;
    }
}

bool isSelectedClip(const ItemRecord& r)
{
    const ItemBody& b = r.body;
    return b.kind == kinds::kClip && b.recordClass == kinds::kClassItem && b.selected && !b.hidden && !b.inProgress;
}

} // namespace

bool castsShadow(const ItemBody& clip)
{
    return clip.shadowElevation != 0 && clip.shadowLightness != 0;
}

EditStep applyClipChange(ItemList& items, const ClipChange& c, const ScreenMetrics& screen)
{
    std::vector<ItemRecord*> concerned;
    for (ItemRecord& r : items) {
        if (!isSelectedClip(r))
            continue;
        ItemBody after = r.body;
        change(after, c);
        // Each clip's whole body is compared byte for byte to decide whether it counts as changed.
        if (std::memcmp(&after, &r.body, sizeof after) != 0)
            concerned.push_back(&r);
    }
    EditStep step;
    if (concerned.empty())
        return step;
    ActionRecorder action(items, screen);
    // The step takes the recorder's batch before any clip is superseded.
    step.batch = action.batch();
    for (ItemRecord* r : concerned) {
        ItemRecord* copy = action.supersede(*r);
        change(copy->body, c);
        copy->body.selected = 255;
        freeChildren(copy->children);
        step.superseded.push_back(r);
        step.made.push_back(copy);
    }
    return step;
}
