/*
 * Runs the SDL host against SDL's dummy, software and disk drivers, so that no screen or sound
 * card is needed. Tests push SDL events, let the host pump them and look at what comes out:
 * runtime signals, touches on the stage, pixels or recorded samples. The drivers are chosen
 * through environment variables, which have to be set before open() builds the host and, from its
 * screen size, the display engine. Time is real here, so what happens later is polled for or
 * measured.
 */
#include "platform/PlatformFixtures.h"
#include "platform/display/InputEvents.h"
#include "platform/runtime/Sound.h"
#include "platform/sdl/Launch.h"

#include <SDL.h>

#include <ctime>
#include <fstream>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Sets environment variables, and puts the old ones back when it goes.
class Environment {
public:
    ~Environment() {
        for (const auto& [name, value] : _saved)
            assign(name, value ? value->c_str() : nullptr);
    }

    /// Null removes the variable.
    void set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        // try_emplace keeps the first entry, so a variable set twice in a test still gets back the
        // value from before the test. The old text is copied before assign(), which may invalidate
        // the pointer from getenv().
        _saved.try_emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
        assign(name, value);
    }

private:
    static void assign(const std::string& name, const char* value) {
        value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
    }

    // An entry without a value stands for a variable that was not set, and is removed again at the
    // end.
    std::map<std::string, std::optional<std::string>> _saved;
};

/// The real host on SDL's windowless drivers, under a stage of 640 x 360.
struct SdlHostTest : testing::Test {
    // The host is not opened here, so a test can still replace a driver before it calls open().
    SdlHostTest() {
        environment.set("SDL_VIDEODRIVER", "dummy");
        environment.set("SDL_AUDIODRIVER", "dummy");
        environment.set("SDL_RENDER_DRIVER", "software");
        environment.set("XDG_DATA_HOME", scratch.path.c_str());
    }

    void open() {
        host.emplace(ApplicationInfo{"Tests", "Host"});
        engine.emplace(host->device().screenWidth, host->device().screenHeight);
        engine->stage().setStageSize(640, 360);
        engine->start();
        host->pumpEvents();
    }

    // SDL copies the event into its queue, so the address of a parameter is enough.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void pushWindowEvent(Uint8 kind) { push({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }

    void resize(int width, int height) {
        // The new size reaches the host as a window event, so it counts only after the pump.
        SDL_SetWindowSize(SDL_RenderGetWindow(host->renderer().device()), width, height);
        host->pumpEvents();
    }

    Color pixelAt(int x, int y) {
        std::uint32_t pixel = 0;
        const SDL_Rect area{x, y, 1, 1};
        SDL_RenderReadPixels(host->renderer().device(), &area, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
        // The mask drops the alpha byte, so that FF123456 compares equal to the colour 123456.
        return pixel & WHITE;
    }

    /// Pumps events until the condition holds, for at most a few seconds.
    bool eventually(const std::function<bool()>& condition) {
        for (int i = 0; i < 1000 && !condition(); ++i) {
            std::this_thread::sleep_for(5ms);
            host->pumpEvents();
        }
        return condition();
    }

    // Members go in reverse order: the engine before the host whose screen it draws on, then the
    // environment, and the scratch folder last.
    ScratchFolder scratch;
    Environment environment;
    ConsoleLines console;
    std::optional<SdlHost> host;
    std::optional<DisplayEngine> engine;
};

TEST_F(SdlHostTest, AResizedWindowHasBarsThatFingersAndTheMouseAllowFor) {
    open();
    engine->stage().setColor(0x123456);
    std::vector<std::pair<TouchPhase, Point>> touches;
    const Handle listener =
        engine->stage().addEventListener<TouchEvent>(TouchEvent::TOUCH, [&](const TouchEvent& event) {
            touches.emplace_back(event.touch.phase, event.touch.position);
        });
    // At 360 high the stage keeps its scale of 1, which leaves (1024 - 640) / 2 = 192 columns for
    // each bar. The stage covers columns 192 to 831.
    resize(1024, 360);
    runtime().frameDue.emit();
    EXPECT_THAT((std::array{pixelAt(191, 0), pixelAt(192, 0), pixelAt(831, 359), pixelAt(832, 359)}),
                ElementsAre(BLACK, 0x123456, 0x123456, BLACK));

    // Finger positions are fractions of the window: 0.25 * 1024 - 192 = 64 and 0.5 * 360 = 180.
    // Finger 6 lands at 102.4, within the left bar, and starts no touch. Nor do a motion without a
    // button and the right button. The left button begins at 512 - 192 = 320, and its drag is
    // followed into the bar, to 128 - 192 = -64.
    push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 5, .x = 0.25F, .y = 0.5F}});
    push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 6, .x = 0.1F, .y = 0.5F}});
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 300, .y = 0}});
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 300}});
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 512, .y = 90}});
    push({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 128, .y = 90}});
    push({.tfinger = {.type = SDL_FINGERUP, .fingerId = 5, .x = 0.5F, .y = 0.5F}});
    host->pumpEvents();
    EXPECT_EQ(touches, (decltype(touches){{TouchPhase::Began, {64, 180}},
                                          {TouchPhase::Began, {320, 90}},
                                          {TouchPhase::Moved, {-64, 90}},
                                          {TouchPhase::Ended, {320, 180}}}));
}

