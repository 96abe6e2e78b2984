/*
 * Draws one frame of the engine into a memory surface of the display's size and writes it as a
 * PNG. save() calls render() and passes the surface on to savePng(); a failure in either is logged
 * and comes back as false.
 */
#include "platform/window/Screenshot.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include "platform/engine/Engine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Display.h"
#include "platform/window/FontCache.h"
#include "platform/window/Painter.h"

namespace platform {

// Returns an empty surface on failure, otherwise one that frees itself. The software renderer
// draws straight into it, so nothing has to be read back.
Screenshot::Surface Screenshot::render(Engine& engine) {
    const Display& display = engine.service<Display>();
    Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, display.width(), display.height(), 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) {
        spdlog::error("no memory surface for a screenshot: {}", SDL_GetError());
        return surface;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    if (!renderer) {
        spdlog::error("no software renderer for a screenshot: {}", SDL_GetError());
        return Surface(nullptr, SDL_FreeSurface);
    }
    {
        // The inner block ends the painter, and with it its textures, before the renderer is
        // destroyed. Being new, it has no earlier frame to compare with and paints everything.
        Painter painter(renderer, engine.service<SpriteLibrary>(), FontCache::defaultFontPath());
        painter.paintFrame(engine);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return surface;
}

bool Screenshot::savePng(SDL_Surface& surface, const std::filesystem::path& file) {
    if (IMG_SavePNG(&surface, file.c_str()) != 0) {
        spdlog::error("screenshot {} cannot be written: {}", file.string(), IMG_GetError());
        return false;
    }
    return true;
}

bool Screenshot::save(Engine& engine, const std::filesystem::path& file) {
    Surface surface = render(engine);
    return surface && savePng(*surface, file);
}

}  // namespace platform
