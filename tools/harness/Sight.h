#pragma once

#include "platform/display/Container.h"

#include <string>
#include <vector>

/// Finding things as a player does: by looking at the stage. Only what is visible counts, though it may be scrolled out
/// of view, and only what is in the pop-up while one is open. Lists are in the order of drawing.
namespace harness {

std::vector<platform::DisplayObject*> visibleObjects();

template <typename Type>
std::vector<Type*> findAll() {
    std::vector<Type*> found;
    for (platform::DisplayObject* object : visibleObjects())
        if (auto* match = dynamic_cast<Type*>(object))
            found.push_back(match);
    return found;
}

/// Of every label that has one.
std::vector<std::string> visibleTexts();
bool isTextVisible(std::string_view text);

/// The topmost label with this text, and the topmost image of this interface picture. They throw if there is none.
platform::DisplayObject& findText(std::string_view text);
platform::DisplayObject& findPicture(std::string_view picture);

/// In stage units.
platform::Rectangle boundsOnStage(const platform::DisplayObject& object);

} // namespace harness
