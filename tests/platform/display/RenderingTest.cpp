/*
 * Renders small scenes on a windowless host and compares the pixels of the screenshot. Pictures
 * are written as rows of letters, one per pixel, and frames are read back the same way, so an
 * expectation is a drawing of the screen. Canvas ties this together: it puts pictures into its
 * group, runs the host and takes the screenshot. Sizes given to it are in pixels, while positions
 * are in stage units, which the density multiplies. The last tests look at the drawing commands,
 * the allocations and the text instead.
 */
#include "platform/PlatformFixtures.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TextureSheet.h"
#include "platform/display/TrueTypeFont.h"
#include "platform/runtime/Assets.h"
#include "platform/sdl/Png.h"
#include "platform/sdl/SdlSupport.h"
#include "support/AllocationCounter.h"

#include <SDL_image.h>

#include <cmath>
#include <set>

namespace platform {
namespace {

using Rows = std::vector<std::string>;

// Pixels are alpha, red, green, blue from the highest byte down. The dot is opaque black, which is
// also what an empty screen shows; the space is fully transparent and so lets the black through.
const std::map<char, std::uint32_t> INKS = {{'.', 0xFF000000}, {'r', 0xFFFF0000}, {'g', 0xFF00FF00},
                                            {'b', 0xFF0000FF}, {'c', 0xFF00FFFF}, {'m', 0xFFFF00FF},
                                            {'y', 0xFFFFFF00}, {'w', 0xFFFFFFFF}, {' ', 0x00000000}};

// The first row sets the width, so there must be at least one row and all must be equally long. A
// letter without an ink throws.
Bitmap bitmapOf(const Rows& rows) {
    Bitmap bitmap{int(rows[0].size()), int(rows.size())};
    for (const std::string& row : rows)
        for (const char ink : row)
            bitmap.pixels.push_back(INKS.at(ink));
    return bitmap;
}

Rows rowsOf(const Bitmap& bitmap) {
    // A pixel that matches no ink stays a question mark, so a blended or wrong colour fails the
    // comparison instead of passing as its nearest letter.
    Rows rows(bitmap.height, std::string(bitmap.width, '?'));
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            for (const auto& [ink, pixel] : INKS)
                if (pixel == bitmap.at(x, y))
                    rows[y][x] = ink;
    return rows;
}

/// No two texels are alike, so any that is dropped, doubled or moved shows.
Bitmap numbered(int width, int height) {
    Bitmap bitmap = Bitmap::filled(width, height, 0);
    // Counting starts one above opaque black, so no texel can be mistaken for the empty screen.
    for (std::uint32_t i = 0; i < bitmap.pixels.size(); ++i)
        bitmap.pixels[i] = 0xFF000001 + i;
    return bitmap;
}

struct Canvas : Scene {
    Canvas(int width, int height, double density = 1) : Scene(width, height, density, true) {}

    std::shared_ptr<Image> show(const Texture& texture, Point position = {}) {
        const auto image = group->addChild(std::make_shared<Image>(texture));
        image->setPosition(position);
        return image;
    }

    Bitmap frame() {
        host.runFrames();
        return host.screenshot();
    }

    Rows rows() { return rowsOf(frame()); }

