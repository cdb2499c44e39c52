#pragma once

#include "engine/boxset/packs/BasePack.h"

namespace engine {

/// A pack that is used again and again. Its disposal keeps its children, which count as disposed through it and come
/// back with it. It numbers its uses, so that a PackHandle can tell one from the next.
class PooledPack : public BasePack {
public:
    PooledPack(std::string_view name, std::string_view recycleKey, double lifeTime = FOREVER)
        : BasePack(name, lifeTime) {
        setRecycle(recycleKey);
    }

    unsigned use() const { return _use; }

    void dispose() override { _isDisposed = true; }

protected:
    /// Begins the next use.
    void revive() {
        _isDisposed = false;
        _currentLifeTime = 0;
        ++_use;
    }

private:
    unsigned _use = 0;
};

} // namespace engine
