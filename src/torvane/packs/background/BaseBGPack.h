#pragma once

#include "engine/ai/stateMachine/State.h"
#include "engine/ai/stateMachine/StateMachine.h"
#include "engine/boxset/bricks/pivot/PivotBrick.h"
#include "engine/boxset/bricks/rect/TextureBrick.h"
#include "engine/boxset/packs/BasePack.h"
#include "engine/boxset/visualize/TextureVisualize.h"
#include "engine/collision/QuadTreeColliderBrick.h"
#include "platform/display/TextureAtlas.h"

namespace torvane {

/// An arena: a far picture, and a near one whose boxes are the floor and the platforms. Skills can shake it, or turn it
/// for a while into the gear, a place with platforms of its own where time runs slow and colours are inverted.
class BaseBGPack : public engine::BasePack {
public:
    engine::PivotBrick pivot{*this};
    engine::TextureBrick textureBG{*this, &pivot};
    engine::TextureBrick textureFG{*this, &pivot};
    /// Of no team, so everyone lands on it.
    engine::QuadTreeColliderBrick collidersFG{*this, &pivot, {0, 0, 50, 50}};
    engine::TextureVisualize visualBG{textureBG};
    engine::TextureVisualize visualFG{textureFG};
    bool isShaking = false;

    /// How long the slow motion lasts, in its own slowed steps.
    static constexpr int GEAR_STEPS = 150;
    static constexpr int SHAKE_STEPS = 500;

    explicit BaseBGPack(std::string_view name, double lifeTime = FOREVER);

    void init() override;
    void update() override;

    /// Each starts over if it is already under way.
    void shake();
    void transitToGear();

    /// Recolours the fighters' pictures ahead of the fight, so that the gear does not begin with a stall.
    static void prepareGear();

protected:
    virtual void initMap() {}

    /// Loads the atlas of this name as the arena's, and shows its pictures "NAME_BG" and "NAME_FG".
    void loadMap(std::string_view name);

private:
    static constexpr std::string_view GearPNG = "atlases/Gear.png";
    static constexpr std::string_view GearXML = "atlases/Gear.xml";

    /// Adds the pictures under the atlas name, and shows their "NAME_BG" and "NAME_FG".
    void loadScenery(engine::State& state, std::string_view name, std::string_view atlas,
                     platform::TextureAtlas pictures);
    void initGear();
    void initShake();

    engine::State sBasic{1};
    engine::State sGear{GEAR_STEPS};
    /// Runs beside the machine.
    engine::State sShake{SHAKE_STEPS};
    engine::StateMachine sMachine{sBasic};
};

} // namespace torvane
