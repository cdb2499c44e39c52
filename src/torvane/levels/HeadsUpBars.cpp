/*
 * Builds a fighter's pair of bars and shows it on one of two planes. Both ways in make the bricks
 * that place the bars, build a Bars on them and end in showIn, which sets the team's colour. The
 * human's bars hang on bricks of _dummy and go to InterfacePlane. The others hang on the fighter's
 * own pivot, go to BarPlane and are kept under the fighter's address, so a repeated spawn finds
 * them.
 */
#include "torvane/levels/HeadsUpBars.h"

#include "engine/boxset/visualize/NumericVisualize.h"
#include "engine/boxset/visualize/TextureVisualize.h"
#include "platform/display/DisplayEngine.h"
#include "torvane/Torvane.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/packs/data/TeamColor.h"

namespace torvane {

using engine::RectBrick;
using platform::Point;
using platform::Rectangle;

namespace {

constexpr platform::Color MP_COLOR = 0x0000FF;
constexpr double SLANT = 0.5;

// A bar's rectangle is its centre, from its pivot, and its size.
constexpr Rectangle FLOATING_HP{-3, -40, 40, 7};
// Centred at -34 and 7 high, it starts at -37.5, while the HP bar ends at -36.5, so the two
// overlap by 1 pixel.
constexpr Rectangle FLOATING_MP{1, -34, 40, 7};

} // namespace

HeadsUpBars::Bars::Bars(const BaseCharacterPack& fighter, const RectBrick& hpPlace, const RectBrick& mpPlace,
                        engine::BarStyle style) {
    style.bgColor = platform::WHITE;
    style.color = MP_COLOR;
    mp = std::make_unique<engine::NumericVisualize>(mpPlace, fighter.mp, style);
    // Takes the MP colour for now; showIn gives it the team's before it reaches a plane.
    hp = std::make_unique<engine::NumericVisualize>(hpPlace, fighter.hp, style);
    for (engine::NumericVisualize* bar : {mp.get(), hp.get()})
        bar->setSkewX(SLANT);
}

// The HP bar overlaps the MP bar.
void HeadsUpBars::Bars::showIn(engine::IBasePlane& plane, Team team) const {
    hp->setColor(TeamColor::getTeamColor(team));
    plane.addVisualize(*mp);
    plane.addVisualize(*hp);
}

void HeadsUpBars::addPlayerBars(Team team, BaseCharacterPack& fighter, std::string_view imageName) {
    constexpr Point PORTRAIT_CORNER{30, 10};
    constexpr double GAP = 15;
    constexpr double THICKNESS = 20;

    const platform::Texture& picture = Torvane::UI_TEXTURES->getTexture(imageName);
    const Point halfSize{picture.width() / 2, picture.height() / 2};
    auto& middle = fighter.makeChild<engine::PivotBrick>(_dummy, PORTRAIT_CORNER + halfSize);
    auto& portrait = fighter.makeChild<engine::TextureBrick>(_dummy, &middle, halfSize * -1);
    portrait.setTexture(picture);
    Torvane::InterfacePlane->addVisualize(_portrait.emplace(portrait));

    // On a stage 800 wide with a picture 100 wide, length is 280 and hpX is 50 + 15 + 140 = 205:
    // places are centres, so the bar starts 15 beyond the picture's right edge.
    const double length = (platform::DisplayEngine::current().stage().stageWidth() - picture.width()) * 0.4;
    const double hpX = halfSize.x + GAP + length / 2;
    const auto& hpPlace = fighter.makeChild<RectBrick>(_dummy, &middle, Rectangle{hpX, 0, length, THICKNESS});
    const auto& mpPlace = fighter.makeChild<RectBrick>(_dummy, &middle, Rectangle{hpX + GAP, GAP, length, THICKNESS});
    _playerBars.emplace(fighter, hpPlace, mpPlace, engine::BarStyle{.borderWeight = 3, .embossStrength = 0.2})
        .showIn(*Torvane::InterfacePlane, team);
}

void HeadsUpBars::addComBars(Team team, BaseCharacterPack& fighter) {
    auto bars = _floating.find(&fighter);
    if (bars == _floating.end()) {
        const auto& hpPlace = fighter.makeChild<RectBrick>(fighter, &fighter.pivot, FLOATING_HP);
        const auto& mpPlace = fighter.makeChild<RectBrick>(fighter, &fighter.pivot, FLOATING_MP);
        bars = _floating.try_emplace(&fighter, fighter, hpPlace, mpPlace, engine::BarStyle{.borderWeight = 1}).first;
    }
    bars->second.showIn(*Torvane::BarPlane, team);
}

} // namespace torvane
