// The theme's buttons, tabs, checks and radios.

#include "platform/ui/ButtonGroup.h"
#include "platform/ui/Check.h"
#include "platform/ui/Radio.h"
#include "platform/ui/TabBar.h"
#include "torvane/assets/source/MobileTheme.h"

namespace torvane {

using namespace platform;

// The family supplies two of the skins and the third is shared: "button-danger" gives
// button-danger-up, button-danger-down and the common button-disabled. The selected skins stay
// unset, and a caller that needs them fills them in afterwards.
StateSkins MobileTheme::buttonSkins(const std::string& family) const {
    return {.up = skin(family + "-up"), .down = skin(family + "-down"), .disabled = skin("button-disabled")};
}

StateSkins MobileTheme::standardSkins() const {
    StateSkins skins = buttonSkins("button");
    skins.selected = skin("button-selected");
    skins.selectedDisabled = skin("button-selected-disabled");
    return skins;
}

// Assigning a whole new style discards whatever the style held before, click feedback included.
// Callers therefore make their own changes to style, padding or touch size after this call.
void MobileTheme::styleFace(Button& button, StateSkins skins, double size) const {
    button.editStyle() = {.skins = std::move(skins), .gap = 12 * scale, .pressDepth = 3 * scale};
    button.setPadding(padding(8, 16));
    button.setMinSize(square(size));
    button.setMinTouchSize(TOUCH * scale);
    styleText(button.labelPart());
}

// Has to follow the assignment of the style, which would drop the feedback. The lambda goes
// through the theme at each click, so the theme must outlive the buttons it has styled.
void MobileTheme::giveClick(Button& button) const {
    button.editStyle().feedback = [this] { playClickSoundHandler(); };
}

void MobileTheme::styleButton(Button& button, StateSkins skins) const {
    styleFace(button, std::move(skins), CONTROL);
    giveClick(button);
}

// The skins go into marks, so the state shows as a mark at the start side and not as the button's
// face.
void MobileTheme::styleChoice(Button& button, const std::string& family) const {
    button.editStyle() = {.marks = {.up = skin(family + "-up"),
                                    .down = skin(family + "-down"),
                                    .disabled = skin(family + "-disabled"),
                                    .selected = skin(family + "-selected"),
                                    .selectedDown = skin(family + "-selected-down"),
                                    .selectedDisabled = skin(family + "-selected-disabled")},
                          .markSide = Align::Start,
                          .align = Align::Start,
                          .gap = 12 * scale};
    button.setMinTouchSize(TOUCH * scale);
    styleText(button.labelPart());
}

void MobileTheme::registerButtons() {
    setStyler<Button>([this](Button& button) { styleButton(button, standardSkins()); });
    // These skins are looked up once, at registration, and each styler keeps its copy. The default
    // styler above looks its skins up anew for each button.
    for (const auto& [style, family] : {std::pair(Button::DANGER_STYLE, "button-danger"),
                                        std::pair(Button::CALL_TO_ACTION_STYLE, "button-call-to-action"),
                                        std::pair(Button::QUIET_STYLE, "button-quiet")})
        setStyler<Button>(style, [this, skins = buttonSkins(family)](Button& button) { styleButton(button, skins); });

    // The tip points to the padding member on the arrow's side, so one lambda serves both
    // directions. The family and tip are captured by value because the styler outlives this call.
    const auto registerArrow = [this](std::string_view style, const std::string& family, double Padding::*tip) {
        setStyler<Button>(style, [this, family, tip](Button& button) {
            StateSkins skins = buttonSkins(family);
            skins.disabled = skin(family + "-disabled");
            styleButton(button, skins);
            Padding room = button.padding();
            // Adds to the padding that styleButton has just set, so it must come after it: the
            // back button gains 38 * scale on the left, the forward button on the right.
            room.*tip += 38 * scale;
            button.setPadding(room);
        });
    };
    registerArrow(Button::BACK_STYLE, "button-back", &Padding::left);
    registerArrow(Button::FORWARD_STYLE, "button-forward", &Padding::right);

    setStyler<ButtonGroup>([this](ButtonGroup& group) {
        group.setMinSize(size(560, 0));
        group.setGap(16 * scale);
    });
    setStyler<Button>(ButtonGroup::BUTTON_STYLE, [this](Button& button) {
        StateSkins skins = buttonSkins("button-danger");
        skins.selected = skin("button-selected");
        styleFace(button, skins, TOUCH);
    });

    setStyler<Button>(TabBar::TAB_STYLE, [this](Button& tab) {
        styleFace(tab,
                  {.up = skin("tab-up"),
                   .down = skin("tab-down"),
                   .selected = skin("tab-selected"),
                   .selectedDisabled = skin("tab-selected-disabled")},
                  TOUCH);
        // From here on the tab departs from what styleFace has set, so these lines must stay below
        // it.
        tab.editStyle().direction = Direction::Vertical;
        tab.setPadding(padding(8, 8));
        tab.setLabelOffset({0, -3 * scale});
        // Tabs touch one another, so a wider touch area would only take from a neighbour.
        tab.setMinTouchSize(0);
        giveClick(tab);
    });

    setStyler<Check>([this](Check& check) { styleChoice(check, "check"); });
    setStyler<Radio>([this](Radio& radio) { styleChoice(radio, "radio"); });
}

} // namespace torvane
