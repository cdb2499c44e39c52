#include "harness/GameDriver.h"
#include "harness/soak/Masher.h"
#include "harness/soak/Soak.h"
#include "platform/base/Error.h"
#include "platform/display/DisplayEngine.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/screens/data/GameModes.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

namespace soak {

using harness::GameDriver;
using torvane::currentLevel;

namespace {

constexpr int FIRST_MATCHES = 10;
constexpr double MOST_GROWTH_OVER_MATCHES = 0.05;
/// A pool may yet meet its busiest moment.
constexpr double MOST_GROWTH_IN_PRACTICE = 0.005;

/// In kilobytes. The heap shows a small leak long before the process does.
struct Weight {
    double heap = 0;
    double process = 0;
};

Weight weigh(GameDriver& game) {
    game.host.runFrames();
    malloc_trim(0);
    const auto heap = mallinfo2();
    double pages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    if (heap.uordblks == 0 || residentPages == 0)
        throw platform::Error("memory", "It cannot be weighed here, nor under the sanitizers");
    return {static_cast<double>(heap.uordblks + heap.hblkhd) / 1024, residentPages * getpagesize() / 1024};
}

bool compare(const Weight& early, const Weight& late, double mostGrowth) {
    std::cout << "early_heap_kb=" << early.heap << "\nlate_heap_kb=" << late.heap
              << "\nearly_process_kb=" << early.process << "\nlate_process_kb=" << late.process << '\n';
    const bool isSteady =
        late.heap <= early.heap * (1 + mostGrowth) && late.process <= early.process * (1 + mostGrowth);
    if (!isSteady)
        std::cerr << "The memory has grown by more than " << mostGrowth * 100 << "%\n";
    return isSteady;
}

/// Pictures are really loaded and drawn, but on a small screen and at few frames a second.
class SlowPhone : public GameDriver {
public:
    explicit SlowPhone(Seed seed) : GameDriver({.host = {.device = {480, 320, 160}, .seed = seed, .draws = true}}) {
        platform::runtime().setFrameRate(15);
    }

    /// A second of the fight, all but one frame of it undrawn.
    void fightForASecond(const std::function<void()>& beforeStep) {
        for (double seconds = 0; seconds < 1; seconds += currentLevel().timer().frameDuration()) {
            beforeStep();
            platform::DisplayEngine::current().scheduler().advance(currentLevel().timer().frameDuration());
            currentLevel().step();
        }
        host.runFrames();
        host.mixer().forget();
    }
};

/// The kinds come in turn, with the computer's heroes and the arena left to chance.
void playMatch(SlowPhone& game, int number, Dice& dice) {
    constexpr int MOST_SECONDS = 45;
    constexpr std::string_view HEROES[] = {"Sin", "Lord", "Grave", "Faith", "Core", "Eternal"};
    game.startMatch({torvane::MATCH_KINDS[number % std::size(torvane::MATCH_KINDS)].id, {dice.anyOf(HEROES)}});
    torvane::BaseCharacterPack& human = *game.fighters().front();
    for (int second = 0; second < MOST_SECONDS && !game.areResultsShown(); ++second)
        game.fightForASecond([&] { mash(human, dice); });
    game.leaveMatch();
    game.goToMenu();
}

} // namespace

bool weighMatches(int count, Seed seed) {
    if (count <= FIRST_MATCHES)
        throw platform::Error("count", "It must be more than " + std::to_string(FIRST_MATCHES));
    SlowPhone game(seed);
    Dice dice(seed);
    Weight early;
    for (int match = 1; match <= count; ++match) {
        playMatch(game, match, dice);
        if (match == FIRST_MATCHES)
            early = weigh(game);
    }
    return compare(early, weigh(game), MOST_GROWTH_OVER_MATCHES);
}

bool weighPractice(int minutes, Seed seed) {
    SlowPhone game(seed);
    game.startMatch({"Practice", {"Core", "Lord"}});
    torvane::BaseCharacterPack& core = *game.fighters().at(0);
    torvane::BaseCharacterPack& dummy = *game.fighters().at(1);
    Dice dice(seed);
    std::size_t mostSpiders = 0;

    // Core summons without pause and raises a shield now and then. The dummy is kept alive for the spiders to bite.
    const auto summon = [&] {
        const engine::Key key = dice.oneIn(20) ? torvane::KEY_SKILL3 : torvane::KEY_SKILL2;
        core.kRecorder->keyDown(key);
        core.kRecorder->keyUp(key);
        core.mp.setValue(core.FULL);
        dummy.hp.setValue(dummy.FULL);
    };
    Weight early;
    for (int second = 1; second <= minutes * 60; ++second) {
        game.fightForASecond(summon);
        mostSpiders = std::max(mostSpiders, game.fighters().size() - 2);
        if (second == minutes * 10)
            early = weigh(game);
    }
    std::cout << "most_spiders=" << mostSpiders << '\n';
    return compare(early, weigh(game), MOST_GROWTH_IN_PRACTICE) && mostSpiders > 0;
}

} // namespace soak
