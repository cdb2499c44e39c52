#include "platform/runtime/LocalStore.h"

#include "platform/base/Console.h"
#include "platform/base/Error.h"
#include "platform/runtime/IStorage.h"
#include "platform/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, StoreValue>;

Values parse(const std::string& text) {
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object())
        throw Error({}, "The file is damaged");

    Values values;
    for (const auto& [key, value] : root.items()) {
        if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (value.is_number())
            values[key] = value.get<double>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else if (!value.is_null())
            throw Error(key, "A value is of the wrong type");
    }
    return values;
}

std::string print(const Values& values) {
    Json root = Json::object();
    for (const auto& [key, value] : values) {
        if (const auto* flag = std::get_if<bool>(&value))
            root[key] = *flag;
        else if (const auto* number = std::get_if<double>(&value))
            root[key] = *number;
        else if (const auto* text = std::get_if<std::string>(&value))
            root[key] = *text;
    }
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

LocalStore::LocalStore(const std::string& name) : _fileName(name + ".json") {
    try {
        if (const auto text = runtime().host().storage().read(_fileName))
            _values = parse(*text);
    } catch (const std::runtime_error& error) {
        trace("[Alert] Cannot read " + _fileName + ", so the defaults hold: " + error.what());
    }
}

StoreValue LocalStore::get(const std::string& key) const {
    const auto value = _values.find(key);
    return value == _values.end() ? StoreValue{} : value->second;
}

void LocalStore::set(const std::string& key, StoreValue value) {
    _values[key] = std::move(value);
}

bool LocalStore::flush() {
    try {
        runtime().host().storage().write(_fileName, print(_values));
        return true;
    } catch (const std::runtime_error& error) {
        trace("[Alert] Cannot save " + _fileName + ": " + error.what());
        return false;
    }
}

void LocalStore::clear() {
    _values.clear();
    flush();
}

} // namespace platform
