/*
 * Plays seeded matches to their end and reports totals, a digest and a verdict. A Bout draws its
 * kind, arena, heroes and the human's key strokes from one Dice, so adding or reordering a draw
 * changes what a seed plays. Each step advances the match, gathers the cast, has the referee check
 * it and then feeds the skill tally and the digest. A failed check arrives as an exception, which
 * ends that bout and is counted, while later bouts go on. The first seed is played before and
 * after the others to show whether matches affect one another.
 */
#include "harness/soak/Masher.h"
#include "harness/soak/Referee.h"
#include "harness/soak/SkillTally.h"
#include "harness/soak/Soak.h"
#include "platform/base/Error.h"
#include "torvane/MatchFixture.h"
#include "torvane/packs/background/DimensionTPack.h"
#include "torvane/packs/background/SpacePack.h"
#include "torvane/packs/data/Arena.h"
#include "torvane/screens/data/GameModes.h"

#include <bit>
#include <iostream>

namespace soak {

using namespace torvane;

namespace {

// In steps.
constexpr int MINUTE = static_cast<int>(60 / Match::STEP);
constexpr int TIME_LIMIT = 10 * MINUTE;
/// Core and Eternal can heal as fast as they are hurt, so a fight may outlast the limit. But it must be a fight.
constexpr int LONGEST_LULL = 5 * MINUTE;
constexpr int PRACTICE = MINUTE;
/// A match goes on behind its results.
constexpr int AFTERMATH = 300;

/// In fewer matches a skill may go unused by chance.
constexpr int FAIR_SAMPLE = 50;

constexpr struct Hero {
    std::string_view name;
    CreateHero create = nullptr;
} HEROES[] = {
    {"Sin", &NormalGameLevel::createSin},         {"Lord", &NormalGameLevel::createLord},
    {"Grave", &NormalGameLevel::createGrave},     {"Faith", &NormalGameLevel::createFaith},
    {"Core", &NormalGameLevel::createCore},       {"Eternal", &NormalGameLevel::createEternal},
    {"Crystal", &NormalGameLevel::createCrystal}, {"Nova", &NormalGameLevel::createNova},
};

std::unique_ptr<BaseBGPack> anyArena(Dice& dice) {
    switch (dice.below(3)) {
    case 0:
        return std::make_unique<JunglePack>();
    case 1:
        return std::make_unique<DimensionTPack>();
    default:
        return std::make_unique<SpacePack>();
    }
}

/// A fingerprint of a run of numbers, after FNV-1a.
class Digest {
public:
    // Takes the bits of the number, so the slightest difference in a double shows, and the order
    // of the numbers counts too. Multiplication carries changes towards the high bits only; the
    // rotation brings them back down.
    void add(double number) { _value = std::rotl((_value ^ std::bit_cast<std::uint64_t>(number)) * 0x100000001B3, 29); }
    std::uint64_t value() const { return _value; }

private:
    std::uint64_t _value = 0xCBF29CE484222325;
};

struct Totals {
    long steps = 0;
    int contested = 0;
    int decided = 0;
    int violations = 0;
    Digest digest;
    std::map<std::string, int> played;
    std::map<std::string, int> wins;
    SkillTally skills;
};

/// One match, all drawn from its seed.
class Bout {
public:
    // The callbacks set up here capture this, so a bout must stay where it was built.
    Bout(Seed seed, Totals& totals)
        : _seed(seed), _dice(seed), _kind(_dice.anyOf(MATCH_KINDS)),
          _match({.seed = seed}, anyArena(_dice), !_kind.isPractice), _totals(totals) {
        // These turns belong to the class, not to one match, so they are restarted to keep a bout
        // independent of those before it.
        BaseCharacterPack::restartScanTurns();
        for (const auto result : {NormalGameLevel::WIN_GAME, NormalGameLevel::LOSE_GAME})
            _match.screen->addEventListener(result, [this] { _isDecided = true; }).detach();
        _totals.skills.beginMatch();
        _match.beforeEachStep = [this] { _referee.beforeStep(); };
    }

    // Steps, digest and counts that were added before a fault stay in the totals.
    void play() {
        try {
            addHeroes();
            _match.level().init();
            if (_kind.isPractice)
                run(PRACTICE);
            else
                contest();
        } catch (const std::exception& fault) {
            const auto* error = dynamic_cast<const platform::Error*>(&fault);
            ++_totals.violations;
            complain(error ? error->describe() : fault.what());
        }
    }

private:
    void addHeroes() {
        const bool hasHuman = _kind.isPractice || _dice.oneIn(3);
        const int count = _kind.numTeam * _kind.numTeamMember;
        // The division comes before the shift: with two teams of two, slots 0 and 1 get team 1 and
        // slots 2 and 3 get team 2. The four then stand at one to four fifths of the arena's
        // width.
        for (int slot = 0; slot < count; ++slot)
            _heroes.push_back(
                &_match.add(_dice.anyOf(HEROES).create, {.team = Team{1} << slot / _kind.numTeamMember,
                                                         .position = {ARENA.width / (count + 1) * (slot + 1), 500},
                                                         .isComputer = slot > 0 || !hasHuman,
                                                         .withAI = !_kind.isPractice}));
        _human = hasHuman ? _heroes.front() : nullptr;
    }

