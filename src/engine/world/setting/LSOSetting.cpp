#include "engine/world/setting/LSOSetting.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::string storeName(const std::string& objectName, std::string localPath) {
    std::ranges::replace(localPath, '/', '_');
    return localPath.empty() ? objectName : localPath + '_' + objectName;
}

bool readsAsFalse(const SettingValue& value) {
    if (const auto* number = std::get_if<double>(&value))
        return *number == 0 || std::isnan(*number);
    return value == SettingValue() || value == SettingValue(false) || value == SettingValue(std::string());
}

} // namespace

LSOSetting::LSOSetting(const std::string& objectName, const std::string& localPath)
    : _store(storeName(objectName, localPath)) {}

SettingValue LSOSetting::getData(const std::string& name) const {
    SettingValue value = _store.get(name);
    return readsAsFalse(value) ? getDefaultData(name) : value;
}

} // namespace engine