    std::shared_ptr<Container> group = stage.addChild(std::make_shared<Container>());
};

/// "pose" is trimmed, hangs over its frame on the right, and is walled in by white neighbours.
TextureAtlas poseAtlas(double scale = 1) {
    // The negative frame offsets put the trimmed 3 x 2 texels at (2, 1) of a 4 x 3 frame, so they
    // reach column 5, one past its edge. The white border reveals any sampling outside them.
    return {bitmapOf({"wwwww", "wrgbw", "wr bw", "wwwww"}), R"(<TextureAtlas>
        <SubTexture name="pose" x="1" y="1" width="3" height="2" frameX="-2" frameY="-1" frameWidth="4" frameHeight="3">
            <Box x="12.9" y="-3" width="30" height="60" inFilter="64"/> <Other outFilter="4294967295"/>
        </SubTexture>
        <SubTexture name="wall" width="5" height="1" sliceX="1" sliceY="0" sliceWidth="3" sliceHeight="1"/>
    </TextureAtlas>)",
            scale};
}

TEST(TextureAtlasTest, ReadsFramesBoxesAndSlicesAndRefusesBadXml) {
    HeadlessHost host;
    const TextureAtlas atlas = poseAtlas(2);
    const AtlasPicture& pose = atlas.picture("pose");
    // Sizes come from the frame, not the trimmed area, and are divided by the scale: 4 / 2 and 3 /
    // 2.
    EXPECT_EQ(pose.texture.width(), 2);
    EXPECT_EQ(pose.texture.height(), 1.5);
    ASSERT_EQ(pose.boxes.size(), 2U);
    // The fraction of 12.9 is cut off, not rounded, and a filter that is left out reads as 0. The
    // element's name does not matter, as the second box shows.
    EXPECT_THAT(pose.boxes[0], testing::FieldsAre(12, -3, 30, 60, 64U, 0U));
    EXPECT_EQ(pose.boxes[1].outFilter, 0xFFFFFFFF);
    EXPECT_EQ(atlas.picture("wall").slice, (PixelRect{1, 0, 3, 1}));
    EXPECT_FALSE(pose.slice);

    // In turn: a name that the atlas lacks, an element left open, and a picture without a name.
    EXPECT_THROW(atlas.getTexture("nobody"), Error);
    EXPECT_THROW(TextureAtlas(numbered(2, 2), "<TextureAtlas>"), Error);
    EXPECT_THROW(TextureAtlas(numbered(2, 2), R"(<a><SubTexture x="1" width="2" height="2"/></a>)"), Error);
}

TEST(RenderingTest, ATrimmedPictureIsPlacedAndMirroredByItsFrame) {
    Canvas canvas(8, 4);
    const Texture pose = poseAtlas().getTexture("pose");
    const auto image = canvas.show(pose, {1, 0});
    // The picture stands at x = 1 and its texels start 2 further in, so red lands in column 3 and
    // row 1.
    EXPECT_EQ(canvas.rows(), (Rows{"........", "...rgb..", "...r.b..", "........"}));

    // Mirroring turns the whole frame about its origin: the texels at 2 to 5 across land at 5 - 5
    // to 5 - 2, which is columns 0 to 2.
    image->setPosition({5, 4});
    image->setScale(-1);
    EXPECT_EQ(canvas.rows(), (Rows{"........", "b.r.....", "bgr.....", "........"}));

    image->setPosition({});
    image->setScale(2);
    // The cut is measured in the frame, so it holds one blank column, red and green. Blue lies
    // beyond it, and doubling gives two blank pixels first.
    image->setTexture(pose.subTexture({1, 1, 3, 1}));
    EXPECT_EQ(canvas.rows(), (Rows{"..rrgg..", "..rrgg..", "........", "........"}));
}

TEST(RenderingTest, ClipsNestAndCutThroughTexels) {
    Canvas canvas(8, 4, 2);
    const auto inner = canvas.group->addChild(std::make_shared<Container>());
    // Showing the picture puts it into the group; adding it to the inner container then moves it
    // there, under both clips.
    const auto image = inner->addChild(canvas.show(Texture::fromBitmap(bitmapOf({"rgbw", "cmyw"})), {4, 0}));
    image->setScaleX(-1);
    // At two pixels to the unit the two clips share pixels 1 to 6 across and 1 to 2 down. Both
    // side edges fall in the middle of a texel, which is why white and red keep one pixel of their
    // two.
    canvas.group->setClipRect(Rectangle{0.5, 0, 9, 1.5});
    inner->setClipRect(Rectangle{0, 0.5, 3.5, 9});
    // This quad belongs to the stage, so neither clip touches it.
    addQuad(canvas.stage, {0, 0, 0.5, 0.5}, 0x0000FF);
    EXPECT_EQ(canvas.rows(), (Rows{"b.......", ".wbbggr.", ".wyymmc.", "........"}));
}

TEST(RenderingTest, AlphaMultipliesDownTheListAndTintMultipliesColours) {
    Canvas canvas(3, 1);
    canvas.stage.setColor(0x0000FF);
    canvas.group->setAlpha(0.5);
    canvas.show(Texture::fromBitmap(bitmapOf({"w"})))->setColor(0xFF0000);
    addQuad(*canvas.group, {1, 0, 1, 1}, 0xFF0000)->setAlpha(0.5);
    addQuad(*canvas.group, {2, 0, 1, 1})->setVisible(false);

    const Bitmap frame = canvas.frame();
    // White tinted red at half alpha gives 128 over the blue stage. The quad's own half makes a
    // quarter, 64, and the hidden one leaves pure blue. The tolerance allows for rounding.
    for (const auto& [x, red] : {std::pair{0, 128}, {1, 64}, {2, 0}}) {
        EXPECT_NEAR(redOf(frame.at(x, 0)), red, 2);
        EXPECT_EQ(greenOf(frame.at(x, 0)), 0);
        EXPECT_NEAR(blueOf(frame.at(x, 0)), 255 - red, 2);
    }
}

TEST(RenderingTest, SkewLeansQuadsAndPicturesAlike) {
    Canvas canvas(7, 3);
    const auto quad = addQuad(*canvas.group, {0, 0, 3, 3});
    // The skew of 45 degrees with a height stretched by the root of 2 moves each row exactly one
    // pixel left per pixel down. The extra half puts the slanted edge on a pixel boundary at the
    // rows' centres: 3.5 - 0.5 is column 3 in the first row.
    canvas.group->setPosition({3.5, 0});
    canvas.group->setSkewX(std::atan(1));
    canvas.group->setScaleY(std::sqrt(2));
    EXPECT_EQ(canvas.rows(), (Rows{"...www.", "..www..", ".www..."}));

    quad->removeFromParent();
    canvas.show(Texture::fromBitmap(bitmapOf({"rgb", "rgb", "cmy"})));
    EXPECT_EQ(canvas.rows(), (Rows{"...rgb.", "..rgb..", ".cmy..."}));
}

TEST(RenderingTest, AGradientRunsFromEdgeToEdge) {
    Canvas canvas(6, 1);
    addQuad(canvas.stage, {0, 0, 6, 1})->setGradient(0xFA0000, 0x00000A);
    // The first and last pixels have the pure end colours, so the five steps between six pixels
    // each take 50 off red and add 2 to blue.
    EXPECT_THAT(canvas.frame().pixels,
                testing::ElementsAre(0xFFFA0000, 0xFFC80002, 0xFF960004, 0xFF640006, 0xFF320008, 0xFF00000A));
}

TEST(RenderingTest, PicturesLaidEdgeToEdgeLeaveNoSeamAndShowNoNeighbour) {
    for (const double density : {1.0, 1.5, 2.0, 2.37}) {
        for (const double scale : {1.0, 1.27}) {
            Canvas canvas(60, 2, density);
            // Takes just the three coloured texels, including the one that hangs over the frame.
            // Their neighbours in the sheet are white, so a sample that strays shows up.
            const Texture tile = poseAtlas().getTexture("pose").subTexture({2, 1, 3, 1});
            for (int i = 0; i < 22; ++i)
                canvas.show(tile, {i * 3 * scale - 0.4, 0})->setScale(scale);
            // A gap would show as a dot, a neighbour as a w and a blend as a question mark.
            EXPECT_EQ(canvas.rows()[0].find_first_not_of("rgb"), std::string::npos) << density << ' ' << scale;
        }
    }
}

TEST(RenderingTest, AScrolledSceneMovesAsOneWithoutShimmer) {
    for (const double density : {1.0, 1.5, 2.0, 2.5, 3.0}) {
        Canvas canvas(48, 30, density);
        // Without this the pictures would round separately. At density 1 and a scroll of 0.501 the
        // large picture moves by one pixel, but the small one's edge goes from 19.3 to 18.799 and
        // still rounds to 19.
        canvas.group->setSnapsToPixels(true);
        canvas.show(Texture::fromBitmap(numbered(101, 77)));
        canvas.show(Texture::fromBitmap(numbered(7, 5)), {19.3, 6.6})->setScaleX(-1);
        const Bitmap first = canvas.frame();

        for (double scroll = 0.131; scroll < 6; scroll += 0.37) {
            canvas.group->setPosition({-scroll, -scroll});
            const int shift = static_cast<int>(std::lround(scroll * density));
            // The part of the first frame that is still on the screen after the shift; it must now
            // stand at the top left, texel for texel.
            const PixelRect shared{shift, shift, first.width - shift, first.height - shift};
            ASSERT_TRUE(canvas.frame().cropped({0, 0, shared.width, shared.height}) == first.cropped(shared))
                << "density " << density << ", scroll " << scroll;
        }
    }
}

TEST(RenderingTest, AFilterRecoloursOnlyWhatItHoldsWhetherPreparedOrNot) {
    for (const bool isPrepared : {false, true}) {
        Canvas canvas(6, 3);
        const Texture pose = poseAtlas().getTexture("pose");
        const auto inversion = std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::inversion());
        if (isPrepared)
            inversion->prepare(pose);
        const auto image = canvas.show(pose);
        addQuad(*canvas.group, {0, 0, 1, 1}, 0xFF0000);
        addQuad(canvas.stage, {1, 0, 1, 1}, 0xFF0000);

        canvas.group->setFilter(inversion);
        // Red, green and blue become cyan, magenta and yellow. The quad on the stage stays red,
        // and the hole in the picture stays black because a transparent texel is not turned into
        // white.
        EXPECT_EQ(canvas.rows(), (Rows{"cr....", "..cmy.", "..c.y."}));
        image->setFilter(inversion);
        // The picture's own filter and the group's both apply, and two inversions cancel out.
        EXPECT_EQ(canvas.rows(), (Rows{"cr....", "..rgb.", "..r.b."}));
    }
}

