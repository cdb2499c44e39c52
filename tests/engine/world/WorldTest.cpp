/*
 * Checks how a world fits its stage to the device, shows a splash until its desk exists and rests
 * in the background, and how settings are read, defaulted and stored. World and setting are each
 * limited to one live instance reached through static accessors, so the tests keep them in scopes
 * that end before the next is made. The host is created before them and outlives them. Console
 * lines are captured where the wording or number of messages is part of the behaviour.
 */
#include "engine/Fixtures.h"
#include "engine/desk/SBaseDesk.h"
#include "engine/world/SBaseWorld.h"
#include "engine/world/setting/LSOSetting.h"
#include "platform/PlatformFixtures.h"
#include "platform/runtime/FolderStorage.h"

#include <fstream>

namespace engine {
namespace {

using platform::ConsoleLines;
using platform::DeviceFacts;
using platform::HeadlessHost;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(SBaseWorld, DividesTheStageByTheScreensDensity) {
    // A device is given as width, height and dpi. The phone cases fit dpi / 160 rounded to the
    // nearest half, but at least 1: 200 gives 1.25 and so 1.5, 180 gives 1.125 and so 1. Both
    // tablets get 1.5 whatever their dpi. The stage width is the longer side divided by the
    // density, even for a phone held upright.
    const struct {
        const char* what;
        DeviceFacts device;
        double density;
        double stageWidth;
    } cases[] = {
        {"a dense phone", {960, 640, 320}, 2, 480},
        {"a phone held upright", {480, 800, 240}, 1.5, 800 / 1.5},
        {"a half rounds up", {800, 480, 200}, 1.5, 800 / 1.5},
        {"less rounds down", {800, 480, 180}, 1, 800},
        {"a coarse screen is not shrunk", {320, 240, 100}, 1, 320},
        {"nor is one that reports no dpi", {800, 480, 0}, 1, 800},
        {"a coarse tablet", {1024, 768, 132}, 1.5, 1024 / 1.5},
        {"a dense tablet", {2048, 1536, 326}, 1.5, 2048 / 1.5},
    };
    const ConsoleLines console;
    for (const auto& [what, device, density, stageWidth] : cases) {
        // A new host and world for each case: both end with the loop body, which frees the place
        // of the single world.
        const HeadlessHost host({.device = device});
        SBaseWorld world;
        world.buildWorld<SBaseDesk>();
        EXPECT_EQ(SBaseWorld::SCREEN_DENSITY(), density) << what;
        EXPECT_DOUBLE_EQ(SBaseWorld::CURRENT_WORLD()->stage().stageWidth(), stageWidth) << what;
    }
}

TEST(SBaseWorld, ShowsTheSplashUntilTheDeskExistsAndIsBuiltOnce) {
    HeadlessHost host({.device = {960, 540, 240}});
    const ConsoleLines console;
    SBaseWorld world(pictureOfSize(400, 300));
    world.buildWorld<SBaseDesk>();
    const platform::DisplayEngine* display = SBaseWorld::CURRENT_WORLD();

    ASSERT_EQ(display->overlay().numChildren(), 1);
    // The splash is laid out in the screen's 960 by 540 pixels, not in stage units. The 400 by 300
    // picture is scaled by 0.9 to half the screen's height and centred: (960 - 360) / 2 = 300 and
    // (540 - 270) / 2 = 135.
    EXPECT_EQ(display->overlay().children()[0]->bounds(), (platform::Rectangle{300, 135, 360, 270}));
    EXPECT_EQ(SBaseDesk::CURRENT_DESK(), nullptr);

    host.runFrames(2);
    EXPECT_EQ(display->overlay().numChildren(), 0);
    EXPECT_EQ(SBaseDesk::CURRENT_DESK(), display->root().get());

    // The second world is refused with a console line instead of an exception, and the first stays
    // current.
    SBaseWorld().buildWorld<SBaseDesk>();
    EXPECT_EQ(SBaseWorld::CURRENT_WORLD(), display);
    EXPECT_THAT(console, ElementsAre("[Brick] Initualizing world properties...",
                                     StartsWith("[Brick] Build a new world. With screen desity:  1.5 "),
                                     "[Brick] Writing to the world...", "[Alert] Cannot build more than 1 world."));
}

TEST(SBaseWorld, RunsNoFrameInTheBackground) {
    HeadlessHost host;
    const ConsoleLines console;
    SBaseWorld world;
    world.buildWorld<SBaseDesk>();
    // Lets the start-up frames pass, so that the desk exists before counting begins.
    host.runFrames(2);
    int frames = 0;
    const auto counter = SBaseWorld::CURRENT_WORLD()->stage().addEventListener(platform::EnterFrameEvent::ENTER_FRAME,
                                                                               [&] { ++frames; });

    // Going to the background twice shows that the first return leaves the pausing intact.
    for (const bool isActive : {false, true, false, true}) {
        frames = 0;
        host.setActive(isActive);
        host.runFrames(3);
        EXPECT_EQ(frames, isActive ? 3 : 0);
    }
}

TEST(LSOSetting, IsTheOnlyStoreAndKnowsNoNameWithoutADefault) {
    const HeadlessHost host;
    EXPECT_THROW(BaseSetting::CURRENT_SETTING(), platform::Error);

    LSOSetting setting("Test");
    EXPECT_THROW(LSOSetting("Other"), platform::Error);
    EXPECT_EQ(&BaseSetting::CURRENT_SETTING(), &setting);

    EXPECT_THROW(setting.getData("rate"), platform::Error);
    // An empty value as default counts as no default, so reading still throws.
    setting.setDefaultData("rate", {});
    EXPECT_THROW(setting.getData("rate"), platform::Error);
}

TEST(LSOSetting, ReadsWhatIsFalseAsTheDefault) {
    const HeadlessHost host;
    LSOSetting setting("Test");
    setting.setDefaultData("rate", 40.0);

    // Empty, 0, "" and false all read as the default, so none of them can override a default such
    // as 40.
    for (const SettingValue& stored : {SettingValue(), SettingValue(0.0), SettingValue(""), SettingValue(false)}) {
        setting.setData("rate", stored);
        EXPECT_EQ(setting.getData("rate"), SettingValue(40.0));
    }
    setting.setData("rate", 25.0);
    EXPECT_EQ(setting.getNumber("rate"), 25);
}

TEST(LSOSetting, AValueOfTheWrongTypeCostsItsKeyAloneAndOneLine) {
    const platform::ScratchFolder scratch;
    const HeadlessHost host({.storage = std::make_shared<platform::FolderStorage>(scratch.path)});
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // setting is created and reads it.
    std::ofstream(scratch.path / "Test.json")
        << R"({"name": "Ada", "rate": "fast", "layout": [1], "title": 12, "sound": true, "extra": {"a": 1}})";
    const ConsoleLines console;
    LSOSetting setting("Test");
    const struct {
        const char* name;
        SettingValue byDefault, reads;
    } keys[] = {
        {"name", "nobody", "Ada"}, {"rate", 40.0, 40.0},   {"layout", 2.0, 2.0},
        {"title", "none", "none"}, {"sound", false, true},
    };
    for (const auto& [name, byDefault, reads] : keys) {
        // The default decides which type is expected: "rate" holds text where a number is due and
        // falls back to 40, while "name" and "sound" match and keep their stored values.
        setting.setDefaultData(name, byDefault);
        EXPECT_EQ(setting.getData(name), reads) << name;
    }
    // This second read of a bad key must not add a line, as the list below allows one for each of
    // the three.
    EXPECT_EQ(setting.getNumber("rate"), 40);
    EXPECT_THAT(console, ElementsAre(HasSubstr("\"rate\""), HasSubstr("\"layout\""), HasSubstr("\"title\"")));

    setting.setData("rate", 25.0);
    setting.apply();
    const std::string written = platform::contentOf(scratch.path / "Test.json");
    EXPECT_THAT(written, HasSubstr(R"("extra": {)")) << "a key that nobody knows is kept";
    EXPECT_THAT(written, HasSubstr(R"("rate": 25.0)"));
}

TEST(LSOSetting, ReachesTheDeviceOnlyWhenApplied) {
    const HeadlessHost host;
    // The inner block destroys the first store before the second is made, since two cannot
    // coexist. The host lives on between them and keeps what was stored, like a device across a
    // restart.
    const auto nameAfterRestart = [](const std::function<void(ISetting&)>& use) {
        {
            LSOSetting before("Test");
            use(before);
        }
        LSOSetting after("Test");
        after.setDefaultData("name", "nobody");
        return after.getText("name");
    };

    // Has to come before the case that applies, after which the device would hold "Ada" anyway.
    EXPECT_EQ(nameAfterRestart([](ISetting& setting) { setting.setData("name", "Ada"); }), "nobody");
    EXPECT_EQ(nameAfterRestart([](ISetting& setting) {
                  setting.setData("name", "Ada");
                  setting.apply();
              }),
              "Ada");
    // "Ada" is still stored from the case before, so reading the default shows that clear()
    // reaches the device without apply().
    EXPECT_EQ(nameAfterRestart([](ISetting& setting) { setting.clear(); }), "nobody");
}

} // namespace
} // namespace engine
