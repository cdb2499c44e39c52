/*
 * Queues the bar's moves one behind the other and announces completion after a delay once the bar
 * is full. `_currentTween` marks the tail of the queue, to which `updateProgressBar` appends, and
 * `finishMove` clears it when the queue ends.
 */
#include "engine/desk/screens/setting/LoadingSetting.h"

#include "platform/display/DisplayEngine.h"
#include "platform/display/Tween.h"
#include "platform/ui/ProgressBar.h"

namespace engine {

using platform::DisplayEngine;
using platform::Tween;

LoadingSetting::LoadingSetting(std::shared_ptr<platform::ProgressBar> progressBar, double progressTweenTime,
                               double progressCompleteDelay)
    : _progressBar(std::move(progressBar)), _progressTweenTime(progressTweenTime),
      _progressCompleteDelay(progressCompleteDelay) {}

void LoadingSetting::updateProgressBar(double value) {
    const auto move = std::make_shared<Tween>(_progressTweenTime, platform::easeOut);
    move->animate([this] { return _progressBar->value(); }, [this](double shown) { _progressBar->setValue(shown); },
                  value);
    // The callback refers to the tween by reference, since a shared pointer held by the tween's
    // own callback would keep it alive for good.
    move->onComplete([this, &ended = *move] { finishMove(ended); });
    if (_currentTween)
        _currentTween->setNext(move);
    else
        _moves = DisplayEngine::current().scheduler().play(move);
    _currentTween = move.get();
}

void LoadingSetting::finishMove(const Tween& move) {
    // With 40 and then 100 asked for, the end of the first move changes nothing, as it is neither
    // full nor the tail. The second fills the bar, which clears the tail, cancels whatever is
    // still queued and starts the delay.
    const bool isFull = _progressBar->value() == _progressBar->maximum();
    if (isFull || &move == _currentTween)
        _currentTween = nullptr;
    if (!isFull)
        return;
    _moves.cancel();
    _completion = DisplayEngine::current().scheduler().delayCall(
        _progressCompleteDelay, [this] { _progressBar->dispatchEventWith(platform::Event::COMPLETE); });
}

} // namespace engine
