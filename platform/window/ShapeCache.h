#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/FrameCache.h"

namespace platform {

// Sprite placeholders (a solid rounded shape and its label) kept as textures for the software
// renderer, which otherwise fills each triangle of a shape through a scratch surface of its own and
// lays out and blits the label glyph by glyph, every frame.
//
// The software renderer fills the pixels whose centres lie in a triangle into a clear scratch surface
// that it then blends over the target. For an opaque shape a texture holding those pixels, blended as
// one picture, gives the same bytes (a translucent one may differ where two triangles of the fan meet
// at one pixel, which the renderer blends twice). A label joins the texture only where that also
// holds: every glyph pixel blends over the shape's own opaque colour in the texture as it would on the
// screen; a label reaching past the shape is blitted on its own.
//
// A placeholder is known by everything its pixels depend on (the caller's key). It is kept once seen in
// two frames running (a moving one is cheaper drawn directly) and dropped after a frame without it.
class ShapeCache {
public:
    enum class Kept { None, Shape, ShapeAndLabel };
    // Draws into the current target, moved by `shift` pixels.
    using Draw = std::function<void(SDL_Point shift)>;

    explicit ShapeCache(SDL_Renderer* renderer);

    // How a picture is made: the screen pixels holding everything drawn, the opaque shape and, when
    // given, the label.
    struct Recipe {
        SDL_Rect bounds{};
        Draw shape;
        Draw label;
    };

    // Paints the kept picture of `key`, making it from `recipe()` when it is due. None: the caller
    // draws shape and label itself; Shape: the label.
    Kept paint(const std::string& key, const std::function<Recipe()>& recipe);
    // Ends a frame: pictures not painted in it are dropped.
    void endFrame();
    // How many pictures are kept as textures.
    std::size_t kept() const;

    // The fan around points[0] (with texture coordinates when `uv` is not empty), drawn directly.
    static void drawFan(SDL_Renderer* renderer, const std::vector<SDL_FPoint>& points,
                        const std::vector<SDL_FPoint>& uv, SDL_Color color, SDL_Texture* texture);

private:
    struct Picture {
        std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, SDL_DestroyTexture};
        SDL_Rect bounds{};
        bool withLabel = false;
    };

    bool make(Picture& picture, const Recipe& recipe);
    std::vector<Uint32> read(int width, int height);

    SDL_Renderer* renderer_;
    bool enabled_ = false;
    Uint32 format_ = SDL_PIXELFORMAT_RGBA32;
    FrameCache<Picture> pictures_;
};

}  // namespace platform
