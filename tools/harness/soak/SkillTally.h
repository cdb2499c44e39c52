#pragma once

#include "harness/soak/Cast.h"

#include <map>
#include <string_view>

namespace torvane {
struct ScoreData;
}

namespace soak {

/// Counts how often each skill of the playable heroes is used and how often it lands, from what can be seen between
/// two steps. A use is a payment of MP. A hit is a box that comes to touch an enemy while its owner's score rises.
class SkillTally {
public:
    SkillTally();

    void beginMatch();
    /// To be called after every step.
    void watch(const Cast& cast);

    void print() const;
    /// Names every skill that was never used, and every hurting one that never landed.
    bool isComplete() const;

private:
    struct Count {
        long uses = 0;
        long hits = 0;
    };

    void countUses(const Cast& cast);
    void countHits(const Cast& cast);

    std::vector<Count> _counts;
    std::map<const torvane::BaseCharacterPack*, double> _lastMP;
    std::map<const torvane::ScoreData*, double> _lastScores;
    /// What hit someone in the last step, and is not counted again while it goes on doing so.
    std::vector<const torvane::ActorPack*> _hitting;
};

} // namespace soak
