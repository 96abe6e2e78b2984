#include "battle/overlap/Trigonometric.h"

#include <cmath>

void Trigonometric::genData() {
    // The angle in single precision, its sine in double, rounded once: the single-precision
    // library sine misses the nearest float at a few degrees (7, 13, 19, 26).
    for (int i = 0; i < 360; ++i) {
        const float radians = static_cast<float>(i) * 3.1415927f / 180.0f;
        sin[i] = static_cast<float>(std::sin(static_cast<double>(radians)));
    }
}

float Trigonometric::getSin(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360.0f;
    int i = static_cast<int>(std::ceil(a));
    if (i >= 360) i = 0;
    return sin[i];
}
