#include "platform/sdl/SdlWindow.h"

#include "platform/runtime/Assets.h"
#include "platform/sdl/SdlSupport.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view ICON = "pictures/icon.png";
constexpr float FALLBACK_DPI = 160;
/// The window can shrink to this part of its first size.
constexpr int SMALLEST_FRACTION = 4;

/// Without a GPU, Linux still offers OpenGL by emulation, at twice the time and memory of SDL's own software renderer.
bool hasGpu() {
    const auto exists = [](const char* path) { return access(path, F_OK) == 0; };
    return !isLinux() || exists("/dev/dri") || exists("/dev/nvidiactl") || exists("/dev/dxg");
}

/// Left without a display, SDL falls back on drivers that show nothing. They count only when they were asked for.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") || SDL_GetHint("SDL_VIDEODRIVER");
}

/// Sends what is written to the standard error meanwhile to nowhere. SDL tries one video driver after another, and the
/// libraries of some write a complaint of their own when theirs cannot start.
class StandardErrorHeldBack {
public:
    StandardErrorHeldBack() : _saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (_saved >= 0 && nowhere >= 0)
            dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            close(nowhere);
    }
    ~StandardErrorHeldBack() {
        if (_saved < 0)
            return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
    StandardErrorHeldBack(const StandardErrorHeldBack&) = delete;
    StandardErrorHeldBack& operator=(const StandardErrorHeldBack&) = delete;

private:
    int _saved = -1;
};

bool startVideo() {
    const StandardErrorHeldBack quiet;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool hasTouchScreen() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT)
            return true;
    return false;
}

DeviceFacts realScreen() {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return {};
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0)
        dpi = FALLBACK_DPI;
    return {mode.w, mode.h, dpi};
}

Point landscapeOf(const DeviceFacts& facts) {
    const auto [shortSide, longSide] = std::minmax(facts.screenWidth, facts.screenHeight);
    return {double(longSide), double(shortSide)};
}

SDL_Window* openWindow(const std::string& title, Point size, bool isFullScreen) {
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    const Uint32 flags =
        SDL_WINDOW_ALLOW_HIGHDPI | (isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    SDL_Window* window =
        checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags),
                "window");
    SDL_SetWindowMinimumSize(window, width / SMALLEST_FRACTION, height / SMALLEST_FRACTION);
    if (hasAsset(ICON))
        SDL_SetWindowIcon(window, SurfacePtr(IMG_Load_RW(streamOf(asset(ICON)), SDL_TRUE)).get());
    return window;
}

} // namespace

SdlWindow::Video::Video(const std::string& title) {
    // The mouse and the fingers are each read as themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (!hasGpu()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    const bool isStarted = startVideo();
    if (!isStarted || !hasDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Unavailable(title + " needs a display, and none was found.");
    }
    SDL_StopTextInput();
}

SdlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::SdlWindow(const std::string& title)
    : _video(title), _isTouchDevice(hasTouchScreen()), _facts(_isTouchDevice ? realScreen() : DeviceFacts{}),
      _landscape(landscapeOf(_facts)), _window(openWindow(title, _landscape, _isTouchDevice), SDL_DestroyWindow),
      _renderer([this] { return SDL_CreateRenderer(handle(), -1, 0); }, int(_landscape.x), int(_landscape.y)) {}

Point SdlWindow::fromFractions(Point fractions) const {
    const PixelRect output = _renderer.output();
    const PixelRect screen = _renderer.viewport();
    return {(fractions.x * output.width - screen.x) * _landscape.x / std::max(screen.width, 1),
            (fractions.y * output.height - screen.y) * _landscape.y / std::max(screen.height, 1)};
}

Point SdlWindow::fromWindow(int x, int y) const {
    return fromFractions({x / size().x, y / size().y});
}

void SdlWindow::begin(const Rectangle& field) {
    // The window's units and the device's pixels differ by a scale and, behind bars, an offset.
    const Point origin = fromWindow(0, 0);
    const double scale = size().x / (fromFractions({1, 1}).x - origin.x);
    const Point corner = (Point{field.x, field.y} - origin) * scale;
    SDL_Rect area{int(corner.x), int(corner.y), int(field.width * scale), int(field.height * scale)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void SdlWindow::end() {
    SDL_StopTextInput();
}

std::string SdlWindow::clipboardText() {
    return takeText(SDL_GetClipboardText());
}

Point SdlWindow::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle(), &width, &height);
    return {double(std::max(width, 1)), double(std::max(height, 1))};
}

} // namespace platform
