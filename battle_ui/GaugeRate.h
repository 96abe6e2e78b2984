#pragma once

// A bar's fill for value out of maximum; an empty maximum fills nothing rather than reading NaN.
inline float GaugeRate(float value, float maximum) {
    return maximum != 0.0f ? value / maximum : 0.0f;
}
