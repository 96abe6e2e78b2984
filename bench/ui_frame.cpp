// One interface frame with 300 texts and 500 images: building the draw list (layout, walk, rich text),
// painting it with the software renderer into a 1280 x 720 surface (glyph cache warm; unchanged, and
// with one number changing every frame), and routing a press through the same tree.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessEngine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/FontCache.h"
#include "platform/window/Painter.h"

using namespace platform;

namespace {

// The tree that all benchmarks in this group share. The engine is declared before textComponents,
// and the stored Text pointers do not own their objects, so they may be used only while the engine
// and those objects live.
struct Screen {
    HeadlessEngine engine{.seed = 1};

    Screen() {
        GameObject& root = engine.object("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        root.AddComponent<CanvasScaler>();
        // 25 cards of 20 images and 12 texts, like a lobby grid.
        const char* words[] = {"Wave {0}", "웨이브 12", "第12波", "<color=#FFD700>1.5M</color> gold",
                               "Lv. 37"};
        int images = 0, texts = 0;
        for (int card = 0; card < 25; ++card) {
            // Five columns 250 apart and five rows 140 apart, centred on the canvas. Card 7 has
            // column 7 % 5 = 2 and row 7 / 5 = 1, so it lies at (0, -140); the integer division is
            // intended.
            GameObject& c = child(root, "Card" + std::to_string(card), (card % 5) * 250.0f - 500,
                                  (card / 5) * 140.0f - 280, 240, 130);
            // 25 cards of 20 images reach the limit of 500 exactly, as 25 cards of 12 texts reach
            // 300. The limits matter only if the counts per card are raised.
            for (int i = 0; i < 20 && images < 500; ++i, ++images) {
                GameObject& g =
                    child(c, "Icon" + std::to_string(i), (i % 5) * 44.0f - 88, (i / 5) * 30.0f - 45, 40, 26);
                g.AddComponent<Image>().sprite = Sprite("UI/icon_" + std::to_string(i));
            }
            for (int i = 0; i < 12 && texts < 300; ++i, ++texts) {
                GameObject& g =
                    child(c, "Text" + std::to_string(i), (i % 3) * 80.0f - 80, (i / 3) * 30.0f - 45, 78, 28);
                auto& t = g.AddComponent<Text>();
                textComponents.push_back(&t);
                // (card + i) % 5 mixes scripts and markup within a card, and card * 12 + i gives
                // each text its own number from 0 to 299, so no two strings are equal.
                t.setText(std::string(words[(card + i) % 5]) + " " + std::to_string(card * 12 + i));
                t.fontSize = 18;
                // Indexes 0, 4 and 8 of a card take the best-fit path, which makes 75 of the 300
                // texts.
                t.resizeTextForBestFit = i % 4 == 0;
            }
        }
        // One frame runs here so that the new components' first-frame work stays out of the timed
        // loops.
        engine.step();
    }

    std::vector<Text*> textComponents;

    GameObject& child(GameObject& parent, std::string name, float x, float y, float w, float h) {
        GameObject& g = engine.object(std::move(name), &parent.transform());
        auto& rt = g.AddComponent<RectTransform>();
        rt.setSizeDelta({w, h});
        rt.setAnchoredPosition({x, y});
        return g;
    }
};

void BM_UiDrawList(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        // A new list in every iteration, so each one measures a build from empty.
        DrawList list;
        SceneRenderer::buildDrawList(screen.engine.core(), list);
        benchmark::DoNotOptimize(list.items().size());
    }
}
BENCHMARK(BM_UiDrawList)->Unit(benchmark::kMicrosecond);

// `change(painter)` runs before each frame.
template <class Change>
void paintFrames(benchmark::State& state, Screen& screen, Change change) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The enclosing block ends the painter's life before the renderer it was given is
        // destroyed. The surface is freed last, because the software renderer draws into it.
        Painter painter(renderer, screen.engine.core().service<SpriteLibrary>(),
                        FontCache::defaultFontPath());
        painter.paintFrame(screen.engine.core());  // warms the glyph cache
        for (auto _ : state) {
            // The change is inside the timed loop, so its own cost, such as setText(), is part of
            // the result.
            change(painter);
            painter.paintFrame(screen.engine.core());
        }
        // Both counters are read while the painter still exists; they show the state after the
        // last frame.
        state.counters["glyphs"] = static_cast<double>(painter.fonts().cachedGlyphs());
        state.counters["kept"] = static_cast<double>(painter.keptShapes());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// The change does nothing, so each timed frame shows the same content as the warm-up frame before
// it.
void BM_UiFramePaint(benchmark::State& state) {
    Screen screen;
    paintFrames(state, screen, [](Painter&) {});
}
BENCHMARK(BM_UiFramePaint)->Unit(benchmark::kMillisecond);

// A counter in the middle of the screen ticks every frame.
void BM_UiFramePaintOneNumberTicking(benchmark::State& state) {
    Screen screen;
    int tick = 0;
    paintFrames(state, screen, [&](Painter&) {
        // Text 150 is number 6 of card 12 (12 * 12 + 6), and card 12 lies at (0, 0). The value
        // runs from 1000 to 9999 and then starts again, so it has four digits in every frame and
        // the text keeps its length.
        screen.textComponents[150]->setText("Gold " + std::to_string(1000 + tick++ % 9000));
    });
}
BENCHMARK(BM_UiFramePaintOneNumberTicking)->Unit(benchmark::kMillisecond);

// Every frame repainted whole, as on a first frame or after the window was uncovered.
void BM_UiFrameRepaintAll(benchmark::State& state) {
    Screen screen;
    paintFrames(state, screen, [](Painter& painter) { painter.repaintAll(); });
}
BENCHMARK(BM_UiFrameRepaintAll)->Unit(benchmark::kMillisecond);

void BM_UiPressRouting(benchmark::State& state) {
    Screen screen;
    PointerRouter& router = screen.engine.core().service<PointerRouter>();
    for (auto _ : state) {
        router.pointerDown(0, {640, 360});
        // The press is released with the same pointer id at the same point, so the next iteration
        // starts without a held pointer.
        router.pointerUp(0, {640, 360});
    }
}
BENCHMARK(BM_UiPressRouting)->Unit(benchmark::kMicrosecond);

}  // namespace
