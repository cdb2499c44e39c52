#pragma once

#include "platform/base/Signal.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Stage.h"

#include <cstdint>
#include <vector>

namespace platform {

class InputRouter;
class Painter;

/// Runs a stage on the current runtime: on each frame it advances the scheduler, dispatches the frame event and draws.
/// It always takes several fingers at once and always rebuilds its textures after a lost graphics device. There is one
/// at a time; it is built stopped.
class DisplayEngine {
public:
    using RootFactory = std::function<std::shared_ptr<DisplayObject>()>;

    /// The viewport is in the pixels of the device's facts, and is the stage's first size. The root, if any, is made on
    /// the first frame, once the overlay has been shown.
    DisplayEngine(int viewportWidth, int viewportHeight, RootFactory makeRoot = {});
    ~DisplayEngine();
    DisplayEngine(const DisplayEngine&) = delete;
    DisplayEngine& operator=(const DisplayEngine&) = delete;

    static bool exists();
    /// Throws when there is none.
    static DisplayEngine& current();

    Stage& stage() const { return *_stage; }
    Scheduler& scheduler() { return _scheduler; }
    /// Drawn over the stage in the viewport's pixels, and never touched: the place for a splash picture.
    Container& overlay() const { return *_overlay; }
    /// Viewport pixels per stage unit.
    double contentScaleFactor() const { return _viewportWidth / _stage->stageWidth(); }

    /// Null until `rootCreated`, when it is already on the stage.
    const std::shared_ptr<DisplayObject>& root() const { return _root; }
    Signal<> rootCreated;

    void start();
    /// Ends every touch and held key. No time passes and no event comes until `start`, but the picture is kept up.
    void stop();
    bool isStarted() const { return _isStarted; }

    /// Writes the frame rate and the number of draw commands to the console once a second.
    void showStats();

    /// For what is called back later: the object is released after the current frame, outside any dispatch.
    void releaseAfterFrame(std::shared_ptr<void> object);

private:
    void connectToRuntime();
    Point toStage(Point pixel) const;
    void runFrame();
    void createRoot();
    void render();
    void releaseKeptObjects();

    int _viewportWidth = 0;
    int _viewportHeight = 0;
    RootFactory _makeRoot;
    Scheduler _scheduler;
    std::shared_ptr<Stage> _stage;
    std::shared_ptr<Container> _overlay;
    std::shared_ptr<DisplayObject> _root;
    std::unique_ptr<Painter> _painter;
    std::unique_ptr<InputRouter> _input;
    std::vector<std::shared_ptr<void>> _released;
    std::vector<Handle> _connections;
    Handle _stats;
    std::int64_t _lastFrameTime = 0;
    bool _isStarted = false;
};

} // namespace platform
