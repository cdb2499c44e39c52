/*
 * Each query walks the display tree afresh from one root, then filters the flat list by type and
 * by text or texture. Nothing is kept between calls. The pointers and references that come back
 * are to live display objects and own nothing, so look again after a change of screen.
 */
#include "harness/Sight.h"

#include "platform/base/Error.h"
#include "platform/display/DisplayEngine.h"
#include "platform/ui/Label.h"
#include "platform/ui/popup/PopUpManager.h"
#include "torvane/ui/InterfaceImage.h"

namespace harness {

using platform::DisplayObject;
using platform::Label;

namespace {

// Parents go in before their children, so a later entry is drawn over an earlier one. An invisible
// container returns before its children are reached, which leaves out even those that are visible
// themselves.
void collect(DisplayObject& object, std::vector<DisplayObject*>& objects) {
    if (!object.isVisible())
        return;
    objects.push_back(&object);
    if (const auto* container = dynamic_cast<platform::Container*>(&object))
        for (const auto& child : container->children())
            collect(*child, objects);
}

template <typename Type>
DisplayObject& topmost(std::string_view name, auto isWanted) {
    const std::vector<Type*> all = findAll<Type>();
    // Searching from the back finds the match drawn last: of matches at 2 and 5, the one at 5.
    const auto found = std::find_if(all.rbegin(), all.rend(), isWanted);
    if (found == all.rend())
        throw platform::Error(std::string(name), "It is not on the screen");
    return **found;
}

} // namespace

std::vector<DisplayObject*> visibleObjects() {
    std::vector<DisplayObject*> objects;
    DisplayObject* popUp = platform::PopUpManager::topPopUp();
    collect(popUp ? *popUp : platform::DisplayEngine::current().stage(), objects);
    return objects;
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const Label* label : findAll<Label>())
        if (!label->isEmpty())
            texts.push_back(label->text());
    return texts;
}

bool isTextVisible(std::string_view text) {
    // The whole text must be equal; a part of a label does not count.
    return std::ranges::count(visibleTexts(), text) > 0;
}

DisplayObject& findText(std::string_view text) {
    return topmost<Label>(text, [text](const Label* label) { return label->text() == text; });
}

DisplayObject& findPicture(std::string_view picture) {
    const platform::Texture& wanted = torvane::interfaceTexture(picture);
    return topmost<platform::Image>(picture, [&](const platform::Image* image) { return image->texture() == wanted; });
}

platform::Rectangle boundsOnStage(const DisplayObject& object) {
    return object.boundsIn(platform::DisplayEngine::current().stage());
}

} // namespace harness
