#pragma once

#include "engine/desk/screens/setting/LoadingSetting.h"

namespace torvane {

class BasicMatchScreen;
class GameScreen;
class NormalGameLevel;

/// The loader: builds a whole match at once from the choices on a set-up screen. The bar then runs at its own pace.
class TVNLoadingSetting final : public engine::LoadingSetting {
public:
    BasicMatchScreen* matchScreen = nullptr;
    /// Both are false in practice.
    bool needCheckWin = true;
    bool withAI = true;

    TVNLoadingSetting(BasicMatchScreen* setUpScreen, GameScreen& gameScreen,
                      std::shared_ptr<platform::ProgressBar> progressBar, double progressTweenTime = 2,
                      double progressCompleteDelay = 1.5);

    void loadGame() override;

private:
    void createHeroes(NormalGameLevel& level) const;

    GameScreen& _gameScreen;
};

} // namespace torvane
