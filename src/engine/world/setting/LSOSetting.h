#pragma once

#include "engine/world/setting/BaseSetting.h"

namespace engine {

/// Settings in one of the device's local stores. Nothing reaches the device before `apply`.
class LSOSetting : public BaseSetting {
public:
    /// Stores of one name are kept apart by their local paths. The store keeps room for the values of OWN_KEYS, which
    /// are all that the owner sets.
    explicit LSOSetting(const std::string& objectName, const std::string& localPath = {},
                        std::vector<std::string> ownKeys = {});

    /// The default, when nothing is stored, what is stored is false, 0 or empty, or it is of another kind than the
    /// default.
    SettingValue getData(const std::string& name) const override;
    /// Writes a console line when the value stored under the name is of another kind.
    void setDefaultData(const std::string& name, SettingValue value) override;
    void setData(const std::string& name, SettingValue value) override { _store.set(name, std::move(value)); }
    void apply() override { _store.flush(); }
    void clear() override { _store.clear(); }

private:
    platform::LocalStore _store;
};

} // namespace engine
