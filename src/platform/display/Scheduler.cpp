/*
 * Advances chains of tweens by elapsed seconds and then emits the signal. A delayed call is an
 * otherwise empty tween with a completion callback.
 */
#include "platform/display/Scheduler.h"

#include "platform/display/Tween.h"

namespace platform {

Handle Scheduler::play(std::shared_ptr<Tween> tween) {
    return _chains.add({{}, std::move(tween)});
}

Handle Scheduler::delayCall(double seconds, std::function<void()> call) {
    auto wait = std::make_shared<Tween>(seconds);
    wait->onComplete(std::move(call));
    return play(std::move(wait));
}

void Scheduler::advance(double seconds) {
    _elapsedTime += seconds;
    _chains.forEach([seconds](Chain& chain) { advanceChain(chain, seconds); });
    advanced.emit(seconds);
}

void Scheduler::advanceChain(Chain& chain, double seconds) {
    // The seconds that a tween returns go to its successor within the same call. isActive is read
    // again before each tween, so a chain switched off meanwhile goes no further.
    while (chain.isActive && chain.current) {
        seconds = chain.current->advance(seconds);
        if (!chain.current->isComplete())
            return;
        chain.current = chain.current->next();
    }
    chain.isActive = false;
}

} // namespace platform