TEST(RenderingTest, APalettedSheetLooksLikeItsFullColoursWheneverItIsUploaded) {
    ASSERT_TRUE(readPng(asset("atlases/Theme.png")).isPaletted());
    // A file that is cut short must throw rather than give a partly filled picture.
    EXPECT_THROW(readPng(asset("atlases/Theme.png").substr(0, 2000)), Error);

    const SurfacePtr png(IMG_Load_RW(streamOf(asset("atlases/Theme.png")), SDL_TRUE));
    const auto plainAndInverted = [&png](const std::function<Texture()>& load) {
        Canvas canvas(png->w, png->h);
        const auto image = canvas.show(load());
        const Bitmap plain = canvas.frame();
        // Dropping the uploaded sheet forces the next frame to bring it back, and the picture must
        // not change.
        image->texture().sheet()->unload();
        EXPECT_TRUE(canvas.frame() == plain);
        image->setFilter(std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::inversion()));
        return std::pair(plain, canvas.frame());
    };
    // The reference is decoded by SDL_image into full colours, independently of the paletted path
    // that is compared with it.
    const auto expected = plainAndInverted([&png] { return Texture::fromBitmap(toBitmap(*png)); });
    for (const Upload when : {Upload::AtOnce, Upload::WhenFirstDrawn})
        EXPECT_TRUE(plainAndInverted([when] { return TextureAtlas::fromAsset("Theme", 1, when).texture(); }) ==
                    expected);
}

