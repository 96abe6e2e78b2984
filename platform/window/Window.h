#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/HookToken.h"

namespace platform {

class DrawList;
class Engine;
class Painter;

// The game's window: resizable, 1280 x 720 to start, the canvases following its size. It reads the
// window's events in the input phase of each frame and draws and presents the finished frame at its
// end. Run the engine with the real-time driver while it lives.
class Window {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        std::string title = "Korvane";
    };

    Window(Engine& engine, Options options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False when SDL could not open a window (no display); the engine then has no window hooks.
    bool ok() const { return renderer_ != nullptr; }
    // Drawn over each frame (an advert's placeholder panel, say).
    void setOverlay(std::function<void(DrawList&)> overlay) { overlay_ = std::move(overlay); }

private:
    void pump();
    void draw();

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    std::function<void(DrawList&)> overlay_;
    HookToken inputHook_;
    HookToken drawHook_;
};

}  // namespace platform
