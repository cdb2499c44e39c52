/*
 * Measures and rasterizes UTF-8 text with SDL_ttf. Each query gets its font from `open()`, which
 * looks it up by path and pixel size and loads it from the assets the first time. The fonts live
 * until the destructor, which closes them before it shuts the library down.
 */
#include "platform/sdl/SdlTypesetter.h"

#include "platform/runtime/Assets.h"
#include "platform/sdl/SdlSupport.h"

#include <SDL_ttf.h>

namespace platform {
namespace {

/// The widest texture that every graphics device takes.
constexpr int MAX_LINE_WIDTH = 4096;

} // namespace

struct SdlTypesetter::OpenFace {
    std::string path;
    int pixelSize = 0;
    TTF_Font* font = nullptr;
};

SdlTypesetter::SdlTypesetter() {
    if (TTF_Init() != 0)
        throw Error("fonts", SDL_GetError());
}

SdlTypesetter::~SdlTypesetter() {
    for (const OpenFace& face : _faces)
        TTF_CloseFont(face.font);
    TTF_Quit();
}

bool SdlTypesetter::hasGlyph(const Typeface& face, char32_t character) {
    return TTF_GlyphIsProvided32(open(face).font, character) != 0;
}

int SdlTypesetter::lineHeight(const Typeface& face) {
    return TTF_FontHeight(open(face).font);
}

int SdlTypesetter::width(const Typeface& face, std::string_view text) {
    int width = 0;
    // The copy adds the ending zero that a view may lack.
    TTF_SizeUTF8(open(face).font, std::string(text).c_str(), &width, nullptr);
    return width;
}

Bitmap SdlTypesetter::rasterize(const Typeface& face, std::string_view text, bool isSmooth) {
    const auto render = isSmooth ? TTF_RenderUTF8_Blended : TTF_RenderUTF8_Solid;
    // There is no surface for a text without width.
    const SurfacePtr line(render(open(face).font, std::string(text).c_str(), {255, 255, 255, 255}));
    return line ? toBitmap(*line, MAX_LINE_WIDTH) : Bitmap{};
}

// The reference holds only until the next new face, which may move the vector's elements.
SdlTypesetter::OpenFace& SdlTypesetter::open(const Typeface& face) {
    for (OpenFace& known : _faces)
        if (known.path == face.path && known.pixelSize == face.pixelSize)
            return known;
    // SDL_ttf loads glyphs from the stream as they are needed, so the asset's bytes must stay in
    // place while the font is open.
    TTF_Font* font = checked(TTF_OpenFontRW(streamOf(asset(face.path)), SDL_TRUE, face.pixelSize), "font");
    return _faces.emplace_back(OpenFace{std::string(face.path), face.pixelSize, font});
}

} // namespace platform
