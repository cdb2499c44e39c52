/*
 * Builds an arena from three states and steps them. The machine plays the basic state until
 * transitToGear switches it to the gear, which slows the level's timer, inverts the main plane's
 * colours and leads back to the basic state. The shake stays outside the machine, so it can run
 * over either scenery. init must come before shake and transitToGear, because it writes the frames
 * that they play.
 */
#include "torvane/packs/background/BaseBGPack.h"

#include "engine/ai/stateMachine/script/OffsetPivotScript.h"
#include "engine/assets/GameTextureAtlas.h"
#include "engine/game/timer/Timer.h"
#include "platform/display/ColorMatrixFilter.h"
#include "torvane/Torvane.h"
#include "torvane/assets/sound/soundEffect/TVNSSoundManager.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/Timeline.h"

namespace torvane {

using engine::GameTextureAtlas;
using platform::ColorMatrixFilter;

namespace {

constexpr double GEAR_SLOWDOWN = 5;

void setPace(double slowdown, std::shared_ptr<const ColorMatrixFilter> filter) {
    // Longer frames make slower play: at a slowdown of 5, the gear's 150 steps take about as long
    // as 750 ordinary ones.
    currentLevel().timer().setFrameDuration(engine::Timer::FRAME_DURATION * slowdown);
    Torvane::MainGamePlane->setFilter(std::move(filter));
}

} // namespace

BaseBGPack::BaseBGPack(std::string_view name, double lifeTime) : BasePack(name, lifeTime) {
    registerChild(pivot);
    registerChild(textureBG);
    registerChild(textureFG);
    registerChild(collidersFG);
    registerChild(sMachine);
}

void BaseBGPack::init() {
    BasePack::init();
    initMap();
    initGear();
    initShake();
}

void BaseBGPack::loadMap(std::string_view name) {
    loadScenery(sBasic, name, BACKGROUND_ATLAS, platform::TextureAtlas::fromAsset(name));
}

void BaseBGPack::loadScenery(engine::State& state, std::string_view name, std::string_view atlas,
                             platform::TextureAtlas pictures) {
    // Registered first, because both timelines below name poses from this atlas.
    GameTextureAtlas::CURRENT_RECT_MANAGER().addTextureAtlas(atlas, std::move(pictures));
    Timeline(state, pivot, textureBG, nullptr).posesOf(std::string(name), atlas).pose("_BG");
    Timeline(state, pivot, textureFG, &collidersFG).posesOf(std::string(name), atlas).pose("_FG");
}

void BaseBGPack::initGear() {
    loadScenery(sGear, "Gear", GEAR_ATLAS, platform::TextureAtlas::fromFiles(GearPNG, GearXML));
    // Made once and shared with the script, so each visit to the gear reuses it.
    const auto inversion = std::make_shared<const ColorMatrixFilter>(ColorMatrixFilter::inversion());
    Timeline(sGear, pivot, textureFG, &collidersFG)
        .at(0, [inversion] { setPace(GEAR_SLOWDOWN, inversion); })
        .at(GEAR_STEPS - 1, [] { setPace(1, nullptr); });
    sGear.setNext(&sBasic);
}

void BaseBGPack::prepareGear() {
    const auto& fighters = GameTextureAtlas::CURRENT_RECT_MANAGER().getTextureAtlas(CHARACTER_ATLAS);
    ColorMatrixFilter::inversion().prepare(fighters.texture());
}

void BaseBGPack::initShake() {
    const auto settle = [this] { textureFG.setOffsetY(0); };
    Timeline frames(sShake, pivot, textureFG, &collidersFG);
    // A shake can be restarted midway with the picture still displaced, so the first step resets
    // the offset as well as the last.
    frames.at(0, settle).at(0, [] { play(SOUND_RUMBLE); });
    engine::OffsetPivotScript::shakeInFrames(textureFG, engine::Axis::Y, 3, 3, sShake, 0, SHAKE_STEPS - 1);
    frames.at(SHAKE_STEPS - 1, settle);
}

void BaseBGPack::update() {
    // Tested before stepping, so a finished shake is not stepped again until shake() rewinds it.
    if (sShake.isEnded())
        isShaking = false;
    else if (isShaking)
        sShake.update();
    BasePack::update();
}

void BaseBGPack::shake() {
    sShake.init();
    isShaking = true;
}

void BaseBGPack::transitToGear() {
    sMachine.transitTo(sGear, true);
}

} // namespace torvane
