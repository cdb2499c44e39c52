#include "platform/runtime/LocalStore.h"

#include "platform/base/Console.h"
#include "platform/runtime/IStorage.h"
#include "platform/runtime/Runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {
namespace {

using Json = nlohmann::json;

/// Far deeper than any store of ours. A file that nests deeper counts as damaged, since writing a value back goes as
/// deep as the value nests, one call per level.
constexpr int MAX_DEPTH = 64;

StoreValue valueOf(const Json& value) {
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return {};
    return ForeignValue{};
}

Json jsonOf(const StoreValue& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return Json(Json::value_t::discarded);
}

} // namespace

LocalStore::LocalStore(const std::string& name) : _fileName(name + ".json") {
    std::optional<std::string> text;
    try {
        text = runtime().host().storage().read(_fileName);
    } catch (const std::runtime_error& error) {
        setAside(error.what());
        return;
    }
    if (!text)
        return;

    int depth = 0;
    const Json::parser_callback_t measure = [&depth](int level, Json::parse_event_t, const Json&) {
        depth = std::max(depth, level);
        return true;
    };
    const Json root = Json::parse(*text, measure, false);
    if (!root.is_object())
        setAside("The file is damaged");
    else if (depth > MAX_DEPTH)
        setAside("The file is nested too deeply");
    else
        for (const auto& [key, value] : root.items())
            _entries[key] = {valueOf(value), value.dump()};
}

void LocalStore::setAside(const std::string& reason) {
    const std::string damaged = _fileName + ".damaged";
    const std::string cause = "[Alert] Cannot read " + _fileName + " (" + reason + ")";
    try {
        const std::string place = runtime().host().storage().rename(_fileName, damaged);
        trace(cause + ", so it is moved to " + place + " and the defaults hold.");
    } catch (const std::runtime_error& error) {
        trace(cause + ", nor move it aside (" + error.what() + "), so the defaults hold.");
        _isDamagedFileInTheWay = true;
    }
}

StoreValue LocalStore::get(const std::string& key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? StoreValue{} : entry->second.value;
}

void LocalStore::set(const std::string& key, StoreValue value) {
    // The same value again changes nothing, not even how the file writes it.
    if (const auto entry = _entries.find(key); entry != _entries.end() && entry->second.value == value)
        return;
    _entries[key] = {std::move(value), {}};
}

bool LocalStore::flush() {
    if (_isDamagedFileInTheWay) {
        trace("[Alert] Cannot save " + _fileName + " without losing the damaged file, which could not be moved aside.");
        return false;
    }
    Json root = Json::object();
    for (const auto& [key, entry] : _entries)
        if (Json value = entry.asRead.empty() ? jsonOf(entry.value) : Json::parse(entry.asRead); !value.is_discarded())
            root[key] = std::move(value);
    try {
        runtime().host().storage().write(_fileName, root.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
        return true;
    } catch (const std::runtime_error& error) {
        trace("[Alert] Cannot save " + _fileName + ": " + error.what());
        return false;
    }
}

void LocalStore::clear() {
    _entries.clear();
    flush();
}

} // namespace platform
