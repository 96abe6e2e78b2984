#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace platform {

class Engine;

// Renders the current frame of an engine with SDL's software renderer into memory, at the engine's
// Display size. No window and no video driver are involved, so it works without a display and gives the
// same pixels on every run.
class Screenshot {
public:
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    static Surface render(Engine& engine);
    // Writes the frame as PNG; false (logged) when it cannot.
    static bool save(Engine& engine, const std::filesystem::path& file);
    static bool savePng(SDL_Surface& surface, const std::filesystem::path& file);
};

}  // namespace platform
