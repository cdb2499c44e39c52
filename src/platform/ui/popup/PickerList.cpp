/*
 * Ties a button to a list that is kept while closed. The button opens the list as a pop-up,
 * centred or in a callout; the list's CHANGE renews the button's label, and its TRIGGERED closes
 * the pop-up. `_popUp` holds what is on show and is null when closed.
 */
#include "platform/ui/popup/PickerList.h"

#include "platform/display/Stage.h"
#include "platform/ui/popup/Callout.h"
#include "platform/ui/popup/PopUpManager.h"

namespace platform {

// Two events are needed: a tap on the row already selected sends TRIGGERED without CHANGE, and
// must still close the list.
PickerList::PickerList()
    : _selection(_list->addEventListener(Event::CHANGE, [this] { showSelection(); })),
      _choice(_list->addEventListener(Event::TRIGGERED, [this] { close(); })) {
    _button->onTriggered([this] { open(); });
}

void PickerList::setItems(const std::vector<ListItem>& items) {
    _list->setItems(items);
    // Filling the list has already dropped the old selection, so a refill can dispatch CHANGE
    // twice: for NONE, then for row 0.
    setSelectedIndex(items.empty() ? List::NONE : 0);
}

void PickerList::showSelection() {
    _button->setLabel(selectedIndex() == List::NONE ? "" : _list->rows()[selectedIndex()]->label());
    dispatchEventWith(Event::CHANGE);
}

void PickerList::open() {
    if (isOpen())
        return;
    PopUpOptions options{.onTouchOutside = [this] { close(); }};
    if (_margins) {
        _popUp = _list;
        options.place = [this](const Rectangle& stage) { placeCentered(stage); };
    } else {
        const auto callout = std::make_shared<Callout>(_list);
        _popUp = callout;
        // The origin is the picker's place at the moment of opening, and is not measured again
        // when the stage changes.
        options.place = [&bubble = *callout, origin = boundsIn(*stage())](const Rectangle& stage) {
            bubble.pointAt(origin, stage);
        };
        options.hasOverlay = false;
    }
    PopUpManager::addPopUp(_popUp, std::move(options));

    // The list must know its size before it can scroll to the selection.
    static_cast<Control*>(_popUp->parent())->validate();
    // The order matters: the layer has now placed the pop-up, and a callout can pass its size on
    // to the list.
    _popUp->validate();
    _list->scrollToSelection();
}

void PickerList::placeCentered(const Rectangle& stage) {
    // Short labels must still make a target for a thumb.
    constexpr double LEAST_WIDTH = 320;
    const Rectangle room = _margins->inside(stage);
    const Size wanted = _list->preferredSize();
    // The room wins over the least width: 200 wanted becomes 320 in a room of 600, but 300 in a
    // room of 300.
    const double width = std::min(std::max(wanted.width, LEAST_WIDTH), room.width);
    const double height = std::min(wanted.height, room.height);
    _list->fitInto({room.center().x - width / 2, room.center().y - height / 2, width, height});
}

void PickerList::close() {
    // `_popUp` is emptied before the removal, so a close() called meanwhile does nothing, and the
    // local pointer keeps the pop-up alive until it is done.
    if (const auto popUp = std::exchange(_popUp, nullptr))
        PopUpManager::removePopUp(*popUp);
}

void PickerList::onRemovedFromStage() {
    Control::onRemovedFromStage();
    // The pop-up hangs on its own layer and not below the picker, so it would otherwise stay open.
    close();
}

} // namespace platform
