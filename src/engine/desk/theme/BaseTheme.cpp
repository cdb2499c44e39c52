/*
 * Each maker captures its settings by value and returns a function that applies them to a button
 * later, and `combineFunctions` chains such functions into one. A maker that gets unusable input
 * returns an empty function, which `combineFunctions` in turn refuses.
 */
#include "engine/desk/theme/BaseTheme.h"

#include "platform/base/Console.h"

namespace engine {

using platform::Button;
using platform::DisplayObject;
using platform::Image;
using platform::Skin;

BaseTheme::ButtonFunc BaseTheme::setButtonImageFunc(const DisplayObject* defaultSkin, const DisplayObject* downSkin,
                                                    const DisplayObject* selectedUpSkin) {
    // The cast gives null both for a missing skin and for one that is not an image, so one check
    // covers both.
    const auto* up = dynamic_cast<const Image*>(defaultSkin);
    const auto* down = dynamic_cast<const Image*>(downSkin);
    const auto* selected = dynamic_cast<const Image*>(selectedUpSkin);
    if (!up || !down || !selected) {
        platform::trace("[Alert] Invalid theme buttons images.");
        return {};
    }
    const platform::StateSkins skins{
        .up = Skin(up->texture()), .down = Skin(down->texture()), .selected = Skin(selected->texture())};
    return [skins](Button& button) { button.editStyle().skins = skins; };
}

BaseTheme::ButtonFunc BaseTheme::setButtonPaddingFunc(double top, double left, double right, double bottom) {
    // The parameters run top, left, right, bottom, but the button's padding runs top, right,
    // bottom, left: arguments 1, 2, 3, 4 become {1, 3, 4, 2}.
    return [=](Button& button) { button.setPadding({top, right, bottom, left}); };
}

BaseTheme::ButtonFunc BaseTheme::setButtonTextFormatFunc(const platform::TextFormat& textFormat) {
    return [textFormat](Button& button) { button.labelPart().setTextFormat(textFormat); };
}

BaseTheme::ButtonFunc BaseTheme::combineFunctions(std::vector<ButtonFunc> functions) {
    // Calling an empty `std::function` throws, so it is caught here and not when a button is
    // styled. An empty list passes and gives a function that does nothing.
    if (std::ranges::any_of(functions, std::logical_not())) {
        platform::trace("[Alert] Invalid theme skin funcs.");
        return {};
    }
    return [functions = std::move(functions)](Button& button) {
        for (const ButtonFunc& style : functions)
            style(button);
    };
}

} // namespace engine
