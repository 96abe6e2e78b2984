#include "battle/overlap/Trigonometric.h"

#include <cmath>

void Trigonometric::genData() {
    for (int i = 0; i < 360; ++i) sin[i] = std::sin(static_cast<float>(i) * 3.1415927f / 180.0f);
}

float Trigonometric::getSin(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360.0f;
    int i = static_cast<int>(std::ceil(a));
    if (i >= 360) i = 0;
    return sin[i];
}
