#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/window/FontCache.h"
#include "platform/window/FrameCache.h"
#include "platform/window/ShapeCache.h"
#include "platform/window/TextLayout.h"

namespace platform {

class Engine;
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
    // Clears and paints the engine's frame; the overlay adds items over everything.
    void paintFrame(Engine& engine, const std::function<void(DrawList&)>& overlay = {});
    FontCache& fonts() { return fonts_; }
    std::size_t keptShapes() const { return shapes_.kept(); }

private:
    struct Art {
        SDL_Texture* texture = nullptr;
        SDL_Texture* grey = nullptr;
        int width = 0, height = 0;
    };

    // A text's glyphs where they go, and their cached pictures.
    struct LaidText {
        std::vector<TextLayout::Placed> placed;
        std::vector<const FontCache::Glyph*> glyphs;
    };

    const LaidText& layout(const TextDraw& t);
    void paintQuad(const QuadDraw& q);
    void paintPlaceholder(const QuadDraw& q, Color color);
    // `shift` moves what is drawn by whole pixels (into a kept picture).
    void paintText(const TextDraw& t, SDL_Point shift = {});
    void paintLabel(const std::string& label, const Rect& rect, Color background,
                    const std::optional<Rect>& clip, SDL_Point shift = {});
    Art* art(const Sprite& sprite);
    void setClip(const std::optional<Rect>& clip, SDL_Point shift = {});

    SDL_Renderer* renderer_;
    SpriteLibrary& sprites_;
    FontCache fonts_;
    ShapeCache shapes_;
    FrameCache<LaidText> texts_;
    std::string shapeKey_, textKey_;
    std::unordered_map<std::string, Art> art_;
};

}  // namespace platform
