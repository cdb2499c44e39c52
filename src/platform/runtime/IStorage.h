#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

/// The place where the device keeps small named files. Both operations throw when the device fails them.
class IStorage {
public:
    /// A file that is larger cannot be one of ours, and is neither read nor written.
    static constexpr std::size_t MAX_FILE_SIZE = 1 << 20;

    virtual ~IStorage() = default;

    /// None for a file that was never written.
    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// Replaces the file wholly or not at all.
    virtual void write(const std::string& name, const std::string& content) = 0;
    /// Gives a file a new name, replacing any file of that name, and tells where a person would now find it.
    virtual std::string rename(const std::string& name, const std::string& newName) = 0;
};

} // namespace platform
