#pragma once

#include "platform/ui/scroll/List.h"

namespace platform {

/// A button that shows one item's label, and opens a list to choose another. The list closes on a choice and on a
/// touch outside it. The picker dispatches `Event::CHANGE` when the selection changes.
class PickerList : public Control {
public:
    static constexpr std::string_view BUTTON_STYLE = "picker-list-button";

    PickerList();

    /// Selects the first.
    void setItems(const std::vector<ListItem>& items);
    int selectedIndex() const { return _list->selectedIndex(); }
    void setSelectedIndex(int index) { _list->setSelectedIndex(index); }

    Button& button() const { return *_button; }
    List& internalList() const { return *_list; }

    /// The list opens in the middle of the stage and keeps these margins, or in a callout beside the button.
    void openCentered(const Padding& margins) { _margins = margins; }
    void openInCallout() { _margins.reset(); }

    bool isOpen() const { return _popUp != nullptr; }
    void close();

protected:
    Size measure() const override { return _button->preferredSize(); }
    void draw() override { _button->fitInto(innerArea()); }
    void onRemovedFromStage() override;

private:
    void open();
    void showSelection();
    void placeCentered(const Rectangle& stage);

    const std::shared_ptr<Button> _button = addChild(std::make_shared<Button>());
    const std::shared_ptr<List> _list = std::make_shared<List>();
    std::shared_ptr<Control> _popUp;
    std::optional<Padding> _margins = Padding();
    Handle _selection;
    Handle _choice;
};

} // namespace platform
