/*
 * Decodes a PNG held in memory in libpng's two steps. The first reads the header, from which the
 * output format and the buffers are chosen; the second fills those buffers. A colour-mapped
 * picture gives indices and a palette, and others give 32-bit pixels.
 */
#include "platform/sdl/Png.h"

#include "platform/base/Error.h"

#include <png.h>

#include <bit>
#include <memory>

namespace platform {
namespace {

/// The order in which the bytes of 0xAARRGGBB lie in memory.
constexpr png_uint_32 PIXEL_FORMAT = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
constexpr std::size_t NUM_INDICES = 256;

} // namespace

Bitmap readPng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Frees what libpng still holds when check() throws between the steps.
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&image, png_image_free);
    const auto check = [&image](int isRead) {
        if (!isRead)
            throw Error("picture", image.message);
    };

    check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height)};
    const std::size_t size = std::size_t{image.width} * image.height;
    if (image.format & PNG_FORMAT_FLAG_COLORMAP) {
        image.format = PIXEL_FORMAT | PNG_FORMAT_FLAG_COLORMAP;
        bitmap.indices.resize(size);
        // Room for as many colours as a one-byte index can reach, however few the file has.
        bitmap.palette.resize(NUM_INDICES);
        // A row stride of 0 means rows packed without gaps, as size assumes.
        check(png_image_finish_read(&image, nullptr, bitmap.indices.data(), 0, bitmap.palette.data()));
    } else {
        image.format = PIXEL_FORMAT;
        bitmap.pixels.resize(size);
        check(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr));
    }
    return bitmap;
}

} // namespace platform
