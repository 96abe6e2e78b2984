#pragma once

namespace platform {

// The runtime's rounding and conversions to int. Halves go to the even neighbour, as
// Math.Round and Mathf.RoundToInt do; conversions saturate instead of overflowing
// (NaN gives 0), where the runtime's result would be unspecified.
class NetRound {
public:
    // Math.Round(value): nearest integer, halves to even.
    static double RoundHalfEven(double value);
    // Math.Round(value, digits): scaled by 10^digits, rounded half to even, scaled back;
    // digits is clamped to 0..15 and values of 1e16 or more are returned unchanged.
    static double Round(double value, int digits);
    // Math.Round(value, digits, MidpointRounding.AwayFromZero): the same scaling, halves
    // away from zero.
    static double RoundAwayFromZero(double value, int digits);
    // Mathf.RoundToInt(value).
    static int RoundToInt(float value);
    static int RoundToInt(double value);
    // (int)value: truncation toward zero.
    static int TruncateToInt(double value);
};

}  // namespace platform
