#pragma once

#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Sound.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Theme.h"
#include "platform/ui/skin/StateSkins.h"
#include "platform/ui/text/Font.h"

#include <optional>

namespace platform {
class Button;
class Label;
class ListRow;
class TextInput;
} // namespace platform

namespace torvane {

/// The look and the click of every control: dark skins, white pixel text. All its sizes are given in the pixels of its
/// atlas, and come to `scale` stage units each.
///
/// The source is in four files: what all controls share (MobileTheme.cpp), buttons, lists and fields.
class MobileTheme final : public platform::Theme {
public:
    static inline double interfaceScale = 1;

    /// Styles what comes under the container, or with none, the whole stage.
    explicit MobileTheme(platform::Container* container = nullptr, double atlasScale = 1);

    void dispose() override;

    const platform::TextFormat& getPrimaryTextFormat() const { return _primary; }
    void playClickSoundHandler() const { clickSound.play(); }

    const double scale;
    const int fontSize;
    const int inputFontSize;
    const int originalDPI;
    const bool scaleToDPI = false;
    const platform::Sound clickSound{"sounds/click.ogg"};

private:
    using Button = platform::Button;

    // The three sizes that recur.
    static constexpr double CONTROL = 66;
    static constexpr double TOUCH = 88;
    static constexpr double SMALL = 44;

    void registerFrames();
    void registerButtons();
    void registerLists();
    void registerPickers();
    void registerFields();
    void registerRanges();

    void styleText(platform::Label& label) const;
    void styleFace(Button& button, platform::StateSkins skins, double size) const;
    void styleButton(Button& button, platform::StateSkins skins) const;
    void styleChoice(Button& button, const std::string& family) const;
    void styleRow(platform::ListRow& row, platform::StateSkins skins) const;
    void styleInput(platform::TextInput& input) const;
    void giveClick(Button& button) const;

    platform::Skin skin(const std::string& name) const { return platform::Skin(_atlas->picture(name)); }
    /// The skins "FAMILY-up" and "FAMILY-down", with the common one for the disabled state.
    platform::StateSkins buttonSkins(const std::string& family) const;
    platform::StateSkins standardSkins() const;
    platform::StateSkins insetSkins() const { return {.up = skin("inset"), .disabled = skin("inset-disabled")}; }

    platform::Size size(double width, double height) const { return {width * scale, height * scale}; }
    platform::Size square(double side) const { return size(side, side); }
    platform::Padding padding(double vertical, double horizontal) const {
        return platform::Padding::sides(vertical * scale, horizontal * scale);
    }

    std::optional<platform::TextureAtlas> _atlas;
    platform::TextFormat _primary;
    platform::TextFormat _disabled;
    platform::TextFormat _scrollingText;
    platform::TextFormat _input;
};

} // namespace torvane
