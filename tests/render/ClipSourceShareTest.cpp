// Clips painted in one call share the decoding of their picture.
#include "ClipFixture.h"

#include "render/ClipSourceShare.h"

#include <gtest/gtest.h>

using namespace clipfixture;

TEST(ClipSourceShare, ClipsOfOnePictureDecodeItOnceAndTurnedOnesTheirOwn)
{
    ItemList items;
    addStore(items, halves(4, 2, 2, 0x0000FF, 0x00FF00));
    const ItemRecord* plain = addClip(items, QRect(0, 0, 4, 2), { 0, 0 }, { 40, 20 });
    const ItemRecord* again = addClip(items, QRect(1, 0, 2, 2), { 50, 0 }, { 70, 20 });
    ItemRecord* mirrored = addClip(items, QRect(0, 0, 4, 2), { 0, 30 }, { 40, 50 });
    mirrored->body.mirrorX = -1;
    ClipSourceShare share;
    EXPECT_EQ(share.load(*plain, items, {}).bitmap.pixel(0, 0), 0x0000FFu);
    EXPECT_EQ(share.load(*again, items, {}).bitmap.pixel(0, 0), 0x0000FFu);
    EXPECT_EQ(share.decodes(), 1);
    // Mirrored when inserted: a picture of its own, red on the right.
    EXPECT_EQ(share.load(*mirrored, items, {}).bitmap.pixel(0, 0), 0x00FF00u);
    EXPECT_EQ(share.decodes(), 2);
    ItemRecord* lost = addClip(items, QRect(0, 0, 4, 2), { 0, 60 }, { 40, 80 });
    lost->body.pictureId = kPictureId + 1;
    EXPECT_FALSE(share.load(*lost, items, {}).ok()) << "a missing store is never taken for the last one";
}
