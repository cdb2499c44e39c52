#pragma once

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {
class Image;
}

namespace bench {

/// The yardstick for a frame: the current arena's two pictures, where the game has them, drawn on the game's renderer
/// by SDL alone and as cheaply as it can. Only what shows is copied, and an opaque picture is not blended.
class BareArena {
public:
    BareArena();

    void draw() const;

private:
    struct Picture {
        const platform::Image* shownBy = nullptr;
        std::shared_ptr<SDL_Texture> texture;
    };

    SDL_Renderer* _renderer = nullptr;
    std::vector<Picture> _pictures;
};

} // namespace bench
