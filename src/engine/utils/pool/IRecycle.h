#pragma once

#include <string>
#include <string_view>

namespace engine {

/// An object that can wait in the pool of its key for another use.
class IRecycle {
public:
    virtual ~IRecycle() = default;

    virtual bool canRecycle() const = 0;
    virtual const std::string& recycleKey() const = 0;
    virtual void setRecycle(std::string_view key) = 0;
    virtual void setRecycleByClassName(const IRecycle& item) = 0;
};

} // namespace engine
