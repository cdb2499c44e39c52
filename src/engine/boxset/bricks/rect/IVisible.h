#pragma once

namespace engine {

/// Something that can be switched on and off without being removed.
class IVisible {
public:
    virtual ~IVisible() = default;

    virtual bool isVisible() const = 0;
    virtual void setVisible(bool isVisible) = 0;
};

} // namespace engine
