#include "engine/desk/planes/BasePlane.h"

#include "engine/utils/SwapRemove.h"

#include <algorithm>

namespace engine {

BasePlane::BasePlane(double hScrollRatio, double vScrollRatio)
    : _hScrollSpeed(hScrollRatio), _vScrollSpeed(vScrollRatio) {
    setSnapsToPixels(true);
}

void BasePlane::init() {
    _isDisposed = false;
    _isShowed = true;
    setFilter(nullptr);
}

void BasePlane::update() {
    // Backwards, so that the visual that moves into a freed slot has had its turn.
    for (auto i = std::ssize(_visualizeList); i-- > 0;) {
        const auto slot = _visualizeList.begin() + i;
        if ((*slot)->isDisposed())
            takeOff(slot);
        else if (_isShowed)
            (*slot)->update();
    }
}

void BasePlane::dispose() {
    _isDisposed = true;
    removeChildren();
    for (const auto& visualize : _visualizeList)
        visualize->dispose();
    _visualizeList.clear();
}

IBaseVisualize* BasePlane::addVisualize(std::unique_ptr<IBaseVisualize> visualize) {
    if (!visualize || !visualize->displayObject())
        return nullptr;

    // A pack that is revived in the step in which it ended still has its last visual here.
    if (const IRect* rect = visualize->rect()) {
        const auto older = std::ranges::find(_visualizeList, rect, &IBaseVisualize::rect);
        if (older != _visualizeList.end())
            takeOff(older);
    }

    addChild(visualize->displayObject());
    visualize->setDisplayAt(this);
    return _visualizeList.emplace_back(std::move(visualize)).get();
}

std::unique_ptr<IBaseVisualize> BasePlane::removeVisualize(IBaseVisualize& visualize) {
    if (IBasePlane* plane = visualize.displayAt(); plane != this)
        return plane ? plane->removeVisualize(visualize) : nullptr;
    const auto slot = std::ranges::find(_visualizeList, &visualize, [](const auto& listed) { return listed.get(); });
    return slot != _visualizeList.end() ? takeOff(slot) : nullptr;
}

std::unique_ptr<IBaseVisualize> BasePlane::takeOff(VisualList::iterator slot) {
    std::unique_ptr<IBaseVisualize> visualize = std::move(*slot);
    swapRemoveAt(_visualizeList, slot - _visualizeList.begin());
    removeChild(*visualize->displayObject());
    visualize->setDisplayAt(nullptr);
    return visualize;
}

} // namespace engine
