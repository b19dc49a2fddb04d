// The clip page's changes to the selected clips.
#include "canvas/ClipApply.h"
#include "model/History.h"
#include "model/ItemKinds.h"
#include "model/ItemList.h"
#include "model/ItemRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace {

const ScreenMetrics kScreen { 96, 96 };

// A clip of shape 1 spanning (0, 0) to (100, 50), selected with 255 or not at all, at the base
// history state, with its extent fields synced from the corners.
ItemRecord* clip(ItemList& list, bool selected)
{
    ItemRecord* r = createItem(list, kinds::kClip);
    r->body.clipShape = 1;
    r->body.x2 = 100;
    r->body.y2 = 50;
    r->body.selected = selected ? 255 : 0;
    // From the base state, undoing the single applied step must leave nothing to undo, which the
    // first test checks.
    r->body.historyState = history::kBase;
    syncExtentFields(r);
    return r;
}

ClipChange changeOf(ClipChange::Field field)
{
    ClipChange c;
    c.field = field;
    return c;
}

// Each case runs on a fresh list of one selected and one unselected clip: the change must make
// exactly one new record replacing the selected clip, hide the old one, keep the new one selected
// and leave the other clip alone; undo then brings the old clip back.
TEST(ClipApply, EachChangeIsOneStepOnTheSelectedClipsOnly)
{
    struct Case {
        const char* name;
        ClipChange change;
        std::function<bool(const ItemBody&)> changed;
        bool toggles = false; // applied again, it changes the clip again
    };
    ClipChange frame = changeOf(ClipChange::Field::FrameWeight);
    frame.weight = 1.0;
    ClipChange colour = changeOf(ClipChange::Field::FrameColour);
    colour.colour = 255;
    ClipChange shadow = changeOf(ClipChange::Field::Shadow);
    shadow.shadow = { 50, 20, 110 };
    ClipChange adjust = changeOf(ClipChange::Field::Adjustments);
    adjust.saturation = 64;
    adjust.lightness = -20;
    ClipChange surface = changeOf(ClipChange::Field::Surface);
    surface.surface = 127;
    ClipChange turn = changeOf(ClipChange::Field::Turn);
    turn.mirror = true;
    // A turn of -1 with mirroring must give a scale of -1 and a rotation of π/2, a quarter turn
    // left.
    turn.turn = -1;
    const Case cases[] = {
        { "frame", frame, [](const ItemBody& b) { return b.frameOn == 1 && b.lineWeight == 1.0; } },
        { "frame colour", colour, [](const ItemBody& b) { return b.lineColor == 255; } },
        { "shadow", shadow,
            [](const ItemBody& b) { return b.shadowElevation == 50 && b.shadowFade == 20 && b.shadowLightness == 110; } },
        { "adjustments", adjust, [](const ItemBody& b) { return b.saturation == 64 && b.lightness == -20; } },
        { "surface", surface, [](const ItemBody& b) { return b.surface == 127; } },
        { "mirror and turn left", turn,
            [](const ItemBody& b) {
                // Rotation is a double, so it is compared within a tolerance.
                return b.clipScaleX == -1.0 && std::abs(b.clipRotation - std::numbers::pi / 2) < 1e-9;
            },
            true },
    };
    for (const Case& c : cases) {
        ItemList list;
        ItemRecord* chosen = clip(list, true);
        ItemRecord* other = clip(list, false);
        const EditStep step = applyClipChange(list, c.change, kScreen);
        ASSERT_EQ(step.made.size(), 1u) << c.name;
        EXPECT_EQ(step.superseded.front(), chosen) << c.name;
        EXPECT_TRUE(chosen->body.hidden) << c.name;
        EXPECT_TRUE(c.changed(step.made.front()->body)) << c.name;
        EXPECT_TRUE(step.made.front()->body.selected) << c.name;
        EXPECT_FALSE(c.changed(other->body)) << c.name;
        // Mirroring flips again and a turn adds another quarter, so only the other cases must
        // change nothing the second time.
        if (!c.toggles) {
            EXPECT_TRUE(applyClipChange(list, c.change, kScreen).empty()) << c.name << ": again changes nothing";
        }
        ASSERT_FALSE(undoStep(list).empty()) << c.name;
        EXPECT_FALSE(chosen->body.hidden) << c.name;
        // Nothing undoable remains, so the change made exactly one history step.
        EXPECT_FALSE(historyAvailability(list).canUndo) << c.name;
    }
}

// Four quarter turns right add up to a full turn, which must be stored as exactly 0, not 2π.
TEST(ClipApply, FourQuarterTurnsComeBackUpright)
{
    ItemList list;
    clip(list, true);
    ClipChange right = changeOf(ClipChange::Field::Turn);
    right.turn = 1;
    for (int i = 0; i < 4; ++i)
        applyClipChange(list, right, kScreen);
    ItemRecord* live = nullptr;
    // Each change hides the record it replaces, so the last visible record is the one the last
    // turn made.
    for (ItemRecord& r : list)
        if (!r.body.hidden)
            live = &r;
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->body.clipRotation, 0.0);
}

} // namespace
