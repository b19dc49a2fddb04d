// The picture dialog's zoom rules: which reduced size a JPEG is decoded at,
// and what part of the picture is shown.
#include "canvas/DialogPicture.h"
#include "canvas/PictureZoom.h"
#include "support/PictureFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace jpegscale;

// k is how many whole times the eighth-size decode fits the space, the smaller of the two
// directions: 1999 x 1600 over 500 x 375 fits 3 across and 4 down, so k = 3. A k of 1 gives the
// eighth, 2 or 3 the quarter, 4 the half and 8 the full decode, and an empty space still gets the
// eighth.
TEST(PictureZoom, FirstJpegScaleFollowsHowOftenTheEighthFits)
{
    struct Case {
        QSize space, eighth;
        int expected;
    };
    const Case cases[] = {
        { { 500, 400 }, { 500, 375 }, kEighth }, // k = 1
        { { 1000, 800 }, { 500, 375 }, kQuarter }, // k = 2
        { { 1999, 1600 }, { 500, 375 }, kQuarter }, // k = 3
        { { 2000, 1600 }, { 500, 375 }, kHalf }, // k = 4
        { { 600, 800 }, { 75, 100 }, kFull }, // k = 8
        { { 0, 0 }, { 500, 375 }, kEighth },
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstJpegScale(c.space, c.eighth), c.expected) << c.space.width() << "x" << c.space.height();
}

TEST(PictureZoom, JpegZoomStepsDecodeFinerOnlyPastAThreshold)
{
    struct Case {
        int d, current, scale;
        bool exact;
    };
    // The decode moves finer only when the zoom reaches 25, 50 or 100 %, going to the quarter,
    // half or full size, and is exact when the zoom equals that size. Between thresholds the
    // coarser decode is scaled, as at 30 % from the quarter. In the table, zooming out never gives
    // a coarser decode.
    const Case cases[] = {
        { 25, kEighth, kQuarter, true },
        { 24, kEighth, kEighth, false },
        { 30, kEighth, kQuarter, false },
        { 50, kEighth, kHalf, true },
        { 50, kQuarter, kHalf, true },
        { 50, kHalf, kHalf, false },
        { 60, kQuarter, kHalf, false },
        { 99, kEighth, kHalf, false },
        { 100, kEighth, kFull, true },
        { 100, kHalf, kFull, true },
        { 100, kFull, kFull, false },
        { 150, kQuarter, kFull, false },
        { 25, kHalf, kHalf, false }, // zooming out keeps the finer decode
        { 12, kFull, kFull, false },
    };
    for (const Case& c : cases) {
        const JpegZoomStep step = jpegZoomStep(c.d, c.current);
        EXPECT_EQ(step.scale, c.scale) << c.d << " % from " << c.current;
        EXPECT_EQ(step.exact, c.exact) << c.d << " % from " << c.current;
    }
}

TEST(PictureZoom, OnlyATopLeftPartShowsWhenBothSidesPass1600)
{
    struct Case {
        QSize decoded;
        double factor;
        QRect source;
        QSize size;
    };
    // 4000 x 3000 at 0.6 is 2400 x 1800, both past 1600, so the shown size becomes 1600 x 1200 and
    // the source part is 1600 / 0.6 ≈ 2667 by 1200 / 0.6 = 2000, taken from the top-left. At 2.5,
    // 1000 x 800 becomes 2500 x 2000, cut to 1600 x 1280 from a 640 x 512 source.
    const Case cases[] = {
        { { 4000, 3000 }, 0.6, { 0, 0, 2667, 2000 }, { 1600, 1200 } },
        { { 4000, 3000 }, 0.5, { 0, 0, 4000, 3000 }, { 2000, 1500 } }, // 1500 down: all of it
        { { 4000, 1000 }, 1.0, { 0, 0, 4000, 1000 }, { 4000, 1000 } }, // one side short: all of it
        { { 1000, 800 }, 2.0, { 0, 0, 1000, 800 }, { 2000, 1600 } }, // 1600 is not past 1600
        { { 1000, 800 }, 2.5, { 0, 0, 640, 512 }, { 1600, 1280 } },
    };
    for (const Case& c : cases) {
        const ShownPart part = shownPart(c.decoded, c.factor);
        EXPECT_EQ(part.source, c.source) << c.factor;
        EXPECT_EQ(part.size, c.size) << c.factor;
        // whole is true exactly when the source part is the entire decode.
        EXPECT_EQ(part.whole, c.source.size() == c.decoded) << c.factor;
    }
}

TEST(DialogPicture, LargeJpegInASmallPanelStaysAtOneEighth)
{
    DialogPicture picture;
    // The eighth of 4000 x 3000 is 500 x 375, which fits the 500 x 400 panel once, so the eighth
    // is decoded and shown as it is, a display scale of 0.125 of the source.
    ASSERT_TRUE(picture.open(picturefiles::write("large.jpg", 4000, 3000), { 500, 400 }));
    EXPECT_EQ(picture.jpegDecodeScale(), kEighth);
    EXPECT_DOUBLE_EQ(picture.displayScale(), 0.125);
    EXPECT_EQ(picture.shown().width(), 500);
    EXPECT_EQ(picture.shown().height(), 375);
    EXPECT_EQ(picture.sourceSize(), QSize(4000, 3000));

    // 25 % is the quarter-size decode itself.
    ASSERT_TRUE(picture.setDisplayScale(0.25));
    EXPECT_EQ(picture.jpegDecodeScale(), kQuarter);
    // 4000 × 0.25 = 1000.
    EXPECT_EQ(picture.shown().width(), 1000);
    // 30 % scales the quarter-size decode; 20 % keeps it.
    ASSERT_TRUE(picture.setDisplayScale(0.30));
    EXPECT_EQ(picture.jpegDecodeScale(), kQuarter);
    EXPECT_EQ(picture.shown().width(), 1200);
    // Zooming down to 20 % keeps the quarter decode and scales it to 800 wide.
    ASSERT_TRUE(picture.setDisplayScale(0.20));
    EXPECT_EQ(picture.jpegDecodeScale(), kQuarter);
    EXPECT_EQ(picture.shown().width(), 800);
    EXPECT_FALSE(picture.setDisplayScale(0.20)) << "an unchanged zoom does nothing";
}

