#pragma once

#include <cstdint>

#include "platform/engine/Vector3.h"

namespace platform {

// The current engine's random stream (see RandomStream): integer ranges exclude the upper bound,
// float ranges include both ends.
class Random {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float value();
    static Vector3 insideUnitSphere();
    static void InitState(std::uint64_t seed);
};

}  // namespace platform
