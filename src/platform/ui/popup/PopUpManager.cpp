/*
 * Puts each pop-up on a layer of its own, the size of the stage, which becomes the last child of
 * the root. No register is kept: a control counts as a pop-up when its parent is such a layer, and
 * the top one is found among the root's children. The layer places its pop-up and reports touches
 * that miss it.
 */
#include "platform/ui/popup/PopUpManager.h"

#include "platform/display/DisplayEngine.h"

#include <ranges>

namespace platform {
namespace {

PopUpManager::OverlayFactory overlayFactory;

Container& popUpRoot() {
    DisplayEngine& display = DisplayEngine::current();
    auto* root = dynamic_cast<Container*>(display.root().get());
    // The stage itself serves when the root is null or cannot hold children.
    return root ? *root : display.stage();
}

/// A sheet over the whole stage, with one pop-up on it.
class PopUpLayer final : public Control {
public:
    PopUpLayer(std::shared_ptr<Control> popUp, PopUpOptions options) : _options(std::move(options)) {
        const Stage& stage = DisplayEngine::current().stage();
        setSize(stage.stageWidth(), stage.stageHeight());
        // Added before the pop-up, so the overlay lies beneath it.
        if (_options.hasOverlay && overlayFactory) {
            const auto overlay = addChild(overlayFactory());
            overlay->setWidth(width());
            overlay->setHeight(height());
        }
        _popUp = addChild(std::move(popUp));
        followFingers();
    }

    Control& popUp() const { return *_popUp; }

private:
    void draw() override {
        if (_options.place)
            _options.place(localBounds());
        else
            _popUp->setPosition(localBounds().center() - _popUp->localBounds().center());
    }

    bool fingerDown(Point point, const DisplayObject&) override {
        // Both the bounds and the point are in the layer's coordinates.
        if (_options.onTouchOutside && !_popUp->bounds().contains(point))
            _options.onTouchOutside();
        return false;
    }

    std::shared_ptr<Control> _popUp;
    PopUpOptions _options;
};

} // namespace

void PopUpManager::setOverlayFactory(OverlayFactory factory) {
    overlayFactory = std::move(factory);
}

void PopUpManager::addPopUp(std::shared_ptr<Control> popUp, PopUpOptions options) {
    // A control that is already up loses its old layer first; moving only the control would leave
    // that layer over the stage.
    removePopUp(*popUp);
    // Done before the layer goes in, so that fingers already down do not go on working the
    // controls behind it.
    Control::forgetFingers(popUpRoot());
    popUpRoot().addChild(std::make_shared<PopUpLayer>(std::move(popUp), std::move(options)));
}

void PopUpManager::removePopUp(Control& popUp) {
    if (!isPopUp(popUp))
        return;
    // Holds the layer, and through it the pop-up, until both are detached. Afterwards the control
    // has no parent and can be shown again.
    const auto layer = popUp.parent()->shared_from_this();
    layer->removeFromParent();
    popUp.removeFromParent();
}

bool PopUpManager::isPopUp(const Control& control) {
    // The cast of a null parent is null, so a control without a parent is no pop-up.
    return dynamic_cast<const PopUpLayer*>(control.parent()) != nullptr;
}

Control* PopUpManager::topPopUp() {
    // Later children lie on top, hence the search from the back.
    for (const auto& child : popUpRoot().children() | std::views::reverse)
        if (const auto* layer = dynamic_cast<const PopUpLayer*>(child.get()))
            return &layer->popUp();
    return nullptr;
}

} // namespace platform
