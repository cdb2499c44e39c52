/*
 * Answers each STYLE_WANTED event of a container by running the stylers that suit its target.
 */
#include "platform/ui/Theme.h"

namespace platform {

Theme::Theme(Container& container)
    : _listener(container.addEventListener(Control::STYLE_WANTED,
                                           [this](Event& event) { style(static_cast<Control&>(*event.target())); })) {}

void Theme::dispose() {
    // Cancelled first, so no event is answered from emptied maps.
    _listener.cancel();
    _stylers.clear();
    _familyStylers.clear();
}

const Theme::Styler* Theme::find(std::type_index type, std::string_view styleName) const {
    const auto found = _stylers.find({type, std::string(styleName)});
    return found == _stylers.end() ? nullptr : &found->second;
}

void Theme::style(Control& control) const {
    // Family stylers run first, so the one for the exact type can override what they set.
    for (const Styler& styleFamily : _familyStylers)
        styleFamily(control);

    const Styler* named = find(typeid(control), control.styleName());
    // One exact styler runs at most. A style name without its own falls back to the type's entry
    // under the empty name.
    if (const Styler* chosen = named ? named : find(typeid(control), {}))
        (*chosen)(control);
}

} // namespace platform
