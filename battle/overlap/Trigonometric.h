#pragma once

#include <array>

// A sine table by whole degree, for the battlefield's bobbing and swinging pictures.
class Trigonometric {
public:
    Trigonometric() = delete;

    static inline std::array<float, 360> sin{};

    // sin[i] = the float nearest to the sine of i degrees, the angle in radians computed in
    // single precision.
    static void genData();
    // The table's value at the angle (degrees) rounded up to a whole degree.
    static float getSin(float angle);
};
