#pragma once

#include "engine/boxset/visualize/IBaseVisualize.h"

namespace engine {

/// Copies a rectangle brick onto a display object once per step, and lasts as long as that rectangle's pack.
class BaseVisualize : public IBaseVisualize {
public:
    BaseVisualize(std::shared_ptr<platform::DisplayObject> displayObject, const IRect* rect);
    BaseVisualize(const BaseVisualize&) = delete;
    BaseVisualize& operator=(const BaseVisualize&) = delete;
    /// Leaves the plane that it is on, if any.
    ~BaseVisualize() override;

    bool isDisposed() const override;
    void update() final { updateDisplayObjectProperties(); }
    void dispose() override;

    unsigned id() const final { return _id; }
    const std::shared_ptr<platform::DisplayObject>& displayObject() const final { return _displayObject; }
    IBasePlane* displayAt() const final { return _displayAt; }
    void setDisplayAt(IBasePlane* plane) final { _displayAt = plane; }
    const IRect* rect() const final { return _rect; }
    bool isVisible() const override;

    platform::Handle addEventListener(std::string_view type, platform::DisplayObject::Listener listener) final;
    void dispatchEvent(platform::Event& event) final;
    void dispatchEventWith(std::string_view type, bool bubbles = false, std::any data = {}) final;
    void removeEventListeners(std::string_view type = {}) final;

protected:
    virtual void updateDisplayObjectProperties() {}

private:
    static inline unsigned _count = 0;

    unsigned _id = _count++;
    std::shared_ptr<platform::DisplayObject> _displayObject;
    IBasePlane* _displayAt = nullptr;
    const IRect* _rect = nullptr;
};

} // namespace engine
