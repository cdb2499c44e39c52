/*
 * Checks two registries that work by name: one cuts pictures and their collider rectangles out of
 * an atlas described in XML, the other plays sounds freely or on named tracks. Each fixture
 * declares its HeadlessHost before the object under test, so the host is built first and destroyed
 * last. The atlas takes pictures only between init and dispose, while the sounds are registered in
 * the fixture's constructor and judged by the host's mixer and clock.
 */
#include "engine/assets/GameTextureAtlas.h"
#include "engine/assets/sound/SSoundManager.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/runtime/Bitmap.h"

#include <gtest/gtest.h>

namespace engine {

namespace {

using platform::Error;

struct GameTextureAtlasTest : testing::Test {
    void addCharacters() {
        manager.addTextureAtlas("Character", platform::Bitmap::filled(64, 64, 0), R"(
            <TextureAtlas>
                <SubTexture name="Sin_Idle" x="0" y="0" width="40" height="60">
                    <Box x="12.9" y="-3" width="30" height="60" inFilter="64"/>
                    <AnyName x="40" y="20" width="20" height="10" outFilter="192"/>
                </SubTexture>
            </TextureAtlas>)");
    }

    platform::HeadlessHost host;
    GameTextureAtlas manager;
};

TEST_F(GameTextureAtlasTest, ARecordHoldsThePictureAndItsRectanglesInOrder) {
    manager.init();
    addCharacters();
    const IRectData& record = manager.getTexture("Character", "Sin_Idle");
    EXPECT_EQ(record.texture().width(), 40);

    std::vector<std::vector<double>> boxes;
    for (const ColliderRectData& box : record.colliders())
        boxes.push_back({box.x, box.y, box.width, box.height, double(box.inFilter), double(box.outFilter)});
    // The x of 12.9 arrives as 12, a filter left out of the XML as 0, and the element called
    // AnyName counts just like Box.
    EXPECT_EQ(boxes, (std::vector<std::vector<double>>{{12, -3, 30, 60, 64, 0}, {40, 20, 20, 10, 0, 192}}));
    EXPECT_THROW(manager.getTexture("Gear", "Sin_Idle"), Error);
}

TEST_F(GameTextureAtlasTest, NothingOutlastsAMatch) {
    manager.init();
    addCharacters();
    manager.dispose();
    EXPECT_THROW(manager.getTexture("Character", "Sin_Idle"), Error);
    EXPECT_THROW(addCharacters(), Error);

    manager.init();
    addCharacters();
    // A second init without a dispose in between empties the atlas too.
    manager.init();
    EXPECT_THROW(manager.getTexture("Character", "Sin_Idle"), Error);
}

struct SoundManagerTest : testing::Test {
    SoundManagerTest() {
        for (const std::string name : {"hit", "fight", "victory"})
            sounds.addSound(name, platform::Sound("sounds/" + name + ".ogg"));
    }

    platform::HeadlessHost host;
    SSoundManager sounds;
};

TEST_F(SoundManagerTest, ATrackPlaysOneSoundAtATimeWhileEffectsOverlap) {
    const platform::SoundChannel effects[] = {sounds.playSound("hit"), sounds.playSound("hit")};
    sounds.playSoundOnTrack("music", "fight", 0, 9999);
    EXPECT_EQ(host.mixer().playbacks().back().times, 9999);
    sounds.playSoundOnTrack("music", "victory");
    // Time has to pass here, or the positions of the effects would still be 0 at the end.
    host.advanceClock(100);
    EXPECT_FALSE(host.mixer().isPlaying("fight"));
    EXPECT_TRUE(sounds.getTrack("music").isPlaying());

    sounds.stopAllTrack();
    EXPECT_FALSE(sounds.getTrack("music").isPlaying());
    // Sounds started by playSound belong to no track, so stopping all the tracks leaves them
    // running.
    for (const platform::SoundChannel& effect : effects)
        EXPECT_GT(effect.position(), 0);
}

TEST_F(SoundManagerTest, AnUnknownNameIsRefusedAndLeavesTheTrackPlaying) {
    sounds.playSoundOnTrack("music", "fight");
    sounds.removeSound("victory");
    // The name is looked up before the track is touched, so "fight" plays on after the refusal.
    EXPECT_THROW(sounds.playSoundOnTrack("music", "victory"), Error);
    EXPECT_THROW(sounds.playSound("victory"), Error);

    sounds.stopTrack("unused");
    // With false, the registry forgets its sounds, but what is already playing goes on.
    sounds.dispose(false);
    EXPECT_TRUE(host.mixer().isPlaying("fight"));
    EXPECT_EQ(sounds.getSound("fight"), nullptr);
}

} // namespace

} // namespace engine
