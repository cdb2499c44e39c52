#pragma once

#include "platform/runtime/ITypesetter.h"

#include <memory>
#include <vector>

namespace platform {

/// Sets TrueType text with SDL_ttf, and keeps each face open once it has been asked for.
class SdlTypesetter final : public ITypesetter {
public:
    SdlTypesetter();
    ~SdlTypesetter() override;

    bool hasGlyph(const Typeface& face, char32_t character) override;
    int lineHeight(const Typeface& face) override;
    int width(const Typeface& face, std::string_view text) override;
    Bitmap rasterize(const Typeface& face, std::string_view text, bool isSmooth) override;

private:
    struct OpenFace;

    OpenFace& open(const Typeface& face);

    std::vector<OpenFace> _faces;
};

} // namespace platform
