// The theme's controls that show or take a value.

#include "platform/ui/NumericStepper.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ToggleSwitch.h"
#include "torvane/assets/source/MobileTheme.h"

namespace torvane {

using namespace platform;

namespace {

/// The length of a text field, a bar or a slider.
constexpr double TRACK = 264;

} // namespace

// The disabled format borrows the colour alone from _disabled and keeps the input font, so the
// text does not change its typeface when the field is disabled.
void MobileTheme::styleInput(TextInput& input) const {
    input.setSkins(insetSkins());
    input.setMinTouchSize(CONTROL * scale);
    input.labelPart().setTextFormat(_input);
    input.labelPart().setDisabledTextFormat({_input.font, _disabled.color});
}

void MobileTheme::registerFields() {
    setStyler<TextInput>([this](TextInput& input) {
        styleInput(input);
        input.setMinSize(size(TRACK, CONTROL));
        input.setPadding({14 * scale, 16 * scale, 8 * scale, 16 * scale});
    });
    setStyler<TextInput>(NumericStepper::FIELD_STYLE, [this](TextInput& field) {
        styleInput(field);
        // Comes after styleInput, so that what it sets on the label wins over the input's own text
        // format.
        styleText(field.labelPart());
        field.labelPart().setAlign(Align::Center);
        field.setEditable(false);
        field.setMinSize(square(CONTROL));
        field.setPadding(padding(14, 16));
    });
    setStyler<NumericStepper>([](NumericStepper& stepper) {
        stepper.decrementButton().setLabel("-");
        stepper.incrementButton().setLabel("+");
    });
}

void MobileTheme::registerRanges() {
    setStyler<PageIndicator>([this](PageIndicator& indicator) {
        indicator.setSymbols({.up = skin("page-normal"), .selected = skin("page-selected")}, 12 * scale);
        indicator.setPadding(padding(12, 12));
        indicator.setMinTouchSize(SMALL * scale);
    });
    setStyler<ProgressBar>([this](ProgressBar& bar) {
        bar.setStyle({.track = insetSkins(), .fill = buttonSkins("button-danger")});
        // The two sides swap with the direction: 264 by 22 for a horizontal bar, 22 by 264
        // otherwise. The direction is read when the bar is styled, so it must be set by then.
        bar.setMinSize(bar.direction() == Direction::Horizontal ? size(TRACK, 22) : size(22, TRACK));
    });

    const auto styleSlider = [this](Slider& slider, double length) {
        slider.setStyle(
            {.track = insetSkins(),
             .thumb = {.up = skin("thumb-up"), .down = skin("thumb-down"), .disabled = skin("thumb-disabled")}});
        slider.setMinSize(size(length, CONTROL));
        slider.setMinTouchSize(TOUCH * scale);
    };
    // The stylers capture styleSlider by value because the local lambda is gone once this method
    // returns. The copy holds no more than the theme's pointer.
    setStyler<Slider>([styleSlider](Slider& slider) { styleSlider(slider, TRACK); });
    // A toggle is styled as a short slider, with a track twice as long as a control is high.
    setStyler<ToggleSwitch>([styleSlider](ToggleSwitch& toggle) { styleSlider(toggle, 2 * CONTROL); });
}

} // namespace torvane
