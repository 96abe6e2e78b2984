#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/engine/HeadlessEngine.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/window/FontCache.h"
#include "platform/window/Painter.h"

using namespace platform;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using RendererPtr = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

struct Target {
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 320, 200, 32, SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};

    std::vector<std::uint8_t> pixels() const {
        SDL_RenderFlush(renderer.get());
        std::vector<std::uint8_t> out(static_cast<std::size_t>(surface->pitch * surface->h));
        std::memcpy(out.data(), surface->pixels, out.size());
        return out;
    }
};

// Placeholders of several sizes at fractional places, overlapping, translucent, clipped, partly off
// the screen and labelled, over a plain rectangle so that blending shows.
DrawList screen(float dx, float dy) {
    DrawList list;
    QuadDraw back;
    back.rect = {0, 0, 320, 100};
    back.color = Color::fromBytes(30, 90, 160);
    list.add(back);
    const char* names[] = {"UI/a", "UI/icon_b", "UI/", "UI/c"};
    for (int i = 0; i < 12; ++i) {
        QuadDraw q;
        q.rect = {dx - 7.5f + static_cast<float>(i) * 29.37f, dy + 12.25f + static_cast<float>(i % 3) * 41.6f,
                  18.5f + static_cast<float>(i % 4) * 9.2f, 15.75f + static_cast<float>(i % 5) * 7.1f};
        q.sprite = Sprite(names[i % 4]);
        q.color = Color{1, 1, 1, i % 3 == 0 ? 0.55f : 1.0f};
        q.grey = i % 5 == 4;
        if (i % 4 == 1) q.clip = Rect{40, 20, 200, 90.5f};
        list.add(q);
    }
    return list;
}

// A painter that keeps what it painted before must paint every frame as one that paints it afresh.
TEST(Repaint, AKeptPlaceholderPaintsTheSameBytesAsAFreshOne) {
    HeadlessEngine engine;
    SpriteLibrary& sprites = engine.core().service<SpriteLibrary>();
    Target kept, fresh;
    Painter keeper(kept.renderer.get(), sprites, FontCache::defaultFontPath());
    // Again, again one whole pixel further, then a fraction further (other whole-pixel outlines).
    const std::pair<float, float> offsets[] = {{0, 0}, {0, 0}, {0, 0}, {5, 3}, {5, 3}, {5.5f, 3.25f}};
    int frame = 0;
    for (auto [dx, dy] : offsets) {
        DrawList list = screen(dx, dy);
        keeper.clear(Color::fromBytes(20, 20, 24));
        keeper.paint(list);
        Painter once(fresh.renderer.get(), sprites, FontCache::defaultFontPath());
        once.clear(Color::fromBytes(20, 20, 24));
        once.paint(list);
        EXPECT_TRUE(kept.pixels() == fresh.pixels()) << "frame " << frame;
        if (frame == 1) {
            EXPECT_GT(keeper.keptShapes(), 0u) << "the second frame keeps its shapes";
        }
        ++frame;
    }
}

}  // namespace
