#pragma once

#include "engine/desk/screens/BaseGameScreen.h"
#include "platform/display/Image.h"
#include "platform/ui/ButtonGroup.h"
#include "platform/ui/Header.h"
#include "platform/ui/scroll/List.h"

namespace platform {
class TouchEvent;
}

namespace torvane {

/// The screen on which a match is played. Above the match's planes it has the pause picture, the pause pop-up and the
/// results, which it shows for the first result event of each showing.
class GameScreen final : public engine::BaseGameScreen {
public:
    static constexpr std::string_view CONTINUE = "Continue!";
    static constexpr std::string_view SURRENDER = "Surrender...";
    static constexpr std::string_view NEXT_BATTLE = "Next Battle";
    static constexpr std::string_view pauseLabels[] = {CONTINUE, SURRENDER};

    using BaseGameScreen::BaseGameScreen;

    bool hasShowResults = false;
    /// A touch on it pauses. It dispatches `Event::TRIGGERED` when the match has been left.
    const std::shared_ptr<platform::Image> imgPause = std::make_shared<platform::Image>();
    /// The pause pop-up.
    const std::shared_ptr<platform::ButtonGroup> btnModes = std::make_shared<platform::ButtonGroup>();

private:
    void initialize() override;
    void addedToStageHandler() override;
    void draw() override;

    void prevTriggerHandler(const platform::TouchEvent& event);
    void dispatchModeLabel(std::string_view label);
    // The match's three results, each shown under its own words.
    void showWinResultHandler();
    void showLossResultHandler();
    void showDrawResultHandler();
    void showResults(std::string_view title);
    void setResultsShown(bool areShown);
    void exitGame();

    const std::shared_ptr<platform::Header> _headerResult = std::make_shared<platform::Header>();
    const std::shared_ptr<platform::Button> _btnDone = std::make_shared<platform::Button>(NEXT_BATTLE);
    const std::shared_ptr<platform::List> _listResult = std::make_shared<platform::List>();
};

} // namespace torvane
