#pragma once

#include "engine/world/setting/BaseSetting.h"

namespace engine {

/// Settings in one of the device's local stores. Nothing reaches the device before `apply`.
class LSOSetting : public BaseSetting {
public:
    /// Stores of one name are kept apart by their local paths.
    explicit LSOSetting(const std::string& objectName, const std::string& localPath = {});

    /// The default, when nothing is stored or what is stored is false, 0 or empty.
    SettingValue getData(const std::string& name) const override;
    void setData(const std::string& name, SettingValue value) override { _store.set(name, std::move(value)); }
    void apply() override { _store.flush(); }
    void clear() override { _store.clear(); }

private:
    platform::LocalStore _store;
};

} // namespace engine
