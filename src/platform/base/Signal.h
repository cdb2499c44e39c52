#pragma once

#include "platform/base/SubscriptionList.h"

#include <functional>

namespace platform {

/// A typed notification with any number of listeners, called in the order in which they connected.
template <typename... Arguments>
class Signal {
public:
    using Callback = std::function<void(Arguments...)>;

    Handle connect(Callback callback) { return _slots.add({{}, std::move(callback)}); }

    void emit(Arguments... arguments) {
        _slots.forEach([&](Slot& slot) { slot.callback(arguments...); });
    }

private:
    struct Slot : Subscription {
        Callback callback;
    };

    SubscriptionList<Slot> _slots;
};

} // namespace platform