TEST(RenderingTest, TheFrameAfterALostDeviceIsTheSameEvenWhileStopped) {
    Canvas canvas(200, 100);
    // The scene mixes three sources of texels: an atlas from the assets, rendered text, and a
    // bitmap made in memory with a filter on it.
    canvas.show(TextureAtlas::fromAsset("Gear").getTexture("Gear_BG"), {-400, -300});
    canvas.show(TrueTypeFont(SANS_FONT, 17, 1).render("Lost"));
    const auto pose = canvas.show(poseAtlas().getTexture("pose"), {90, 50});
    pose->setFilter(std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::inversion()));
    const Bitmap before = canvas.frame();
    // Shows that the filtered picture really was drawn: its first texel, red, stands at (90 + 2,
    // 50 + 1) and is inverted to cyan.
    ASSERT_EQ(before.at(92, 51), INKS.at('c'));

    // No frame runs after this, so the screenshot alone has to restore what was lost.
    canvas.engine.stop();
    canvas.host.loseGraphicsDevice();
    EXPECT_TRUE(canvas.host.screenshot() == before);
}

TEST(RenderingTest, WhatIsCoveredOrOffTheScreenIsNotDrawn) {
    Canvas canvas(4, 2);
    addQuad(canvas.stage, {0, 0, 4, 2});
    canvas.stage.addChild(canvas.group);
    const auto cover = canvas.show(Texture::fromBitmap(numbered(9, 9)), {-2, -2});
    // The first two only touch the screen's edges, as 4 is its width and -9 + 9 is 0. The others
    // check that a huge or undefined position is dropped as well.
    for (const double x : {4.0, -9.0, 1e300, std::nan("")})
        canvas.show(cover->texture(), {x, 0});

    // An opaque cover leaves itself as the one command. At 0.9 the quad beneath shows through and
    // has to be drawn too.
    for (const auto& [alpha, numCommands] : {std::pair{1.0, 1U}, {0.9, 2U}}) {
        cover->setAlpha(alpha);
        Painter painter;
        painter.beginFrame({0, 0, 4, 2});
        painter.drawRoot(canvas.stage, 4, 2);
        EXPECT_EQ(painter.commands().size(), numCommands);
    }
}

