#pragma once

#include "engine/game/cycle/ICycle.h"
#include "engine/utils/pool/IRecycle.h"

namespace engine {

/// A cycle without children: the disposed mark, and the key under which it may be pooled.
class LeafCycle : public ICycle, public IRecycle {
public:
    bool isDisposed() const override { return _isDisposed; }
    void init() override { _isDisposed = false; }
    void update() override {}
    void dispose() override { _isDisposed = true; }

    bool canRecycle() const final { return _canRecycle; }
    const std::string& recycleKey() const final { return _recycleKey; }
    void setRecycle(std::string_view key) final;
    void setRecycleByClassName(const IRecycle& item) final;

protected:
    bool _isDisposed = false;

private:
    bool _canRecycle = false;
    std::string _recycleKey;
};

} // namespace engine
