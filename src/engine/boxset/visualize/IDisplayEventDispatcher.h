#pragma once

#include "platform/display/DisplayObject.h"

namespace engine {

/// The event operations of a display object. A listener is removed by dropping or cancelling its handle.
class IDisplayEventDispatcher {
public:
    virtual ~IDisplayEventDispatcher() = default;

    virtual platform::Handle addEventListener(std::string_view type, platform::DisplayObject::Listener listener) = 0;
    virtual void dispatchEvent(platform::Event& event) = 0;
    virtual void dispatchEventWith(std::string_view type, bool bubbles = false, std::any data = {}) = 0;
    void removeEventListener(platform::Handle& listener) { listener.cancel(); }

    /// Every listener of a type, or of all types.
    virtual void removeEventListeners(std::string_view type = {}) = 0;
};

} // namespace engine
