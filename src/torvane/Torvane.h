#pragma once

#include "engine/desk/planes/BasePlane.h"
#include "engine/world/SBaseWorld.h"
#include "platform/display/TextureAtlas.h"

#include <optional>
#include <string_view>

namespace platform {
struct AdFailure;
}

namespace engine {
class IBaseScreen;
class SBaseDesk;
} // namespace engine

namespace torvane {

class BasicMatchScreen;
class GameModeScreen;
class MenuScreen;
class MobileTheme;
class Setting;
class TVNLoadingSetting;

/// The application, as the paid edition. It builds every screen and wires the ways between them. Its class-wide values
/// are made once and serve every screen and every match.
///
/// The source is in two files: start-up and advertising (Torvane.cpp), and the screens' flow (TorvaneScreens.cpp).
class Torvane : public engine::SBaseWorld {
public:
    // The advertising placements.
    static constexpr char MAIN_MENU[] = "main_menu";
    static constexpr char PAUSE_MENU[] = "pause_menu";
    static constexpr char LEVEL_COMPLETE[] = "level_complete";

    static inline bool isPAID_VERSION = true;
    /// The interface atlas, and the embedded files that it is built from.
    static inline std::optional<platform::TextureAtlas> UI_TEXTURES;
    static constexpr std::string_view UIPNG = "atlases/UI.png";
    static constexpr std::string_view UIXML = "atlases/UI.xml";
    static inline std::shared_ptr<MobileTheme> THEME;

    // From the bottom up, with their scroll ratios.
    static inline const auto BGPlane = std::make_shared<engine::BasePlane>(0.7, 0.9);
    static inline const auto FGPlane = std::make_shared<engine::BasePlane>(1, 1);
    static inline const auto MainGamePlane = std::make_shared<engine::BasePlane>(1, 1);
    static inline const auto BarPlane = std::make_shared<engine::BasePlane>(1, 1);
    static inline const auto InterfacePlane = std::make_shared<engine::BasePlane>(0, 0);

    explicit Torvane(bool isPAID = true);
    /// Ends the match, if there is one, and leaves the class-wide values fit for another application.
    ~Torvane() override;

    /// Does nothing in the paid edition.
    static void showAdContent(const std::string& placementID);

private:
    void afterBuildWorld() override;
    void launchAdService();
    static void onContentFailed(const platform::AdFailure& failure);

    template <typename Screen, typename... Arguments>
    Screen& addScreen(std::string_view id, Arguments... arguments);
    /// These return the screen that leads to all that they add.
    MenuScreen& addScreens();
    GameModeScreen& addTutorials();
    GameModeScreen& addBattleModes(const engine::IBaseScreen& loading);
    engine::IBaseScreen& addLoadingAndGame();
    void setMatchScreen(BasicMatchScreen& screen, bool needCheckWin = true, bool needAI = true);

    std::unique_ptr<Setting> _setting;
    engine::SBaseDesk* cDesk = nullptr;
    std::unique_ptr<TVNLoadingSetting> _loadingSetting;
    platform::Handle _adFailures;
};

} // namespace torvane
