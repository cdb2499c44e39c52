#pragma once

namespace engine {

/// Anything that lives during a match. Cycles form a tree that is walked once per fixed step. Disposal is a mark that
/// the owner acts on later, never a destruction, and cycles point at one another, so none is ever copied or moved.
class ICycle {
public:
    ICycle() = default;
    ICycle(const ICycle&) = delete;
    ICycle& operator=(const ICycle&) = delete;
    virtual ~ICycle() = default;

    virtual bool isDisposed() const = 0;
    virtual void init() = 0;
    virtual void update() = 0;
    virtual void dispose() = 0;
};

} // namespace engine
