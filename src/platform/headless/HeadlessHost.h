#pragma once

#include "platform/headless/MemoryStorage.h"
#include "platform/headless/RecordingAdService.h"
#include "platform/headless/RecordingMixer.h"
#include "platform/headless/RecordingTextEntry.h"
#include "platform/runtime/Bitmap.h"
#include "platform/runtime/Runtime.h"

#include <memory>
#include <vector>

namespace platform {

class SdlCanvas;

struct HeadlessOptions {
    DeviceFacts device;
    std::uint64_t seed = 1;
    /// With the real software renderer. Otherwise no picture is even decoded, which is far faster.
    bool draws = false;
    /// Also through the real mixer, which decodes the sounds and plays them on real time.
    bool sounds = false;
    /// Shared with another host, it stands for a restart. By default an empty `MemoryStorage`.
    std::shared_ptr<IStorage> storage;
};

/// A device without a window, for tests and tools: its clock is turned by hand, its input is pushed, and what it would
/// play, open or advertise is written down. Making one makes `runtime()`.
class HeadlessHost final : public IHost {
public:
    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost() override;

    /// Turns the clock without a frame.
    void advanceClock(double milliseconds);
    /// Turns the clock by one period of the runtime's frame rate and runs a frame, so many times.
    void runFrames(int count = 1);
    /// Runs frames until that much time has passed.
    void runFor(double seconds);

    /// Positions are in stage units while there is a display engine, else in pixels.
    void fingerDown(Point position, int id = 0);
    void fingerMove(Point position, int id = 0);
    void fingerUp(Point position, int id = 0);
    /// Down, a frame, up, a frame.
    void tap(Point position, int id = 0);
    void turnWheel(Point position, Point notches);
    void keyDown(int keyCode, bool withControl = false);
    void keyUp(int keyCode);
    /// Arrives only while text entry is begun.
    void type(std::string_view text);
    void tilt(double accelerationX);
    /// To the background and back.
    void setActive(bool isActive);
    void loseGraphicsDevice();

    /// The last frame drawn. These two throw on a host that does not draw.
    Bitmap screenshot() const;
    void saveScreenshot(const std::string& path) const;

    const std::vector<std::string>& openedPages() const { return _openedPages; }
    void setHasBrowser(bool hasBrowser) { _hasBrowser = hasBrowser; }

    std::int64_t milliseconds() const override;
    DeviceFacts device() const override { return _device; }
    bool openWebPage(const std::string& address) override;
    IRenderer& renderer() override;
    ITypesetter& typesetter() override { return *_typesetter; }
    RecordingMixer& mixer() override { return _mixer; }
    IStorage& storage() override { return *_storage; }
    RecordingTextEntry& textEntry() override { return _textEntry; }
    RecordingAdService& adService() override { return _adService; }

private:
    void pushFinger(FingerAction action, Point position, int id);
    SdlCanvas& canvas() const;

    DeviceFacts _device;
    double _clock = 0;
    std::unique_ptr<SdlCanvas> _canvas;
    std::unique_ptr<IRenderer> _blindRenderer;
    std::unique_ptr<ITypesetter> _typesetter;
    std::shared_ptr<IStorage> _storage;
    RecordingMixer _mixer;
    RecordingTextEntry _textEntry;
    RecordingAdService _adService;
    std::vector<std::string> _openedPages;
    bool _hasBrowser = true;
    Runtime _runtime;
};

} // namespace platform
