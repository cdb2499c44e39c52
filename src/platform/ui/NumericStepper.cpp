/*
 * Buttons only call setValue(), and the field follows the CHANGE that this dispatches, so a value
 * set by the owner is shown in the same way.
 */
#include "platform/ui/NumericStepper.h"

#include <sstream>

namespace platform {

NumericStepper::NumericStepper() {
    _field->setStyleName(FIELD_STYLE);
    _decrement->onTriggered([this] { setValue(value() - step()); });
    _increment->onTriggered([this] { setValue(value() + step()); });
    addEventListener(Event::CHANGE, [this] { showValue(); }).detach();
    // The starting value dispatches no CHANGE.
    showValue();
}

void NumericStepper::showValue() {
    _field->setText((std::ostringstream() << value()).str());
}

void NumericStepper::draw() {
    for (Control* part : std::initializer_list<Control*>{_decrement.get(), _field.get(), _increment.get()})
        part->setEnabled(isEnabled());
    _row->fitInto(innerArea());
}

} // namespace platform
