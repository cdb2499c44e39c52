#include "platform/runtime/FolderStorage.h"

#include "platform/base/Error.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

void checkSize(const std::string& name, std::uintmax_t size) {
    if (size > IStorage::MAX_FILE_SIZE)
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

constexpr std::string_view DRAFT_ENDING = ".tmp";

/// Named after the writing process, since both editions share the folder and may run at once.
fs::path draftOf(const fs::path& file) {
    return file.string() + '.' + std::to_string(getpid()) + std::string(DRAFT_ENDING);
}

/// The process that wrote a draft of the file, or 0 for a name that is not such a draft.
pid_t writerOf(std::string_view draft, const std::string& fileName) {
    const std::string prefix = fileName + '.';
    if (draft.size() <= prefix.size() + DRAFT_ENDING.size() || !draft.starts_with(prefix) ||
        !draft.ends_with(DRAFT_ENDING))
        return 0;
    const std::string_view digits = draft.substr(prefix.size(), draft.size() - prefix.size() - DRAFT_ENDING.size());
    pid_t writer = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
    return failure == std::errc() && end == digits.data() + digits.size() && writer > 0 ? writer : 0;
}

/// Removes the drafts of the file that a writer killed in the middle of a save left behind. The draft of a process that
/// still runs is left alone: it may be saving at this moment.
void removeDeadDrafts(const fs::path& file) {
    std::error_code failure;
    for (fs::directory_iterator entry(file.parent_path(), failure), end; !failure && entry != end;
         entry.increment(failure)) {
        const pid_t writer = writerOf(entry->path().filename().string(), file.filename().string());
        if (writer != 0 && writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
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

    const fs::path file = fs::path(_folder) / name;
    removeDeadDrafts(file);
    const fs::path draft = draftOf(file);
    try {
        writeToDisk(draft, content);
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    syncFolder(_folder);
}

std::string FolderStorage::rename(const std::string& name, const std::string& newName) {
    if (_folder.empty())
        throw Error(name, "There is no folder for settings");
    const fs::path renamed = fs::path(_folder) / newName;
    fs::rename(fs::path(_folder) / name, renamed);
    syncFolder(_folder);
    return renamed.string();
}

} // namespace platform
