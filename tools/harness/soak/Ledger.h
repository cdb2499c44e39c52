#pragma once

#include "harness/soak/Cast.h"

#include <map>
#include <span>
#include <vector>

namespace engine {
class ICycle;
}

namespace torvane {
struct ScoreData;
}

namespace soak {

/// Accounts for every change of HP and of score in a match, step by step. A fighter's HP change by its regeneration or
/// drain, by the shines that tend it, and by the hits that it takes, each of which the ledger costs afresh from the
/// hit's value, the victim's defence and its shield; nothing else may change them. A score grows by the HP that its
/// owner's hits removed, and by nothing else.
class Ledger {
public:
    /// Watches the hits of the current match for as long as it lives.
    Ledger();
    ~Ledger();
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    /// To be called before every step, once the calls that fall due before it have been made.
    void beforeStep();
    /// To be called after every step. Throws at the first account that does not balance.
    void check(const Cast& cast);

private:
    struct Hit {
        const torvane::BaseCharacterPack* victim = nullptr;
        const torvane::ScoreData* owner = nullptr;
        double hpBefore = 0;
        /// As the ledger works it out.
        double hpAfter = 0;
    };
    /// A child of the match as the last step left it, with the fighter that it tends if it is a shine.
    struct Child {
        const engine::ICycle* pack = nullptr;
        bool isDisposed = false;
        const torvane::BaseCharacterPack* tends = nullptr;
    };

    void see(const torvane::ActorPack& striker, const torvane::BaseCharacterPack& victim, double value);
    struct Pass {
        /// In the order of their updates.
        std::vector<Child> updated;
        /// Moved or spawned.
        std::vector<Child> perhaps;
    };

    /// What the step's pass over the children did, as far as it can be told afterwards.
    Pass replayPass() const;
    void checkHP(const torvane::BaseCharacterPack& fighter, double hpBefore, const Pass& pass) const;
    void checkScores();

    std::vector<Child> _children;
    std::map<const torvane::BaseCharacterPack*, double> _hp;
    std::map<const torvane::ScoreData*, double> _scores;
    /// Those of the step under way, in the order in which they were taken.
    std::vector<Hit> _hits;
};

} // namespace soak
