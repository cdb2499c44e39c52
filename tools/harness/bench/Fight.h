#pragma once

#include "harness/GameDriver.h"

namespace bench {

/// The fight that is measured: two each of Grave, Core and Lord, the heroes who fill an arena with minions and shots,
/// all played by the computer and each against all. It is reached through the real screens, and is about to begin.
class Fight {
public:
    /// The player's hero, unless it is "None", stands by as a seventh and brings the player's bars and controls. The
    /// arena is named as the set-up screen offers it.
    Fight(const platform::HeadlessOptions& options, std::string_view playerHero,
          std::string_view arena = "Mystic Jungle");

    bool areAllSixAlive() const;
    /// Fills every hero's HP, for a run that must last until something has happened.
    void healAll();
    bool hasMinions() const;
    /// Throws if there is none.
    torvane::BaseCharacterPack& player() const;
    /// The milliseconds of the loading screen's frame in which the match was built.
    double buildTime() const { return _buildTime; }

    harness::GameDriver game;

private:
    void visitTutorials();
    void load();

    std::vector<torvane::BaseCharacterPack*> _heroes;
    double _buildTime = 0;
};

} // namespace bench
