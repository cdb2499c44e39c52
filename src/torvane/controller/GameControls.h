#pragma once

#include "engine/boxset/visualize/QuickVisualize.h"
#include "engine/constants/KeyCode.h"
#include "engine/utils/grid/GridUtil.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class IController;
}

namespace platform {
class Image;
}

namespace torvane {

class BaseCharacterPack;

/// The human's hold on a fighter: the pictures and touch areas of one layout, and the controllers behind them. The
/// controllers are the fighter's children, and so connect when it is initialised.
class GameControls {
public:
    /// Builds the layout that the settings ask for, and the keyboard's controls.
    explicit GameControls(BaseCharacterPack& fighter);

    /// A fighter's disposal does not reach its children, so the match ends their listening through this.
    void disconnect();

private:
    using Picture = std::shared_ptr<platform::Image>;

    /// The layout that the settings ask for.
    void addGameControls();
    void addInstinctiveGameControls();
    void addInstinctivePictures();
    void addTraditionalGameControls();
    void addStick();

    /// A grid over the stage below the band of the player's bars.
    engine::GridUtil grid(unsigned columns, unsigned rows = 3) const;
    Picture show(std::string_view picture);
    Picture showSkillIcon(std::size_t button);
    Picture addTouchArea(const engine::GridUtil& cells, int column, int row, double alpha = 1);
    void addButton(const Picture& area, engine::Key key);
    void addDimmer(std::size_t button, const Picture& icon1, const Picture& icon2);

    template <typename Controller, typename... Arguments>
    void addController(Arguments&&... arguments);

    BaseCharacterPack& _fighter;
    double _stageWidth = 0;
    double _stageHeight = 0;
    std::vector<engine::IController*> _controllers;
    std::vector<std::unique_ptr<engine::QuickVisualize>> _pictures;
};

} // namespace torvane
