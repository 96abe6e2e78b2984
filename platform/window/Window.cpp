/*
 * Opens the window and its renderer and ties both to the engine's frame through two hooks: pump()
 * hands pending events to SdlInput in the input phase, and draw() paints and presents at the
 * frame's end. The hooks are added last because both need painter_.
 */
#include "platform/window/Window.h"

#include <string>

#include <spdlog/spdlog.h>

#include "platform/engine/Engine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Display.h"
#include "platform/window/FontCache.h"
#include "platform/window/Painter.h"
#include "platform/window/SdlInput.h"

namespace platform {

// Each failing step logs and returns with renderer_ still null, which is what ok() tests.
Window::Window(Engine& engine, Options options) : engine_(engine) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        spdlog::error("no video: {}", SDL_GetError());
        return;
    }
    // Without a display the library falls back to drivers that draw nowhere: no window for a player.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        spdlog::error("no display: the video driver \"{}\" shows nothing", driver);
        return;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        spdlog::error("no window: {}", SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software renderer is the fallback when no accelerated one can be made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        spdlog::error("no renderer: {}", SDL_GetError());
        return;
    }
    int w = 0, h = 0;
    // The size obtained can differ from the one asked for, so Display takes the real one.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    engine_.service<Display>().setSize(w, h);
    painter_ =
        std::make_unique<Painter>(renderer_, engine_.service<SpriteLibrary>(), FontCache::defaultFontPath());
    SDL_StartTextInput();
    inputHook_ = engine_.hooks().add(FramePhase::Input, [this] { pump(); });
    drawHook_ = engine_.hooks().add(FramePhase::FrameEnd, [this] { draw(); });
}

// The order matters: first the hooks, so that no frame reaches a painter already gone, then the
// painter before the renderer it draws with, then the window. The null checks cover a constructor
// that returned early.
Window::~Window() {
    inputHook_.reset();
    drawHook_.reset();
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A resized, shown or uncovered window may hold none of what was painted before.
        if (event.type == SDL_WINDOWEVENT) painter_->repaintAll();
        // Asked again for each event, as a resize in the same batch changes the height used to
        // flip rows.
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SdlInput::apply(event, engine_, h);
    }
}

void Window::draw() {
    painter_->paintFrame(engine_, overlay_);
    SDL_RenderPresent(renderer_);
}

}  // namespace platform
