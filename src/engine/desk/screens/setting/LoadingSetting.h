#pragma once

#include "platform/base/Handle.h"

#include <memory>

namespace platform {
class ProgressBar;
class Tween;
} // namespace platform

namespace engine {

/// The base of what a loading screen runs. A subclass loads and reports its progress; the bar follows at its own pace,
/// and dispatches `Event::COMPLETE` some time after it is full.
class LoadingSetting {
public:
    /// The times are in seconds: that of each move of the bar, and the wait once it is full.
    explicit LoadingSetting(std::shared_ptr<platform::ProgressBar> progressBar, double progressTweenTime = 0,
                            double progressCompleteDelay = 0);
    virtual ~LoadingSetting() = default;

    virtual void loadGame() {}

protected:
    /// Moves the bar to the value, after the moves that were asked for before.
    void updateProgressBar(double value);

private:
    void finishMove(const platform::Tween& move);

    std::shared_ptr<platform::ProgressBar> _progressBar;
    double _progressTweenTime = 0;
    double _progressCompleteDelay = 0;
    /// The last move that was asked for, until it ends.
    platform::Tween* _currentTween = nullptr;
    platform::Handle _moves;
    platform::Handle _completion;
};

} // namespace engine
