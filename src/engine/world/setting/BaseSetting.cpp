/*
 * Keeps the default values and registers the living store in a static pointer. The constructor
 * claims that pointer and the destructor frees it, so another store can be made only after the
 * first is gone.
 */
#include "engine/world/setting/BaseSetting.h"

#include "platform/base/Error.h"

namespace engine {

BaseSetting::BaseSetting() {
    // Throwing before the claim leaves the existing store registered, since the destructor does
    // not run for a failed construction.
    if (_currentSetting)
        throw platform::Error("BaseSetting");
    _currentSetting = this;
}

BaseSetting::~BaseSetting() {
    _currentSetting = nullptr;
}

ISetting& BaseSetting::CURRENT_SETTING() {
    if (!_currentSetting)
        throw platform::Error("CURRENT_SETTING");
    return *_currentSetting;
}

SettingValue BaseSetting::getDefaultData(const std::string& name) const {
    if (!hasDefaultData(name))
        throw platform::Error(name);
    return _defaultData.at(name);
}

bool BaseSetting::hasDefaultData(const std::string& name) const {
    const auto found = _defaultData.find(name);
    // A default set to none counts as missing, so getDefaultData throws for it.
    return found != _defaultData.end() && !std::holds_alternative<std::monostate>(found->second);
}

void BaseSetting::setDefaultData(const std::string& name, SettingValue value) {
    _defaultData[name] = std::move(value);
}

} // namespace engine
