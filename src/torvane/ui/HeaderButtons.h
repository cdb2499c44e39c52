#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Header.h"
#include "torvane/ui/InterfaceImage.h"

#include <cmath>

namespace torvane {

/// An icon, set a little apart from the label.
inline void setLeadingIcon(platform::Button& button, std::string_view picture) {
    button.setIcon(interfaceTexture(picture));
    button.setIconOffset({-5, 0});
}

inline void setBackIcon(platform::Button& button) {
    setLeadingIcon(button, "UIIcons_Back");
    button.setLabelOffset({0, -1});
}

/// Spans a header over the screen and sizes its buttons, which on the narrowest phones give way to a long title.
inline void layOutHeader(platform::Header& header, double width, std::initializer_list<platform::Button*> buttons) {
    constexpr platform::Size BUTTON{150, 40};
    constexpr double TITLE_GAP = 8;
    const double besideTitle = (width - header.padding().around(header.titlePart().preferredSize()).width) / 2;
    header.setWidth(width);
    for (platform::Button* button : buttons)
        button->setSize(std::min(BUTTON.width, std::floor(besideTitle - TITLE_GAP)), BUTTON.height);
}

} // namespace torvane
