#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/FontCache.h"

namespace platform {

class SpriteLibrary;

// Paints a draw list with an SDL renderer: sprites from their art (greyed or filled as asked),
// placeholders for sprites without art, plain rectangles, and texts through the glyph cache.
class Painter {
public:
    Painter(SDL_Renderer* renderer, SpriteLibrary& sprites, const std::filesystem::path& fontFile);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void clear(Color background);
    void paint(const DrawList& list);
    FontCache& fonts() { return fonts_; }

private:
    struct Art {
        SDL_Texture* texture = nullptr;
        SDL_Texture* grey = nullptr;
        int width = 0, height = 0;
    };

    void paintQuad(const QuadDraw& q);
    void paintText(const TextDraw& t);
    void paintLabel(const std::string& label, const Rect& rect, Color background,
                    const std::optional<Rect>& clip);
    // A convex polygon or a fan around its first point, in screen pixels, with texture coordinates.
    void fan(const std::vector<SDL_FPoint>& points, const std::vector<SDL_FPoint>& uv, Color color,
             SDL_Texture* texture);
    Art* art(const Sprite& sprite);
    void setClip(const std::optional<Rect>& clip);

    SDL_Renderer* renderer_;
    SpriteLibrary& sprites_;
    FontCache fonts_;
    std::unordered_map<std::string, Art> art_;
};

}  // namespace platform
