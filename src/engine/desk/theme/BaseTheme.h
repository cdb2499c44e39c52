#pragma once

#include "platform/display/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/Theme.h"

namespace engine {

/// Makes styling functions for a theme's buttons out of small parts. By itself it changes no look. What cannot be made
/// is an empty function, and costs a console line.
class BaseTheme {
public:
    using ButtonFunc = std::function<void(platform::Button&)>;

    explicit BaseTheme(platform::Theme& base) : theme(base) {}

    platform::Theme& theme;

    /// Each skin must be an image.
    static ButtonFunc setButtonImageFunc(const platform::DisplayObject* defaultSkin,
                                         const platform::DisplayObject* downSkin,
                                         const platform::DisplayObject* selectedUpSkin);
    static ButtonFunc setButtonPaddingFunc(double top, double left, double right, double bottom);
    static ButtonFunc setButtonTextFormatFunc(const platform::TextFormat& textFormat);
    /// Calls them in order. None may be empty.
    static ButtonFunc combineFunctions(std::vector<ButtonFunc> functions);
};

} // namespace engine
