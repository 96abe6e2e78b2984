#pragma once

#include <cstdint>

#include "platform/engine/Vector3.h"

namespace platform {

// One seedable stream of random numbers (xoshiro128**), identical on every machine for a seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) { setSeed(seed); }
    void setSeed(std::uint64_t seed);

    // An integer in [min, max): the upper bound is never drawn. min when max <= min.
    int range(int min, int max);
    // A float in [min, max]: both bounds can be drawn.
    float range(float min, float max);
    // A float in [0, 1], both ends included.
    float value();
    // A point inside (or on) the sphere of radius 1.
    Vector3 insideUnitSphere();
    std::uint32_t nextUInt();

private:
    std::uint32_t s_[4] = {};
};

}  // namespace platform
