#pragma once

#include <memory>
#include <utility>

namespace platform {

/// Something that waits to be called: a listener, an animation, a delayed call. Its source owns it.
struct Subscription {
    bool isActive = true;
};

/// Cancels a subscription when it is destroyed or assigned over. It may safely outlive the subscription's source.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Subscription> subscription) : _subscription(std::move(subscription)) {}
    Handle(Handle&&) noexcept = default;
    ~Handle() { cancel(); }

    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            cancel();
            _subscription = std::move(other._subscription);
        }
        return *this;
    }

    /// False once cancelled, and once an animation or a delayed call has run to its end.
    bool isActive() const {
        const auto subscription = _subscription.lock();
        return subscription && subscription->isActive;
    }

    void cancel() {
        if (const auto subscription = std::exchange(_subscription, {}).lock())
            subscription->isActive = false;
    }

    /// Lets the subscription last as long as its source. Only for callbacks that use nothing shorter-lived.
    void detach() { _subscription.reset(); }

private:
    std::weak_ptr<Subscription> _subscription;
};

} // namespace platform
