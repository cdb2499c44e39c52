/*
 * Looks up embedded files by exact path with a linear search; asset() throws where hasAsset()
 * answers false.
 */
#include "platform/runtime/Assets.h"

#include "platform/base/Error.h"
#include "platform/runtime/EmbeddedFiles.h"

#include <algorithm>

namespace platform {
namespace {

const EmbeddedFile* findFile(std::string_view path) {
    const auto files = embeddedFiles();
    const auto file = std::ranges::find(files, path, &EmbeddedFile::path);
    return file == files.end() ? nullptr : &*file;
}

} // namespace

std::string_view asset(std::string_view path) {
    const EmbeddedFile* file = findFile(path);
    if (!file)
        throw Error(std::string(path), "No such asset");
    // This is a view of the embedded bytes themselves, not a copy.
    return {file->begin, file->end};
}

bool hasAsset(std::string_view path) {
    return findFile(path) != nullptr;
}

} // namespace platform
