#pragma once

#include "platform/base/Error.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// A table by name that can be searched without building a string.
template <typename Value>
using NameTable = std::map<std::string, Value, std::less<>>;

/// The name's entry, made on first use.
template <typename Value>
Value& entryOf(NameTable<Value>& table, std::string_view name) {
    const auto entry = table.find(name);
    return entry != table.end() ? entry->second : table[std::string(name)];
}

/// The name's entry; an unknown name is an error.
template <typename Value>
const Value& requireEntry(const NameTable<Value>& table, std::string_view name,
                          std::source_location where = std::source_location::current()) {
    const auto entry = table.find(name);
    if (entry == table.end())
        throw platform::Error(std::string(name), {}, where);
    return entry->second;
}

} // namespace engine
