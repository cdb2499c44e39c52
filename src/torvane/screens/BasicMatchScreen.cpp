/*
 * Lets the user set up a match by choosing heroes and an arena. initialize builds the panels and
 * puts them behind three tabs, whose selection decides what is visible. When the screen is added
 * to the stage, dealSlots makes fresh slots from lastCharChoices, and updateListPlayer then turns
 * them into rows grouped by team. draw only places what initialize has built.
 */
#include "torvane/screens/BasicMatchScreen.h"

#include "platform/runtime/Runtime.h"
#include "torvane/packs/data/Arena.h"
#include "torvane/setting/BuildSettings.h"
#include "torvane/setting/Setting.h"
#include "torvane/ui/HeaderButtons.h"

namespace torvane {

using platform::Button;
using platform::Event;
using platform::ListRow;
using platform::ScrollBarMode;

namespace {

// A match uses each name at most once, so these 20 are enough for 21 slots, counting the human's.
constexpr const char* COMPUTER_NAMES[] = {
    "Ada",     "Bram",     "Cinder",   "Dagny", "Old Ebb", "Fen",       "Gus",  "Hollis",    "Ivy", "Jory",
    "Kestrel", "Lucky Lu", "Marigold", "Nix",   "Odo",     "Pip Ember", "Rook", "Sable Sue", "Tam", "Wren",
};

/// The heroes drop into the arena from this height.
constexpr double START_Y = 500;

constexpr double ROW_HEIGHT = 50;
constexpr double MARGIN = 50;
constexpr double ARENA_LIST_WIDTH = 200;
constexpr platform::Size TAB_BAR{225, 33};

// Draws a name at random and removes it from the list, which must not be empty. The name is copied
// before the erase, which would otherwise destroy what the iterator points to.
std::string takeAny(std::vector<std::string>& names) {
    const auto drawn = names.begin() + platform::runtime().random().below(static_cast<int>(names.size()));
    const std::string name = *drawn;
    names.erase(drawn);
    return name;
}

} // namespace

BasicMatchScreen::BasicMatchScreen(std::string name, int numTeam, int numTeamMember)
    : BaseScreen(std::move(name)), _numTeam(numTeam), _numTeamMember(numTeamMember) {
    // The first hero for the human, and Random for everyone else.
    const int random = static_cast<int>(_characters.size()) - 2;
    // resize keeps the first entry and fills only the new ones: two teams of two give 0 followed
    // by three times the index of Random.
    lastCharChoices = {0};
    lastCharChoices.resize(numTeam * numTeamMember, random);
}

void BasicMatchScreen::initialize() {
    addPlayersPanel();
    addArenaPanel();
    addComingSoonPanel();
    addTabs();
    addHeader();
}

void BasicMatchScreen::addHeader() {
    btnPrev->setIcon(interfaceTexture("UIIcons_Back"));
    btnNext->setIcon(interfaceTexture("UIIcons_OK"));
    btnNext->setStyleName(Button::DANGER_STYLE);
    _header->setTitle(screenName());
    _header->setLeftItem(btnPrev);
    _header->setRightItem(btnNext);
    addChild(_header);
}

void BasicMatchScreen::addPlayersPanel() {
    listPlayer->setStyleName(platform::GroupedList::INSET_STYLE);
    listPlayer->setSelectable(false);
    listPlayer->setRowStyleOverride([](ListRow& row) {
        row.setHeight(ROW_HEIGHT);
        row.setLabelOffset({25, 0});
    });
    addChild(listPlayer)->setScrollBarMode(ScrollBarMode::Fixed);
}

void BasicMatchScreen::addArenaPanel() {
    std::vector<platform::ListItem> items;
    for (const ArenaEntry& arena : _maps)
        items.push_back({arena.label});
    listMap->setItems(items);
    listMap->setRowStyleOverride([](ListRow& row) { row.setHeight(ROW_HEIGHT); });
    // Attached ahead of the selection below, so that a change reported by it also fills the
    // preview.
    listMap->addEventListener(Event::CHANGE, [this] { _preview->setTexture(selectedArena().thumbnail); }).detach();
    listMap->setSelectedIndex(static_cast<int>(_maps.size()) - 1);
    // draw lets the list cover the right-hand 200 of the preview, so the order in which these two
    // are added matters.
    addChild(_preview);
    addChild(listMap)->setScrollBarMode(ScrollBarMode::Fixed);
}

void BasicMatchScreen::addComingSoonPanel() {
    addChild(_comingSoon)->setBackground(platform::Skin::fill(platform::BLACK));
    _comingSoon->labelPart().setAlign(platform::Align::Center);
    _comingSoon->setText("\n\n<!> Coming Soon <!>\n\n\n");
}

void BasicMatchScreen::addTabs() {
    for (const char* icon : {"UIIcons_Characters", "UIIcons_Map", "UIIcons_Setting"})
        _tabs->addTab().setIcon(interfaceTexture(icon));
    addChild(_tabs)->addEventListener(Event::CHANGE, [this] { showSelectedTab(); }).detach();
    // Sets the visibility for the starting tab, without waiting for the user to change it.
    showSelectedTab();
}

void BasicMatchScreen::showSelectedTab() {
    const int tab = _tabs->selectedIndex();
    listPlayer->setVisible(tab == CHARACTERS);
    listMap->setVisible(tab == MAP);
    _preview->setVisible(tab == MAP);
    _comingSoon->setVisible(tab == SETTINGS);
}

void BasicMatchScreen::addedToStageHandler() {
    BaseScreen::addedToStageHandler();
    dealSlots();
    updateListPlayer();
}

void BasicMatchScreen::dealSlots() {
    // A fresh copy for each deal, since takeAny uses it up.
    std::vector<std::string> names(std::begin(COMPUTER_NAMES), std::end(COMPUTER_NAMES));
    const int count = _numTeam * _numTeamMember;
    _slots.clear();
    for (int slot = 0; slot < count; ++slot) {
        // Slot 0 is the human's, which matches the first entry of lastCharChoices.
        const bool isComputer = slot > 0;
        // The division comes before the shift, and gives each team its own bit: with two members,
        // slots 0 and 1 get 1 << 0 = 1, and slots 2 and 3 get 1 << 1 = 2.
        _slots.push_back({.team = Team{1} << slot / _numTeamMember,
                          .label = isComputer ? takeAny(names) : Setting::playerName(),
                          .position = {ARENA.width / (count + 1) * (slot + 1), START_Y},
                          .isComputer = isComputer,
                          .picker = getPicker(_characters, lastCharChoices.at(slot))});
    }
}

void BasicMatchScreen::updateListPlayer() {
    std::vector<platform::ListGroup> teams;
    for (char letter = 'A'; letter < 'A' + _numTeam; ++letter)
        teams.push_back({.header = std::string("Team ") + letter});
    // Relies on dealSlots having dealt the slots team by team: with two members, indexes 0 to 3
    // fall into groups 0, 0, 1 and 1.
    for (int index = 0; const PlayerSlot& slot : _slots)
        teams[index++ / _numTeamMember].children.push_back(
            {.label = slot.label, .accessory = slot.isComputer ? slot.picker : besideWikiButton(slot.picker)});
    listPlayer->setGroups(teams);
}

std::shared_ptr<NoThemePickerList> BasicMatchScreen::getPicker(std::span<const HeroEntry> data, int selectedIndex) {
    return std::make_shared<NoThemePickerList>(data, selectedIndex);
}

std::shared_ptr<platform::Control> BasicMatchScreen::besideWikiButton(std::shared_ptr<platform::Control> picker) {
    const auto both =
        std::make_shared<platform::LayoutGroup>(platform::Layout{.gap = 5, .align = platform::Align::Center});
    const auto wiki = both->addChild(std::make_shared<Button>());
    wiki->setStyleName(Button::CALL_TO_ACTION_STYLE);
    wiki->setIcon(interfaceTexture("UIIcons_Instruction"));
    wiki->setMaxSize({40, 40});
    wiki->onTriggered(openWikiHandler);
    both->addChild(std::move(picker));
    return both;
}

void BasicMatchScreen::openWikiHandler() {
    platform::runtime().openWebPage(WIKI_PAGE);
}

void BasicMatchScreen::draw() {
    // The order counts here: the tab bar is placed by the header's height, and the panels by the
    // bottom of the tab bar.
    layOutHeader(*_header, width(), {btnPrev.get(), btnNext.get()});
    _tabs->setBounds({(width() - TAB_BAR.width) / 2, _header->height(), TAB_BAR.width, TAB_BAR.height});

    const double top = _tabs->bounds().bottom();
    const platform::Rectangle panel{MARGIN, top, width() - 2 * MARGIN, height() - top};
    listPlayer->setBounds(panel);
    _comingSoon->setBounds(panel);
    listMap->setBounds({panel.right() - ARENA_LIST_WIDTH, top, ARENA_LIST_WIDTH, panel.height});

    // The first arena's picture sets the shape for whichever arena is selected, so _maps must not
    // be empty.
    const platform::Texture& picture = _maps.front().thumbnail;
    // Keeps the picture's proportions at the full width of the panel: a 400 by 300 picture in a
    // panel 800 wide becomes 600 high, and its lower edge rests on the panel's.
    const double previewHeight = panel.width * picture.height() / picture.width();
    _preview->setBounds({panel.x, panel.bottom() - previewHeight, panel.width, previewHeight});
}

} // namespace torvane
