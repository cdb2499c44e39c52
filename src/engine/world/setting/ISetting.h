#pragma once

#include "platform/runtime/LocalStore.h"

namespace engine {

/// None, a flag, a number, a text, or a value that the store keeps without reading it (a list, say).
using SettingValue = platform::StoreValue;

/// Named values with defaults.
class ISetting {
public:
    virtual ~ISetting() = default;

    virtual SettingValue getData(const std::string& name) const = 0;
    virtual void setData(const std::string& name, SettingValue value) = 0;
    /// Throws for a name that has no default.
    virtual SettingValue getDefaultData(const std::string& name) const = 0;
    virtual void setDefaultData(const std::string& name, SettingValue value) = 0;
    virtual void restoreDefault() = 0;
    /// Makes the values last, and take effect.
    virtual void apply() = 0;
    virtual void clear() = 0;

    /// The value, or the default where a damaged store holds one of another kind.
    double getNumber(const std::string& name) const { return getAs<double>(name); }
    std::string getText(const std::string& name) const { return getAs<std::string>(name); }

private:
    template <typename Kind>
    Kind getAs(const std::string& name) const {
        const SettingValue value = getData(name);
        return std::get<Kind>(std::holds_alternative<Kind>(value) ? value : getDefaultData(name));
    }
};

} // namespace engine
