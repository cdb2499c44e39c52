#pragma once

#include "engine/desk/screens/BaseScreen.h"
#include "platform/ui/Header.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/scroll/GroupedList.h"
#include "platform/ui/scroll/ScrollText.h"
#include "torvane/packs/data/Team.h"
#include "torvane/screens/data/ArenaEntry.h"
#include "torvane/ui/ArenaPreview.h"
#include "torvane/ui/NoThemePickerList.h"

namespace torvane {

/// One row of the players list.
struct PlayerSlot {
    Team team = 0;
    std::string label;
    /// Where its hero starts in the arena.
    platform::Point position;
    bool isComputer = false;
    std::shared_ptr<NoThemePickerList> picker;
};

/// Sets up one kind of match: a hero for each slot of each team, and the arena. The loader reads the choices.
class BasicMatchScreen final : public engine::BaseScreen {
public:
    BasicMatchScreen(std::string name, int numTeam, int numTeamMember);

    const std::shared_ptr<platform::Button> btnPrev = std::make_shared<platform::Button>("Wait");
    const std::shared_ptr<platform::Button> btnNext = std::make_shared<platform::Button>("Fight!");
    const std::shared_ptr<platform::GroupedList> listPlayer = std::make_shared<platform::GroupedList>();
    const std::shared_ptr<platform::List> listMap = std::make_shared<platform::List>();
    /// The pickers' indexes in the last match that was built from this screen. Each showing starts from them.
    std::vector<int> lastCharChoices;

    /// Team by team. The first is the human's.
    const std::vector<PlayerSlot>& slots() const { return _slots; }
    const ArenaEntry& selectedArena() const { return _maps.at(listMap->selectedIndex()); }

private:
    /// In the order of the tab bar.
    enum Tab { CHARACTERS, MAP, SETTINGS };

    void initialize() override;
    void addHeader();
    void addPlayersPanel();
    void addArenaPanel();
    void addComingSoonPanel();
    void addTabs();
    void showSelectedTab();

    void addedToStageHandler() override;
    void dealSlots();
    void updateListPlayer();
    /// A hero picker over the entries, with one of them chosen.
    static std::shared_ptr<NoThemePickerList> getPicker(std::span<const HeroEntry> data, int selectedIndex = 0);
    static std::shared_ptr<platform::Control> besideWikiButton(std::shared_ptr<platform::Control> picker);
    static void openWikiHandler();

    void draw() override;

    const int _numTeam = 0;
    const int _numTeamMember = 0;
    const std::vector<HeroEntry> _characters = heroEntries();
    const std::vector<ArenaEntry> _maps = arenaEntries();
    std::vector<PlayerSlot> _slots;

    const std::shared_ptr<platform::Header> _header = std::make_shared<platform::Header>();
    const std::shared_ptr<platform::TabBar> _tabs = std::make_shared<platform::TabBar>();
    const std::shared_ptr<ArenaPreview> _preview = std::make_shared<ArenaPreview>();
    const std::shared_ptr<platform::ScrollText> _comingSoon = std::make_shared<platform::ScrollText>();
};

} // namespace torvane