    void contest() {
        ++_totals.contested;
        for (int steps = 0, lull = 0; steps < TIME_LIMIT && !_isDecided; ++steps) {
            const double scoreBefore = totalScore();
            step();
            // The exact comparison works because an unchanged set of scores, added in the same
            // order, gives the same sum.
            lull = totalScore() == scoreBefore ? lull + 1 : 0;
            if (lull > LONGEST_LULL)
                throw platform::Error("scores", "The fight has stalled");
        }
        // Running out of time is reported but is no violation, unlike a stall, which throws.
        // Either leaves the contested count ahead of the decided one.
        if (!_isDecided) {
            std::string standing;
            for (const BaseCharacterPack* hero : _heroes)
                standing += hero->isDisposed() ? "" : ' ' + hero->name();
            return complain("Undecided between" + standing);
        }
        ++_totals.decided;
        // Credited before the aftermath, whose steps could still change who is standing.
        creditWinners();
        run(AFTERMATH);
    }

    double totalScore() const {
        double total = 0;
        for (const ScoreData& record : _match.level().scores)
            total += record.score;
        return total;
    }

    /// The fallen win with their team.
    void creditWinners() {
        // The first hero still standing decides the winning team. If none is, everyone has played
        // and nobody has won; the sum still makes an entry of zero, without which the hero would
        // be missing from the final printout.
        const auto survivor = std::ranges::find(_heroes, false, &BaseCharacterPack::isDisposed);
        for (const BaseCharacterPack* hero : _heroes) {
            ++_totals.played[hero->name()];
            _totals.wins[hero->name()] +=
                survivor != _heroes.end() && hero->scoreData->team == (*survivor)->scoreData->team;
        }
    }

    void run(int steps) {
        for (int i = 0; i < steps; ++i)
            step();
    }

    // The key strokes go in first so that this step acts on them. The cast is gathered after the
    // match has moved, since the checks and the tally must see the state that the step left. If
    // the referee throws, this step's numbers do not reach the digest.
    void step() {
        if (_human)
            mash(*_human, _dice);
        _match.step();
        ++_totals.steps;

        _cast.gather();
        _referee.check(_cast);
        _totals.skills.watch(_cast);
        for (const BaseCharacterPack* fighter : _cast.fighters)
            for (const double number :
                 {fighter->pivot.x(), fighter->pivot.y(), fighter->hp.value(), fighter->mp.value()})
                _totals.digest.add(number);
    }

    void complain(const std::string& complaint) const {
        std::cerr << "seed " << _seed << ", step " << _match.level().frameNo() << ": " << complaint << '\n';
    }

    // Members are initialised in the order of their declaration: the dice must precede the kind
    // and the arena drawn from them, and the kind must precede the match, whose construction reads
    // it.
    Seed _seed = 0;
    Dice _dice;
    const MatchKind& _kind;
    Match _match;
    Totals& _totals;
    std::vector<BaseCharacterPack*> _heroes;
    BaseCharacterPack* _human = nullptr;
    bool _isDecided = false;
    Cast _cast;
    Referee _referee;
};

// The totals are its own, so a replay adds nothing to the printed counts, though its complaints
// still reach the error output.
std::uint64_t digestOf(Seed seed) {
    Totals totals;
    Bout(seed, totals).play();
    return totals.digest.value();
}

} // namespace

bool playMatches(int count, Seed firstSeed) {
    // A count of 3 from seed 7 plays 7, then 7, 8 and 9, then 7 again.
    const std::uint64_t firstDigest = digestOf(firstSeed);
    Totals totals;
    for (int match = 0; match < count; ++match)
        Bout(firstSeed + match, totals).play();
    if (digestOf(firstSeed) != firstDigest) {
        std::cerr << "seed " << firstSeed << ": The match went otherwise after others had been played\n";
        ++totals.violations;
    }

    std::cout << "matches=" << count << "\nsteps=" << totals.steps << "\ncontested=" << totals.contested
              << "\ndecided=" << totals.decided << "\nviolations=" << totals.violations << "\ndigest=" << std::hex
              << totals.digest.value() << std::dec << '\n';
    for (const auto& [hero, wins] : totals.wins)
        std::cout << "played." << hero << '=' << totals.played[hero] << "\nwins." << hero << '=' << wins << '\n';
    totals.skills.print();

    // At 49 matches an unused skill is let pass; from 50 on it fails the run. A violation fails it
    // at any count.
    return (count < FAIR_SAMPLE || totals.skills.isComplete()) && totals.violations == 0;
}

} // namespace soak
