#pragma once

#include "platform/display/Image.h"
#include "torvane/Torvane.h"

namespace torvane {

inline const platform::Texture& interfaceTexture(std::string_view picture) {
    return Torvane::UI_TEXTURES->getTexture(picture);
}

/// A new image of one picture of the interface atlas.
inline std::shared_ptr<platform::Image> interfaceImage(std::string_view picture) {
    return std::make_shared<platform::Image>(interfaceTexture(picture));
}

} // namespace torvane
