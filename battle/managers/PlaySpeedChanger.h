#pragma once

#include <vector>

// The chosen play speed of the battle, applied as the engine's time scale. A pause sets the time
// scale to 0 without touching it, so resuming finds the speed to return to.
class PlaySpeedChanger {
public:
    PlaySpeedChanger() = delete;

    // The last entry is the remembered speed; empty until the first Set.
    static std::vector<float> speeds;

    // Remembers the engine's current time scale as the only entry.
    static void Init();
    // Remembers the speed and applies it.
    static void Set(float speed);
    // The remembered speed; 0 before the first Set.
    static float lastSpeed();
};
