#pragma once

#include "engine/game/cycle/LeafCycle.h"

namespace engine {

class IBasePack;

/// A component of a pack.
class IBaseBrick : public LeafCycle {
public:
    virtual IBasePack& packedIn() const = 0;
    virtual void setPackedIn(IBasePack& pack) = 0;
};

} // namespace engine
