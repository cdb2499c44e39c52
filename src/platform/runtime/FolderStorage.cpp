#include "platform/runtime/FolderStorage.h"

#include "platform/base/Error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

void checkSize(const std::string& name, std::uintmax_t size) {
    if (size > FolderStorage::MAX_FILE_SIZE)
        throw Error(name, "The file is too large");
}

void writeToDisk(const fs::path& path, const std::string& content) {
    const auto close = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "wb"));
    if (!file || std::fwrite(content.data(), 1, content.size(), file.get()) != content.size() ||
        std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0)
        throw std::system_error(errno, std::generic_category(), path.string());
}

/// Makes a rename last through a power cut. Not every file system can, and the old file is then still whole.
void syncFolder(const std::string& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

std::optional<std::string> FolderStorage::read(const std::string& name) {
    const fs::path path = fs::path(_folder) / name;
    if (_folder.empty() || !fs::exists(path))
        return std::nullopt;

    const std::uintmax_t size = fs::file_size(path);
    checkSize(name, size);
    std::string content(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content)))
        throw Error(name, "The file cannot be opened");
    return content;
}

void FolderStorage::write(const std::string& name, const std::string& content) {
    if (_folder.empty())
        throw Error(name, "There is no folder for settings");
    checkSize(name, content.size());
    fs::create_directories(_folder);

    // Named after the process, since both editions share the folder and may run at once.
    const fs::path draft = fs::path(_folder) / (name + '.' + std::to_string(getpid()) + ".tmp");
    try {
        writeToDisk(draft, content);
        fs::rename(draft, fs::path(_folder) / name);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    syncFolder(_folder);
}

} // namespace platform
