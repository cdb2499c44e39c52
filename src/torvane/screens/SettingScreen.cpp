/*
 * Edits the player's name, the frame rate and the controller type in controls that sit in the rows
 * of a list. Values come in from Setting in addedToStageHandler and go back out in save, so the
 * controls hold a draft in between.
 */
#include "torvane/screens/SettingScreen.h"

#include "torvane/setting/Setting.h"
#include "torvane/ui/HeaderButtons.h"

namespace torvane {

namespace {

constexpr double MARGIN = 20;
constexpr double FIELD_HEIGHT = 45;
constexpr double FRAME_RATE_STEP = 5;

} // namespace

SettingScreen::SettingScreen(std::string name) : BaseScreen(std::move(name)) {
    // Ahead of the wiring, so that the settings are saved before the screen is left.
    btnOK->onTriggered([this] { save(); });
}

void SettingScreen::initialize() {
    setBackIcon(*btnPrev);
    setLeadingIcon(*btnOK, "UIIcons_OK");
    btnOK->setStyleName(platform::Button::DANGER_STYLE);
    _header->setTitle("Game Setting");
    _header->setLeftItem(btnPrev);
    _header->setRightItem(btnOK);
    addChild(_header);

    _frameRate->setRange(Setting::MIN_FRAME_RATE, Setting::MAX_FRAME_RATE, FRAME_RATE_STEP);
    // An item's index is its controller type.
    _controlType->setItems({{"Instinctive"}, {"Traditional"}});
    // The sample is one letter longer than the longest label, which leaves some room when the list
    // is sized by it.
    _controlType->internalList().setTypicalItem({"TraditionalX"});
    _controlType->internalList().setRowStyleOverride([](platform::ListRow& row) {
        row.editStyle().skins.up = platform::Skin::fill(0x333333);
        row.labelPart().setMinSize({100, 0});
    });

    _settingList->setSelectable(false);
    _settingList->setItems({{.label = "Your Name", .accessory = _playerName},
                            {.label = "Frame Rate", .accessory = _frameRate},
                            {.label = "Controllor Type", .accessory = _controlType}});
    addChild(_settingList);
}

void SettingScreen::addedToStageHandler() {
    BaseScreen::addedToStageHandler();
    // The controls outlive a showing, so refilling them here drops edits that were left with
    // "Back".
    _playerName->setText(Setting::playerName());
    _frameRate->setValue(Setting::frameRate());
    _controlType->setSelectedIndex(Setting::controlType());
}

void SettingScreen::draw() {
    layOutHeader(*_header, width(), {btnPrev.get(), btnOK.get()});
    // The top is cut to a whole unit, and the extra 1 makes up for the lost fraction, so no strip
    // stays bare at the bottom. With a header of 50.6 on a screen 320 high, the list starts at 50
    // and is 270.4 high, ending at 320.4.
    _settingList->setBounds(
        {MARGIN, std::trunc(_header->height()), width() - 2 * MARGIN, height() - _header->height() + 1});
    _playerName->setHeight(FIELD_HEIGHT);
    _frameRate->setHeight(FIELD_HEIGHT);
}

void SettingScreen::save() const {
    engine::ISetting& setting = Setting::CURRENT_SETTING();
    setting.setData(Setting::PLAYER_NAME_SETTING, _playerName->text());
    setting.setData(Setting::FRAME_RATE_SETTING, _frameRate->value());
    // The index is stored as it stands, so reordering the items would change the meaning of
    // settings already saved.
    setting.setData(Setting::CONTROL_TYPE, static_cast<double>(_controlType->selectedIndex()));
    setting.apply();
}

} // namespace torvane
