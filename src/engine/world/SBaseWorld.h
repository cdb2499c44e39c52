#pragma once

#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"

namespace engine {

/// The base of an application: it shows a splash picture, builds the one display engine at the screen's density, and
/// lets it run only while the application is in the foreground.
class SBaseWorld {
public:
    /// A blank texture is no splash.
    explicit SBaseWorld(const platform::Texture& splash = {});
    virtual ~SBaseWorld();
    SBaseWorld(const SBaseWorld&) = delete;
    SBaseWorld& operator=(const SBaseWorld&) = delete;

    /// Null until a world is built.
    static platform::DisplayEngine* CURRENT_WORLD() { return _currentWorld; }
    /// Device pixels per stage unit: 1 or more, in steps of a half.
    static double SCREEN_DENSITY() { return _screenDensity; }

    /// The desk is made on the first frame, behind the splash; `afterBuildWorld` follows.
    template <typename Desk>
    void buildWorld(bool isMultiResolution = true, int antiAliasing = 0) {
        buildWorld([] { return std::make_shared<Desk>(); }, isMultiResolution, antiAliasing);
    }
    void buildWorld(platform::DisplayEngine::RootFactory deskClass, bool isMultiResolution = true,
                    int antiAliasing = 0);

    /// Shows the display engine's statistics, as soon as the root exists.
    void showStats();

protected:
    virtual void beforeBuildWorld();
    /// Overrides call the base first.
    virtual void afterBuildWorld();

    void initStageProperties();
    void addSplashScreen();
    void removeSplashScreen();
    void startEngineHandler();
    void stopEngineHandler();

    std::shared_ptr<platform::Image> _splash;

private:
    static inline platform::DisplayEngine* _currentWorld = nullptr;
    static inline double _screenDensity = 1;

    std::unique_ptr<platform::DisplayEngine> _world;
    platform::Handle _rootListener;
    /// Waits for the activation while stopped, and for the deactivation while running.
    platform::Handle _foregroundListener;
    bool _wantsStats = false;
};

} // namespace engine
