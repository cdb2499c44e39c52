/*
 * Declares a loading screen that adds a panel of tips to the base's progress bar, with one list of
 * tips for each controller type.
 */
#pragma once

#include "engine/desk/screens/LoadingScreen.h"
#include "platform/ui/scroll/ScrollText.h"

namespace torvane {

/// The loading screen, with a tip to read above the bar.
class TVNLoadingScreen final : public engine::LoadingScreen {
public:
    explicit TVNLoadingScreen(std::string name);

    const std::shared_ptr<platform::ScrollText> _scrollText = std::make_shared<platform::ScrollText>();

private:
    void initialize() override;
    // Picks the tip anew at each showing, so a changed controller type takes effect.
    void addedToStageHandler() override;
    // Does not call the base's draw, and so places the bar as well.
    void draw() override;

    // Shown for either controller type, so a tip added here has to hold for both.
    const std::vector<std::string> _tips{
        "Some attacks knock enemies back.",
        "A hero cannot be hurt while using a skill.",
        "Earphones bring out the music and the sound effects.",
        "Heroes differ in defence, jumps in the air and regeneration.",
        "If you enjoy Torvane, tell your friends about it!",
        "There is more to find on the game's wiki.",
    };
    /// The general tips follow these.
    std::vector<std::string> _instinctiveTips{
        "Try a double tap on the move area!",
        "Turn the device back after each tilt, or your hero will jump again.",
    };
};

} // namespace torvane
