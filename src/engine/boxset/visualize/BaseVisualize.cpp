/*
 * Ties a display object's lifetime and events to a rectangle brick. Disposal is read from the
 * rectangle, not from this object's own state, while event calls are handed on to the display
 * object. Without a display object, adding a listener yields a default handle and the other event
 * calls do nothing.
 */
#include "engine/boxset/visualize/BaseVisualize.h"

#include "engine/boxset/bricks/rect/IRect.h"
#include "engine/desk/planes/IBasePlane.h"
#include "platform/base/Console.h"

namespace engine {

BaseVisualize::BaseVisualize(std::shared_ptr<platform::DisplayObject> displayObject, const IRect* rect)
    : _displayObject(std::move(displayObject)), _rect(rect) {}

BaseVisualize::~BaseVisualize() {
    // The plane is told of this object by reference, so it has to let go before the object is
    // gone.
    if (_displayAt)
        _displayAt->removeVisualize(*this);
}

bool BaseVisualize::isDisposed() const {
    // A subclass that works without a rectangle must override this, as QuickVisualize does, or it
    // reports itself disposed from the start.
    if (_rect)
        return _rect->isDisposed();
    platform::trace("[Show nothing, Auto Disposed]");
    return true;
}

void BaseVisualize::dispose() {
    LeafCycle::dispose();
    removeEventListeners();
}

bool BaseVisualize::isVisible() const {
    return _rect && _rect->isVisible();
}

platform::Handle BaseVisualize::addEventListener(std::string_view type, platform::DisplayObject::Listener listener) {
    return _displayObject ? _displayObject->addEventListener(type, std::move(listener)) : platform::Handle();
}

void BaseVisualize::dispatchEvent(platform::Event& event) {
    if (_displayObject)
        _displayObject->dispatchEvent(event);
}

void BaseVisualize::dispatchEventWith(std::string_view type, bool bubbles, std::any data) {
    // The event lives on the stack, so a listener must not keep a reference to it after the
    // dispatch returns.
    platform::Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

void BaseVisualize::removeEventListeners(std::string_view type) {
    if (_displayObject)
        _displayObject->removeEventListeners(type);
}

} // namespace engine
