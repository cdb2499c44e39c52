#pragma once

#include "engine/world/setting/ISetting.h"

namespace engine {

/// The one settings store, for as long as it lives. It keeps the defaults; where values are kept is up to a subclass.
class BaseSetting : public ISetting {
public:
    /// Throws when there is a store already.
    BaseSetting();
    ~BaseSetting() override;
    BaseSetting(const BaseSetting&) = delete;
    BaseSetting& operator=(const BaseSetting&) = delete;

    /// Throws when there is none.
    static ISetting& CURRENT_SETTING();

    SettingValue getDefaultData(const std::string& name) const override;
    void setDefaultData(const std::string& name, SettingValue value) override;

    SettingValue getData(const std::string&) const override { return {}; }
    void setData(const std::string&, SettingValue) override {}
    void restoreDefault() override {}
    void apply() override {}
    void clear() override {}

protected:
    bool hasDefaultData(const std::string& name) const;

private:
    static inline BaseSetting* _currentSetting = nullptr;

    std::map<std::string, SettingValue> _defaultData;
};

} // namespace engine
