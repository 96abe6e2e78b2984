#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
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
    // Paints `list` on `background` over what the previous call left in the target, redrawing only
    // where the two differ: a software target keeps its pixels from one frame to the next, and every
    // other pixel would come out as it is. Anything else drawn into the target in between, or a target
    // that lost its pixels (a window resized or shown again), needs repaintAll() first.
    void paintChanges(DrawList list, Color background);
    void repaintAll() { shown_.reset(); }
    // Paints the engine's frame as paintChanges does; the overlay adds items over everything.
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

    // What the target shows: the list last painted, on what, at what size.
    struct Shown {
        DrawList list;
        Color background;
        int width = 0, height = 0;
    };

    const LaidText& layout(const TextDraw& t);
    // Paints the items that reach `region` (all of them without one), clipped to it.
    void paintItems(const DrawList& list, const std::optional<SDL_Rect>& region);
    // The screen pixels an item can change (empty for one that draws nothing).
    SDL_Rect footprint(const DrawList::Item& item);
    // The pixels where two lists painted on the same background can differ.
    SDL_Rect changedArea(const DrawList& before, const DrawList& after);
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
    // Only a software renderer's target is known to keep its pixels after presenting.
    bool keepsPixels_ = false;
    std::optional<Shown> shown_;
    // The part of the screen being repainted, and whether a kept picture is being drawn instead.
    std::optional<SDL_Rect> region_;
    bool inPicture_ = false;
};

}  // namespace platform