TEST_F(SdlHostTest, KeysTheWheelAndTiltArriveInTheRuntimesTerms) {
    open();
    std::vector<double> seen;
    const Handle listeners[] = {
        runtime().keyInput.connect(
            [&](const KeyInput& key) { seen.push_back(key.withControl ? -key.keyCode : key.keyCode); }),
        runtime().wheelInput.connect([&](const WheelInput& wheel) { seen.push_back(wheel.notches.y); }),
        runtime().accelerometerUpdated.connect([&](const Acceleration& tilt) { seen.push_back(tilt.x); }),
    };
    // Control shows as a minus sign in the list. The F5 press leaves no entry, while the release
    // of the left arrow arrives as 37. The wheel changes its sign, from -2 to 2, and tilt is
    // measured in units of gravity, so half of it gives 0.5.
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F5}}});
    push({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_LEFT}}});
    push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}});
    push({.sensor = {.type = SDL_SENSORUPDATE, .data = {SDL_STANDARD_GRAVITY / 2}}});
    host->pumpEvents();
    EXPECT_THAT(seen, ElementsAre(-'V', 37, 2, testing::DoubleNear(0.5, 1e-6)));
}

TEST_F(SdlHostTest, WithoutFocusNoFrameRunsButTheWindowIsRepainted) {
    open();
    const Handle listener = engine->stage().addEventListener(EnterFrameEvent::ENTER_FRAME, [] { FAIL(); });
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // run() blocks this thread, so the quit event has to come from another one. SDL allows events
    // to be pushed from any thread.
    std::jthread closer([] {
        std::this_thread::sleep_for(100ms);
        push({.type = SDL_QUIT});
    });
    host->run();

    engine->stage().setColor(0x123456);
    // No frame has run since the colour changed, so the new colour can only come from a repaint on
    // this event.
    pushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    host->pumpEvents();
    EXPECT_EQ(pixelAt(5, 5), 0x123456U);
    push({.type = SDL_RENDER_DEVICE_RESET});
    host->pumpEvents();
    EXPECT_EQ(pixelAt(5, 5), 0x123456U);

    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    host->pumpEvents();
    EXPECT_TRUE(runtime().isActive());
}

TEST_F(SdlHostTest, TheFrameRateIsKeptBySleeping) {
    open();
    // Without the engine no stage is drawn, so the processor time measured below is mostly that of
    // the host's own waiting.
    engine.reset();
    runtime().setFrameRate(25);
    int frames = 0;
    const Handle listener = runtime().frameDue.connect([&] {
        if (++frames == 10)
            push({.type = SDL_QUIT});
    });
    const std::int64_t start = host->milliseconds();
    const std::clock_t cpuStart = std::clock();
    host->run();
    // Ten frames at 25 a second take 10 * 40 = 400 ms, and one is allowed for rounding to whole
    // milliseconds.
    EXPECT_GE(host->milliseconds() - start, 399);
    // std::clock() counts processor time, not elapsed time. Waiting in a busy loop would use about
    // 0.4 seconds of it, four times the limit.
    EXPECT_LT(std::clock() - cpuStart, CLOCKS_PER_SEC / 10);
}

