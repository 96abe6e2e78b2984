#pragma once

namespace platform {

// The current engine's Display, for game code that has no engine at hand.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetResolution(int width, int height);
};

}  // namespace platform
