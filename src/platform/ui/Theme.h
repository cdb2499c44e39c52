#pragma once

#include "platform/ui/Control.h"

#include <map>
#include <typeindex>

namespace platform {

/// Watches a container and styles each control that reaches the stage below it. The styling function is chosen by the
/// control's exact type and its style name; a name that has none gets the type's plain one.
class Theme {
public:
    using Styler = std::function<void(Control&)>;

    explicit Theme(Container& container);
    virtual ~Theme() = default;
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

    /// The function registered for exactly this type and name; it does nothing where there is none.
    template <typename Type>
    std::function<void(Type&)> styler(std::string_view styleName = {}) const {
        const Styler* found = find(typeid(Type), styleName);
        return found ? *found : Styler([](Control&) {});
    }

    /// Stops watching.
    virtual void dispose();

    template <typename Type>
    void setStyler(std::string_view styleName, std::function<void(Type&)> style) {
        _stylers[{typeid(Type), std::string(styleName)}] = [style = std::move(style)](Control& control) {
            style(static_cast<Type&>(control));
        };
    }

    template <typename Type>
    void setStyler(std::function<void(Type&)> style) {
        setStyler<Type>({}, std::move(style));
    }

    /// For a type and all that derive from it, before any function for the exact type.
    template <typename Type>
    void setFamilyStyler(std::function<void(Type&)> style) {
        _familyStylers.push_back([style = std::move(style)](Control& control) {
            if (auto* member = dynamic_cast<Type*>(&control))
                style(*member);
        });
    }

private:
    const Styler* find(std::type_index type, std::string_view styleName) const;
    void style(Control& control) const;

    std::map<std::pair<std::type_index, std::string>, Styler> _stylers;
    std::vector<Styler> _familyStylers;
    Handle _listener;
};

} // namespace platform
