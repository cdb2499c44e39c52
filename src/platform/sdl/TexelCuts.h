#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

/// One axis of a stretched picture: so many texels over so many pixels, of which only some show.
struct Stretch {
    int texels = 0;
    int pixels = 0;
    double scale = 1;
    int firstVisible = 0;
    int endVisible = 0;
};

/// A run of texels and the pixels that it covers, both counted from the picture's edge.
struct Cut {
    int firstTexel = 0;
    int texels = 0;
    int firstPixel = 0;
    int pixels = 0;
};

/// After how many texels their widths in pixels repeat: 2 at a scale of 1.5. It is 1 when they do not soon repeat.
inline int periodOf(double scale) {
    constexpr int LONGEST_PERIOD = 4;
    for (int period = 1; period <= LONGEST_PERIOD; ++period)
        if (std::abs(std::remainder(period * scale, 1)) < 1e-6)
            return period;
    return 1;
}

/// SDL's software renderer spreads a clipped picture's texels anew over what is left, so the picture would crawl as it
/// scrolls. This cuts the visible part into runs that need no clipping and keep every texel where it belongs: whole
/// periods in the middle, and single texels at both ends.
template <typename Visit>
void forEachCut(const Stretch& stretch, Visit visit) {
    const auto [texels, pixels, scale, firstVisible, endVisible] = stretch;
    if (firstVisible == 0 && endVisible == pixels)
        return visit(Cut{0, texels, 0, pixels});

    const auto edge = [&stretch](int texel) {
        return texel == stretch.texels ? stretch.pixels : static_cast<int>(texel * stretch.scale + 0.500001);
    };
    const int period = periodOf(scale);
    const int lastWhole = std::min(static_cast<int>(endVisible / scale), texels) / period * period;

    for (int texel = std::max(static_cast<int>((firstVisible - 1) / scale) - 1, 0);
         texel < texels && edge(texel) < endVisible;) {
        const bool startsMiddle = texel % period == 0 && edge(texel) >= firstVisible && texel < lastWhole;
        const int next = startsMiddle ? lastWhole : texel + 1;
        const int from = std::max(edge(texel), firstVisible);
        const int to = std::min(edge(next), endVisible);
        if (to > from)
            visit(Cut{texel, next - texel, from, to - from});
        texel = next;
    }
}

} // namespace platform
