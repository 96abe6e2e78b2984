#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/RealTimeDriver.h"

namespace platform {

class Engine;

// The window, the picture and the sound device: everything that needs the display and sound
// libraries, built as a module of its own (libkorvane_frontend.so beside the program) and opened only
// when a window or a screenshot is asked for, so a headless run never loads those libraries.
class Frontend {
public:
    virtual ~Frontend() = default;

    // Opens the window (and the sound device when there is one) and runs the frame loop in real time
    // until it closes or a limit is reached: 0, or 2 when no window can be opened here.
    virtual int runWindow(Engine& engine, const RealTimeDriver::Limits& limits) = 0;
    // Draws the current frame with the software renderer into a PNG; false (logged) on failure.
    virtual bool saveScreenshot(Engine& engine, const std::filesystem::path& file) = 0;

    // The module beside the running program; nullptr with the reason in `error`.
    static Frontend* load(std::string& error);
};

}  // namespace platform

// The module's one entry point.
extern "C" platform::Frontend* korvane_frontend();
