/*
 * Checks that a Painter which reuses earlier work gives the same pixels as one that starts afresh.
 * The first two tests draw each frame twice: a long-lived painter on one target, and a new painter
 * on another after a clear. The first covers clear and paint with shapes kept between frames, the
 * second paintChanges, which is given whole frames and repaints what differs. The third shows that
 * paintChanges relies on the target's contents until repaintAll is called.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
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

// The renderer draws into the surface and so is declared after it: members are destroyed in
// reverse order, and the renderer must go first.
struct Target {
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 320, 200, 32, SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};

    std::vector<std::uint8_t> pixels() const {
        // SDL may queue draw calls; the flush carries them out before the surface is read.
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
        // With no offset, i = 4 gives x = -7.5 + 117.48 = 109.98, y = 12.25 + 41.6 = 53.85, width
        // 18.5 and height 15.75 + 28.4 = 44.15. The first item starts left of the screen at -7.5,
        // and the last runs from 315.57 past the right edge at 320.
        q.rect = {dx - 7.5f + static_cast<float>(i) * 29.37f, dy + 12.25f + static_cast<float>(i % 3) * 41.6f,
                  18.5f + static_cast<float>(i % 4) * 9.2f, 15.75f + static_cast<float>(i % 5) * 7.1f};
        q.sprite = Sprite(names[i % 4]);
        // The remainders by 3, 4 and 5 mix the traits: item 9 is at once translucent, grey and
        // clipped.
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
    // Outlives the loop, unlike the painter made for each frame below, so shapes from earlier
    // frames can be reused.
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
        // Without this check the test would also pass for a painter that keeps nothing.
        if (frame == 1) {
            EXPECT_GT(keeper.keptShapes(), 0u) << "the second frame keeps its shapes";
        }
        ++frame;
    }
}

// The placeholders above, and texts over them: one running out of its box, one outlined, one clipped,
// one in two colours, and a translucent band over all of them.
DrawList scene(const std::function<void(std::vector<DrawList::Item>&)>& edit = {}) {
    // The finished scene has 18 items: the plain rectangle at 0, the placeholders at 1 to 12, the
    // texts at 13 to 16 and the band at 17. The edits pick items by these places, so adding or
    // moving one here means adjusting them.
    std::vector<DrawList::Item> items(screen(0, 0).items());
    auto text = [](Rect rect, std::vector<TextRun> runs) {
        TextDraw t;
        t.rect = rect;
        t.runs = std::move(runs);
        t.fontSize = 16;
        return t;
    };
    const Color ink{1, 1, 1, 1};
    TextDraw overflowing = text({12.5f, 130.25f, 40, 20}, {{"Wave 12 of 100", ink, 0}});
    overflowing.wrap = false;
    overflowing.truncate = false;
    items.emplace_back(overflowing);
    TextDraw outlined = text({150, 40.5f, 120, 24}, {{"1,250 gold", Color{1, 0.84f, 0, 1}, 0}});
    outlined.outline = Color{0, 0, 0, 0.8f};
    outlined.outlineDistance = {3, -2};
    items.emplace_back(outlined);
    TextDraw clipped = text({200.75f, 150, 100, 30}, {{"웨이브 37", ink, 0}});
    clipped.clip = Rect{210, 152, 40, 20};
    items.emplace_back(clipped);
    items.emplace_back(text({60, 90, 160, 24}, {{"Lv. ", ink, 0}, {"37", Color{0.4f, 1, 0.4f, 1}, 20}}));
    QuadDraw band;
    band.rect = {0, 80.5f, 320, 30};
    band.color = Color{0.9f, 0.2f, 0.2f, 0.35f};
    items.emplace_back(band);
    // The edit works on this call's own items, so its change does not carry over to the next
    // scene.
    if (edit) edit(items);
    DrawList list;
    for (DrawList::Item& item : items) {
        if (auto* q = std::get_if<QuadDraw>(&item)) {
            list.add(std::move(*q));
        } else {
            list.add(std::move(std::get<TextDraw>(item)));
        }
    }
    return list;
}

// Counts back from the last item, so in the full scene 1 is the text in two colours and 4 the
// overflowing one. 0 is the band, for which std::get would throw.
TextDraw& textAt(std::vector<DrawList::Item>& items, std::size_t fromEnd) {
    return std::get<TextDraw>(items[items.size() - 1 - fromEnd]);
}

// Repainting only what changed must give, every frame, the bytes of painting everything afresh.
TEST(Repaint, PaintingOnlyTheChangesGivesTheBytesOfAWholeRepaint) {
    using Edit = std::function<void(std::vector<DrawList::Item>&)>;
    const Color dark = Color::fromBytes(20, 20, 24);
    // Each edit starts from the unedited scene, so a frame also undoes the edit of the frame
    // before it: when the text grows, the number goes back from 38 to 37. Order matters, as each
    // frame is painted over the one above it.
    const struct {
        const char* name;
        Edit edit;
        Color background;
    } frames[] = {
        {"first", {}, dark},
        {"unchanged", {}, dark},
        {"unchanged again (shapes kept)", {}, dark},
        {"a number ticks", [](auto& items) { textAt(items, 1).runs[1].text = "38"; }, dark},
        {"a text grows past its box", [](auto& items) { textAt(items, 4).runs[0].text = "Wave 112 of 1000"; },
         dark},
        {"an outlined text moves by a fraction", [](auto& items) { textAt(items, 3).rect.x += 0.6f; }, dark},
        {"a clipped text's clip widens", [](auto& items) { textAt(items, 2).clip->width = 60; }, dark},
        {"a placeholder under the band moves",
         [](auto& items) { std::get<QuadDraw>(items[3]).rect.y += 7.25f; }, dark},
        {"the band fades", [](auto& items) { std::get<QuadDraw>(items.back()).color.a = 0.1f; }, dark},
        {"the band is gone", [](auto& items) { items.pop_back(); }, dark},
        {"a placeholder is added on top",
         [](auto& items) {
             QuadDraw q;
             q.rect = {250.5f, 120, 50, 40};
             q.sprite = Sprite("UI/new");
             q.color = Color{1, 1, 1, 1};
             items.emplace_back(q);
         },
         dark},
        {"the first item goes, shifting every other", [](auto& items) { items.erase(items.begin()); }, dark},
        {"back to the first frame", {}, dark},
        {"another background", {}, Color::fromBytes(60, 10, 10)},
    };
    HeadlessEngine engine;
    SpriteLibrary& sprites = engine.core().service<SpriteLibrary>();
    Target kept, fresh;
    Painter keeper(kept.renderer.get(), sprites, FontCache::defaultFontPath());
    for (const auto& frame : frames) {
        // The last frame has the same items as the one before but a new background, so comparing
        // items alone would leave the old colour on screen.
        keeper.paintChanges(scene(frame.edit), frame.background);
        Painter once(fresh.renderer.get(), sprites, FontCache::defaultFontPath());
        once.clear(frame.background);
        once.paint(scene(frame.edit));
        EXPECT_TRUE(kept.pixels() == fresh.pixels()) << frame.name;
    }
}

// What the target shows is trusted until told otherwise: an unchanged frame draws nothing.
TEST(Repaint, AnUnchangedFrameDrawsNothingUntilEverythingIsToBeRepainted) {
    HeadlessEngine engine;
    Target target;
    Painter painter(target.renderer.get(), engine.core().service<SpriteLibrary>(),
                    FontCache::defaultFontPath());
    const Color dark = Color::fromBytes(20, 20, 24);
    painter.paintChanges(scene(), dark);
    const std::vector<std::uint8_t> painted = target.pixels();
    // Magenta is drawn behind the painter's back. If the next paintChanges drew the scene, the
    // pixels would differ from this fill; once repaintAll is called, the whole scene must return.
    SDL_SetRenderDrawColor(target.renderer.get(), 255, 0, 255, 255);
    SDL_RenderFillRect(target.renderer.get(), nullptr);
    const std::vector<std::uint8_t> overdrawn = target.pixels();
    painter.paintChanges(scene(), dark);
    EXPECT_TRUE(target.pixels() == overdrawn);
    painter.repaintAll();
    painter.paintChanges(scene(), dark);
    EXPECT_TRUE(target.pixels() == painted);
}

}  // namespace
