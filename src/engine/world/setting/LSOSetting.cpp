/*
 * Reads settings from a local store and falls back to the defaults kept by the base class. Values
 * set here wait in the store until apply flushes it.
 */
#include "engine/world/setting/LSOSetting.h"

#include "platform/base/Console.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// "a/b" and "game" give "a_b_game"; without a path the name stands alone.
std::string storeName(const std::string& objectName, std::string localPath) {
    std::ranges::replace(localPath, '/', '_');
    return localPath.empty() ? objectName : localPath + '_' + objectName;
}

bool readsAsFalse(const SettingValue& value) {
    if (const auto* number = std::get_if<double>(&value))
        return *number == 0 || std::isnan(*number);
    return value == SettingValue() || value == SettingValue(false) || value == SettingValue(std::string());
}

/// Stored, but not as the default is: a text for a number, a list.
bool isOfAnotherKind(const SettingValue& stored, const SettingValue& byDefault) {
    // None on either side is no mismatch: there is nothing to compare.
    const auto isNone = [](const SettingValue& value) { return std::holds_alternative<std::monostate>(value); };
    return !isNone(stored) && !isNone(byDefault) && stored.index() != byDefault.index();
}

} // namespace

LSOSetting::LSOSetting(const std::string& objectName, const std::string& localPath, std::vector<std::string> ownKeys)
    : _store(storeName(objectName, localPath), std::move(ownKeys)) {}

SettingValue LSOSetting::getData(const std::string& name) const {
    SettingValue value = _store.get(name);
    // A stored 0 under a default of 5 reads as 5. Without a default, such a value makes
    // getDefaultData throw, while other values are returned unchecked.
    if (readsAsFalse(value) || (hasDefaultData(name) && isOfAnotherKind(value, getDefaultData(name))))
        return getDefaultData(name);
    return value;
}

void LSOSetting::setDefaultData(const std::string& name, SettingValue value) {
    // Checked before the value is moved away. The stored value itself is not changed.
    if (isOfAnotherKind(_store.get(name), value))
        platform::trace("[Alert] The stored \"" + name + "\" is of the wrong type, so it reads as its default.");
    BaseSetting::setDefaultData(name, std::move(value));
}

} // namespace engine
