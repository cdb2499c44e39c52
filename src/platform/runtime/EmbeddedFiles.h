#pragma once

#include <span>
#include <string_view>

namespace platform {

struct EmbeddedFile {
    std::string_view path;
    const char* begin = nullptr;
    const char* end = nullptr;
};

/// Defined by the source that cmake/Embed.cmake writes.
std::span<const EmbeddedFile> embeddedFiles();

} // namespace platform
