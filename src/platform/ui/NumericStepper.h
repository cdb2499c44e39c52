/*
 * Adds a row of button, field and button to the number that RangeControl keeps within its range.
 * The row decides the size, and draw() fits it into the inner area.
 */
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RangeControl.h"
#include "platform/ui/TextInput.h"

namespace platform {

/// A number between two buttons that take it one step down or up.
class NumericStepper final : public RangeControl {
public:
    static constexpr std::string_view FIELD_STYLE = "numeric-stepper-field";

    NumericStepper();

    Button& decrementButton() const { return *_decrement; }
    Button& incrementButton() const { return *_increment; }

private:
    void showValue();
    Size measure() const override { return _row->preferredSize(); }
    void draw() override;

    // The order of these fields matters: the row must exist before the parts are added to it, and
    // it lays them out in its children's order.
    const std::shared_ptr<LayoutGroup> _row = addChild(std::make_shared<LayoutGroup>(Layout{.align = Align::Stretch}));
    const std::shared_ptr<Button> _decrement = _row->addChild(std::make_shared<Button>());
    const std::shared_ptr<TextInput> _field = _row->addChild(std::make_shared<TextInput>());
    const std::shared_ptr<Button> _increment = _row->addChild(std::make_shared<Button>());
};

} // namespace platform
