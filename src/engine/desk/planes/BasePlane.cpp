/*
 * Keeps three records in step: the plane's display children, its list of visuals, and each
 * visual's link back to its plane. Adding and taking off change all three together, and the link
 * leads a removal to the plane that really holds the visual. The step update drops ended visuals
 * even while the plane is not showed.
 */
#include "engine/desk/planes/BasePlane.h"

#include "engine/utils/SwapRemove.h"

#include <algorithm>

namespace engine {

BasePlane::BasePlane(double hScrollRatio, double vScrollRatio)
    : _hScrollSpeed(hScrollRatio), _vScrollSpeed(vScrollRatio) {
    setSnapsToPixels(true);
}

BasePlane::~BasePlane() {
    // The visuals can outlive the plane, so none may keep a link to it.
    for (IBaseVisualize* visualize : _visualizeList)
        visualize->setDisplayAt(nullptr);
}

void BasePlane::init() {
    _isDisposed = false;
    _isShowed = true;
    setFilter(nullptr);
}

void BasePlane::update() {
    // Backwards, so that the visual that moves into a freed slot has had its turn.
    for (auto i = _visualizeList.size(); i-- > 0;) {
        IBaseVisualize& visualize = *_visualizeList[i];
        if (visualize.isDisposed())
            takeOff(i);
        else if (_isShowed)
            visualize.update();
    }
}

void BasePlane::dispose() {
    _isDisposed = true;
    removeChildren();
    for (IBaseVisualize* visualize : _visualizeList) {
        // The link goes first, so a removeVisualize call made during the visual's dispose finds no
        // plane and leaves this list alone while it is being walked.
        visualize->setDisplayAt(nullptr);
        visualize->dispose();
    }
    _visualizeList.clear();
}

IBaseVisualize* BasePlane::addVisualize(IBaseVisualize& visualize) {
    if (!visualize.displayObject())
        return nullptr;
    // A pack that is revived in the step in which it ended is still here.
    removeVisualize(visualize);
    addChild(visualize.displayObject());
    visualize.setDisplayAt(this);
    _visualizeList.push_back(&visualize);
    return &visualize;
}

IBaseVisualize* BasePlane::removeVisualize(IBaseVisualize& visualize) {
    IBasePlane* plane = visualize.displayAt();
    if (!visualize.displayObject() || !plane)
        return nullptr;
    if (plane != this)
        return plane->removeVisualize(visualize);
    const auto slot = std::ranges::find(_visualizeList, &visualize);
    if (slot == _visualizeList.end())
        return nullptr;
    takeOff(static_cast<std::size_t>(slot - _visualizeList.begin()));
    return &visualize;
}

void BasePlane::takeOff(std::size_t slot) {
    // Taken before the removal, which puts another visual in this slot or shortens the list.
    IBaseVisualize& visualize = *_visualizeList[slot];
    swapRemoveAt(_visualizeList, slot);
    removeChild(*visualize.displayObject());
    visualize.setDisplayAt(nullptr);
}

} // namespace engine