// Left to choose, SDL also tries drivers whose libraries complain on their own of what they miss.
TEST_F(SdlHostTest, NoDisplayIsAFailureThatSaysSoInOnePlainLine) {
    for (const char* driver : {"x11", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(driver ? driver : "any driver");
        // Null removes the fixture's "dummy" driver, with which a display would be found after
        // all.
        environment.set("SDL_VIDEODRIVER", driver);
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
            environment.set(variable, nullptr);
        testing::internal::CaptureStderr();
        EXPECT_EQ(launch<int>({"Tests", "Host"}), EXIT_FAILURE);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Host needs a display, and none was found.\n");
    }
}

TEST_F(SdlHostTest, AnAddressReachesTheLauncherUntouchedAndItsFailuresAreReported) {
    // The folder is still empty, so the first attempt finds no launcher and is reported at once.
    environment.set("PATH", scratch.path.c_str());
    open();
    // A shell would expand or split this text, so it arrives whole only if it is passed as a
    // single argument.
    const std::string address = "https://example.org/?a=$(exit) 'b';c";
    runtime().openWebPage(address);
    EXPECT_THAT(console, ElementsAre(HasSubstr("Cannot open")));

    const auto launcher = scratch.path / "xdg-open";
    // The script logs its first argument beside itself and then fails. The log is complete before
    // the exit status can be reported, so it may be read once the second line is there.
    std::ofstream(launcher) << "#!/bin/sh\nprintf %s \"$1\" > \"$0.log\"\nexit 3\n";
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    runtime().openWebPage(address);
    ASSERT_TRUE(eventually([&] { return console.size() == 2; }));
    std::string received;
    std::getline(std::ifstream(scratch.path / "xdg-open.log"), received);
    EXPECT_EQ(received, address);
}

TEST_F(SdlHostTest, SoundsStartMidwayPauseAndStopEvenWithoutASoundDevice) {
    environment.set("SDL_AUDIODRIVER", "no such driver");
    open();
    EXPECT_THAT(console, ElementsAre(HasSubstr("no sound device")));

    for (const Sound& sound : {Sound("sounds/SOUND_RUMBLE.ogg"), Sound("sounds/SOUND_BGM1.ogg", SoundKind::Music)}) {
        SCOPED_TRACE(sound.assetPath());
        // A start past the end plays nothing, which shows as position 0.
        EXPECT_EQ(sound.play(sound.length() + 1).position(), 0);
        const SoundChannel channel = sound.play(1000);
        runtime().setActive(false);
        const double pausedAt = channel.position();
        EXPECT_GE(pausedAt, 1000);
        std::this_thread::sleep_for(80ms);
        EXPECT_EQ(channel.position(), pausedAt);

        runtime().setActive(true);
        EXPECT_TRUE(eventually([&] { return channel.position() > pausedAt; }));
        channel.stop();
        const SoundChannel successor = sound.play(1000);
        // The channel has already stopped. Stopping it again must not reach the sound that was
        // started after it.
        channel.stop();
        EXPECT_EQ(channel.position(), 0);
        EXPECT_GE(successor.position(), 1000);
    }
}

/// Listens to the mix through SDL's disk driver.
struct MixTest : SdlHostTest {
    // Plays the sound the given number of times at once and returns the samples of the mix that
    // are not zero. Each call opens a host of its own and closes it again, so a test can record
    // twice.
    std::vector<float> record(const char* path, int numAtOnce, int loops) {
        const auto file = scratch.path / "mix.raw";
        environment.set("SDL_AUDIODRIVER", "disk");
        environment.set("SDL_DISKAUDIOFILE", file.c_str());
        environment.set("SDL_DISKAUDIODELAY", "1");
        open();
        const Sound sound(path);
        // Playback is held until all the channels exist, so that they sound together and none ends
        // before the last is added.
        runtime().setActive(false);
        std::vector<SoundChannel> channels;
        // Starting at 1 ms gives a position above 0 even while paused, which tells a waiting
        // channel from an ended one.
        for (int i = 0; i < numAtOnce; ++i)
            channels.push_back(sound.play(1, loops));
        const auto isPlaying = [](const SoundChannel& channel) { return channel.position() > 0; };
        EXPECT_TRUE(std::ranges::all_of(channels, isPlaying));
        runtime().setActive(true);
        EXPECT_TRUE(eventually([&] { return std::ranges::none_of(channels, isPlaying); }));
        engine.reset();
        // Closing the host ends the recording, so the file is read only after this.
        host.reset();

        std::vector<float> samples(std::filesystem::file_size(file) / sizeof(float));
        std::ifstream(file, std::ios::binary)
            .read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * sizeof(float));
        // Silence before and after the sound varies with timing. Without the zeros the count
        // depends on the sound alone.
        std::erase(samples, 0.0F);
        return samples;
    }
};

TEST_F(MixTest, LoopsCountThePlaysInAll) {
    const std::size_t once = record("sounds/SOUND_BEING_DAMAGED.ogg", 1, 0).size();
    EXPECT_GT(once, 1000U);
    EXPECT_EQ(record("sounds/SOUND_BEING_DAMAGED.ogg", 1, 3).size(), 3 * once);
}

TEST_F(MixTest, ACrowdOfEffectsIsNeitherDroppedNorClipped) {
    // Given a temporary vector, minmax returns copies of the two values, so they outlive it.
    const auto [lowest, highest] = std::ranges::minmax(record("sounds/SOUND_DIE.ogg", 40, 0));
    // Samples swing both ways, so the peak is the larger of the two distances from zero. Forty
    // equal sounds have to reach the ceiling and not pass it.
    EXPECT_NEAR(std::max(-lowest, highest), Limiter::CEILING, 1e-4);
}

} // namespace
} // namespace platform
