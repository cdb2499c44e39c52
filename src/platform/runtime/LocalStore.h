#pragma once

#include <map>
#include <string>
#include <variant>

namespace platform {

/// None, a flag, a number or a text.
using StoreValue = std::variant<std::monostate, bool, double, std::string>;

/// A named set of values that outlasts the run, as the file NAME.json of the device's storage. One that cannot be read
/// opens empty, with a console line.
class LocalStore {
public:
    explicit LocalStore(const std::string& name);

    /// None for a key that is not stored.
    StoreValue get(const std::string& key) const;
    /// Reaches the device with the next flush.
    void set(const std::string& key, StoreValue value);

    /// False, with a console line, when the device could not be written.
    bool flush();
    /// Erases every value, on the device too.
    void clear();

private:
    std::string _fileName;
    std::map<std::string, StoreValue> _values;
};

} // namespace platform
