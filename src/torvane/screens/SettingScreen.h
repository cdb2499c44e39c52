/*
 * Declares the settings screen: a header with two buttons, and a list whose rows carry the inputs.
 * The buttons are public so that code outside can listen to them and leave the screen.
 */
#pragma once

#include "engine/desk/screens/BaseScreen.h"
#include "platform/ui/Header.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/popup/PickerList.h"

namespace torvane {

/// Edits the three settings. Each showing starts from what is stored, and only "Save" stores anything.
class SettingScreen final : public engine::BaseScreen {
public:
    // Attaches save to btnOK at once, so a handler added later finds the new values stored.
    explicit SettingScreen(std::string name);

    const std::shared_ptr<platform::Button> btnPrev = std::make_shared<platform::Button>("Back");
    const std::shared_ptr<platform::Button> btnOK = std::make_shared<platform::Button>("Save");

private:
    void initialize() override;
    void addedToStageHandler() override;
    void draw() override;
    // Reads the inputs and writes to the shared current setting, which is why it can be const.
    void save() const;

    const std::shared_ptr<platform::Header> _header = std::make_shared<platform::Header>();
    const std::shared_ptr<platform::List> _settingList = std::make_shared<platform::List>();
    const std::shared_ptr<platform::TextInput> _playerName = std::make_shared<platform::TextInput>();
    const std::shared_ptr<platform::NumericStepper> _frameRate = std::make_shared<platform::NumericStepper>();
    // Its selected index stands for the controller type.
    const std::shared_ptr<platform::PickerList> _controlType = std::make_shared<platform::PickerList>();
};

} // namespace torvane