TEST(DialogPicture, RoomyPanelStartsAtAFinerDecode)
{
    DialogPicture picture;
    ASSERT_TRUE(picture.open(picturefiles::write("small.jpg", 400, 240), { 900, 700 }));
    // The eighth is 50 x 30: it fits 18 times across and 23 down.
    EXPECT_EQ(picture.jpegDecodeScale(), kFull);
    EXPECT_DOUBLE_EQ(picture.displayScale(), 1.0);
    EXPECT_EQ(picture.shown().width(), 400);
}

TEST(DialogPicture, MirrorAndFlipFollowTheTurn)
{
    DialogPicture picture;
    ASSERT_TRUE(picture.open(picturefiles::write("turn.bmp", 40, 20), { 500, 400 }));
    // A quarter turn shows the 40 x 20 picture as 20 x 40.
    picture.rotate(+90);
    EXPECT_EQ(picture.rotation(), 90);
    EXPECT_EQ(picture.shown().width(), 20);
    EXPECT_EQ(picture.shown().height(), 40);
    // After a quarter turn, mirroring sets the vertical mirror rather than the horizontal, since
    // left and right on screen are now top and bottom of the source.
    picture.mirror();
    EXPECT_EQ(picture.mirrorX(), 1);
    EXPECT_EQ(picture.mirrorY(), -1);
    picture.flip();
    EXPECT_EQ(picture.mirrorX(), -1);
    // Turned back, mirroring acts on x again and undoes the flip's −1.
    picture.rotate(-90);
    picture.mirror();
    EXPECT_EQ(picture.mirrorX(), 1);

    // Quarter turns step through 360, which stands for no turn.
    const std::pair<int, int> steps[] = { { +90, 90 }, { +90, 180 }, { +90, 270 }, { +90, 360 }, { +90, 90 },
        { -90, 0 }, { -90, 270 } };
    // Stepping up from 270 gives 360, while stepping down from 90 gives 0.
    for (const auto& [step, expected] : steps) {
        picture.rotate(step);
        EXPECT_EQ(picture.rotation(), expected);
    }
}

TEST(DialogPicture, ShowsTheTurnedPictureAsClipsWillCutIt)
{
    DialogPicture picture;
    ASSERT_TRUE(picture.open(picturefiles::write("turned.bmp", 40, 20), { 500, 400 }));
    picture.mirror();
    // The gradient's red is the column: mirrored, the left edge shows column 39.
    EXPECT_EQ(picture.shown().pixel(0, 0) & 0xFF, 39u);
    // Two quarter turns make a half turn.
    picture.rotate(+90);
    picture.rotate(+90);
    // A half turn of a mirrored picture is flipped top to bottom.
    EXPECT_EQ(picture.shown().pixel(0, 0) & 0xFF, 0u);
    // The second byte reads 19, the last of the 20 rows, so the top-left now shows the source's
    // bottom-left pixel.
    EXPECT_EQ(picture.shown().pixel(0, 0) >> 8 & 0xFF, 19u);
}

TEST(DialogPicture, UnreadableFilesLeaveThePictureAsItWas)
{
    DialogPicture picture;
    ASSERT_TRUE(picture.open(picturefiles::write("kept.bmp", 30, 30), { 500, 400 }));
    const QString dir = testpaths::scratchDir();
    QFile junk(dir + "/junk.jpg");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture at all");
    junk.close();
    // A file with a picture extension but junk bytes, a missing file and an unsupported extension
    // are all refused.
    for (const QString& path : { dir + "/junk.jpg", dir + "/missing.gif", dir + "/kept.txt" })
        EXPECT_FALSE(picture.open(path, { 500, 400 })) << path.toStdString();
    // A failed open leaves the earlier picture's path and size in place.
    EXPECT_TRUE(picture.path().endsWith("kept.bmp"));
    EXPECT_EQ(picture.shown().width(), 30);
}

TEST(DialogPicture, ZoomPastTheLimitShowsTheTopLeftPart)
{
    DialogPicture picture;
    ASSERT_TRUE(picture.open(picturefiles::write("wide.bmp", 1000, 800), { 500, 400 }));
    // 1000 x 800 at 2.5 passes 1600 both ways, so only a 1600 x 1280 top-left part is shown; at
    // 2.0 the height is exactly 1600, which is not past it.
    ASSERT_TRUE(picture.setDisplayScale(2.5));
    EXPECT_FALSE(picture.wholeShown());
    EXPECT_EQ(picture.shown().width(), 1600);
    EXPECT_EQ(picture.shown().height(), 1280);
    ASSERT_TRUE(picture.setDisplayScale(2.0));
    EXPECT_TRUE(picture.wholeShown());
    EXPECT_EQ(picture.shown().width(), 2000);
}

} // namespace
