#include "platform/runtime/LocalStore.h"

#include "platform/base/Console.h"
#include "platform/runtime/IStorage.h"
#include "platform/runtime/JsonMembers.h"
#include "platform/runtime/Runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>
#include <vector>

namespace platform {
namespace {

using Json = nlohmann::json;

/// Levels of lists and objects inside the outer braces: far deeper than any store of ours, so a file that nests deeper
/// counts as damaged.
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

std::string dumped(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Empty for what a file does not hold: none, and a foreign value that was set rather than read.
std::string textOf(const StoreValue& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        return dumped(*flag);
    if (const auto* number = std::get_if<double>(&value))
        return dumped(*number);
    if (const auto* text = std::get_if<std::string>(&value))
        return dumped(*text);
    return {};
}

/// A key's JSON and its value's.
using Members = std::vector<std::pair<std::string, std::string>>;

/// Where a file puts its marks between the members.
struct Layout {
    std::string_view open, indent, colon, between, close;
};

/// One member a line, as a person reads it best.
constexpr Layout INDENTED{"{\n", "  ", ": ", ",\n", "\n}\n"};
/// No space at all: never longer than the file that was read, which held at least these marks.
constexpr Layout COMPACT{"{", "", ":", ",", "}"};

std::string layOut(const Members& members, const Layout& layout) {
    if (members.empty())
        return "{}\n";
    std::string text(layout.open);
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0)
            text += layout.between;
        text.append(layout.indent).append(members[i].first).append(layout.colon).append(members[i].second);
    }
    return text += layout.close;
}

} // namespace

LocalStore::LocalStore(const std::string& name, std::vector<std::string> ownKeys)
    : _fileName(name + ".json"), _ownKeys(std::move(ownKeys)) {
    std::optional<std::string> text;
    try {
        text = runtime().host().storage().read(_fileName);
    } catch (const std::runtime_error& error) {
        setAside(error.what());
        return;
    }
    if (text)
        read(*text);
}

void LocalStore::read(std::string_view text) {
    int depth = 0;
    const Json::parser_callback_t measure = [&depth](int level, Json::parse_event_t, const Json&) {
        depth = std::max(depth, level);
        return true;
    };
    const Json root = Json::parse(text, measure, false);
    if (!root.is_object())
        return setAside("The file is damaged");
    if (depth > MAX_DEPTH)
        return setAside("The file is nested too deeply");

    // The parsed root gives each value; the text gives it to the letter. Of a key given twice, both keep the last.
    std::map<std::string, Entry> entries;
    for (const auto& [key, value] : membersOf(text)) {
        std::string name = Json::parse(key).get<std::string>();
        entries[name] = {valueOf(root.at(name)), std::string(value)};
    }

    // The most that a save will write without space: the braces, each member as it was read, and a comma between
    // each two. The owner may set its keys to a value of up to their room, or leave one as it was read, which can be
    // longer: a number with a thousand noughts reads as equal to the one that a save sets, and is kept as it stands.
    const auto compactSize = [](const std::string& key, const Entry& entry) {
        return dumped(key).size() + COMPACT.colon.size() + entry.asRead.size();
    };
    std::size_t size = COMPACT.open.size() + COMPACT.close.size() - COMPACT.between.size();
    for (const std::string& key : _ownKeys) {
        const auto entry = entries.find(key);
        const std::size_t asRead = entry == entries.end() ? 0 : compactSize(key, entry->second);
        size += std::max(ROOM_FOR_AN_OWN_VALUE, asRead) + COMPACT.between.size();
    }
    for (const auto& [key, entry] : entries)
        if (std::ranges::find(_ownKeys, key) == _ownKeys.end())
            size += compactSize(key, entry) + COMPACT.between.size();
    if (size > IStorage::MAX_FILE_SIZE)
        setAside("It leaves too little room for the values that are set");
    else
        _entries = std::move(entries);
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
    Members members;
    for (const auto& [key, entry] : _entries)
        if (std::string value = entry.asRead.empty() ? textOf(entry.value) : entry.asRead; !value.empty())
            members.emplace_back(dumped(key), std::move(value));
    // A file that was read whole must save whole, so where one member a line would not fit, no space is spent.
    std::string text = layOut(members, INDENTED);
    if (text.size() > IStorage::MAX_FILE_SIZE)
        text = layOut(members, COMPACT);
    try {
        runtime().host().storage().write(_fileName, text);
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