TEST(RenderingTest, AFrameLikeTheLastAllocatesNothing) {
    Canvas canvas(48, 30, 1.5);
    canvas.show(Texture::fromBitmap(numbered(101, 77)), {-3, -3});
    addQuad(*canvas.group, {5, 5, 10, 4})->setSkewX(0.5);
    canvas.group->setFilter(std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::inversion()));
    // Far from due, so the scheduler has a waiting call to look after in each frame without
    // running it.
    const Handle call = canvas.engine.scheduler().delayCall(60, [] {});
    // Buffers may grow in this first run; the count starts after it.
    canvas.host.runFrames();

    const support::AllocationCounter allocations;
    canvas.host.runFrames(3);
    EXPECT_EQ(allocations.count(), 0U);
}

TEST(RenderingTest, TrueTypeTextIsAsWideAsMeasuredAndAPixelFontHasNoGreys) {
    Canvas canvas(200, 60, 2);
    const TrueTypeFont font("fonts/pixel.ttf", 16, 2, false);
    // The escaped bytes are the UTF-8 form of U+00EB, so a width taken byte by byte would not
    // match.
    const Texture text = font.render("Zo\xC3\xAB");
    EXPECT_EQ(text.width(), font.width("Zo\xC3\xAB"));
    EXPECT_EQ(font.render("").width(), 0);
    EXPECT_TRUE(font.hasGlyph(U'\u00EB'));
    EXPECT_FALSE(font.hasGlyph(U'\u4E2D'));

    canvas.show(text)->setColor(0xFFFF00);
    const Bitmap frame = canvas.frame();
    // A smoothed edge would add a darker yellow to the set. Equality also demands that yellow is
    // there, so an empty picture fails.
    EXPECT_EQ(std::set(frame.pixels.begin(), frame.pixels.end()), (std::set{INKS.at('.'), INKS.at('y')}));
}

} // namespace
} // namespace platform
