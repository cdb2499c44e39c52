/*
 * Keeps files as strings in a map instead of on disk, with public members that let a caller fill
 * it, count the writes or make it refuse changes.
 */
#pragma once

#include "platform/base/Error.h"
#include "platform/runtime/IStorage.h"

#include <map>

namespace platform {

/// Storage that lasts as long as the object.
struct MemoryStorage final : IStorage {
    std::map<std::string, std::string> files;
    int numWrites = 0;
    bool isWritable = true;

    std::optional<std::string> read(const std::string& name) override {
        const auto file = files.find(name);
        return file == files.end() ? std::nullopt : std::optional(file->second);
    }

    void write(const std::string& name, const std::string& content) override {
        // Both checks come before the map is touched, so a refused write leaves the old content
        // and the count alone.
        if (!isWritable)
            throw Error(name, "The storage is read-only");
        if (content.size() > MAX_FILE_SIZE)
            throw Error(name, "The file is too large");
        files[name] = content;
        ++numWrites;
    }

    std::string rename(const std::string& name, const std::string& newName) override {
        const auto file = files.find(name);
        if (file == files.end() || !isWritable)
            throw Error(name, "The file cannot be renamed");
        // Inserting into a std::map keeps `file` valid. A rename is not counted in numWrites.
        files[newName] = std::move(file->second);
        files.erase(name);
        return newName;
    }
};

} // namespace platform
