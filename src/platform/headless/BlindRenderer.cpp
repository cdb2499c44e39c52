/*
 * Stands in for a renderer where nothing is shown: it takes a PNG's width and height from its
 * header, gives a bitmap without pixels, and answers each upload with a texture that reports
 * itself lost.
 */
#include "platform/headless/BlindRenderer.h"

#include "platform/base/Error.h"

namespace platform {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG";
constexpr std::size_t PNG_WIDTH_OFFSET = 16;
constexpr std::size_t PNG_HEIGHT_OFFSET = 20;
constexpr std::size_t PNG_NUMBER_SIZE = 4;

/// Lost from the start, so that a renderer that does draw uploads the picture afresh.
struct NoTexture final : IDeviceTexture {
    bool isLost() const override { return true; }
};

int readBigEndian(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // The cast keeps a byte of 0x80 or more from being sign-extended. The bytes 0, 0, 1, 0x40 give
    // 320.
    for (const char byte : bytes.substr(offset, PNG_NUMBER_SIZE))
        value = value << 8 | static_cast<unsigned char>(byte);
    return static_cast<int>(value);
}

} // namespace

Bitmap BlindRenderer::decodePng(std::string_view bytes) {
    // At least 24 bytes are needed for both numbers to be read in full.
    if (!bytes.starts_with(PNG_SIGNATURE) || bytes.size() < PNG_HEIGHT_OFFSET + PNG_NUMBER_SIZE)
        throw Error("picture", "Not a PNG");
    return {readBigEndian(bytes, PNG_WIDTH_OFFSET), readBigEndian(bytes, PNG_HEIGHT_OFFSET)};
}

std::unique_ptr<IDeviceTexture> BlindRenderer::upload(const Bitmap&) {
    return std::make_unique<NoTexture>();
}

} // namespace platform
