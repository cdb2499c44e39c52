#pragma once

#include "platform/runtime/IStorage.h"

namespace platform {

/// Keeps its files in a folder, which it makes when it first writes. A kill or a power cut at any moment leaves either
/// the old file or the new one, and the draft that such a kill leaves is removed by the next write of that file.
class FolderStorage final : public IStorage {
public:
    /// An empty name stands for a device without any folder: nothing is found, and writing fails.
    explicit FolderStorage(std::string folder) : _folder(std::move(folder)) {}

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& content) override;
    std::string rename(const std::string& name, const std::string& newName) override;

private:
    std::string _folder;
};

} // namespace platform
