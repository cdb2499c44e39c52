#pragma once

#include "engine/boxset/bricks/IBaseBrick.h"
#include "engine/boxset/packs/IBasePack.h"

namespace engine {

/// A brick that counts as disposed for as long as its pack does, and so returns from the pool together with it.
class BaseBrick : public IBaseBrick {
public:
    explicit BaseBrick(IBasePack& packedIn) : _packedIn(&packedIn) {}

    IBasePack& packedIn() const final { return *_packedIn; }
    void setPackedIn(IBasePack& pack) final { _packedIn = &pack; }

    bool isDisposed() const override { return _isDisposed || _packedIn->isDisposed(); }

private:
    IBasePack* _packedIn = nullptr;
};

} // namespace engine
