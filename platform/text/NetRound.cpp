/*
 * Rounds in double precision and converts to int in a separate last step. Both digit-based calls
 * share one scaling helper and differ only in the rule for halves; both RoundToInt overloads round
 * to even first, then pass through the saturating TruncateToInt.
 */
#include "platform/text/NetRound.h"

#include <cmath>
#include <limits>

namespace platform {

double NetRound::RoundHalfEven(double value) {
    double rounded = std::round(value);  // halves away from zero
    // An exact half is rounded again at half size, where it is no longer a tie: 2.5 gives 2 *
    // round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(value - std::trunc(value)) == 0.5) rounded = 2.0 * std::round(value / 2.0);
    return rounded;
}

namespace {

// Rounds value scaled by 10^digits with roundWhole, then scales back; digits is clamped to
// 0..15 and values of 1e16 or more are returned unchanged.
template <class RoundWhole>
double roundToDigits(double value, int digits, RoundWhole roundWhole) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // The negated comparison also sends NaN back unchanged. Doubles this large have no fraction
    // left to round.
    if (!(std::fabs(value) < 1e16)) return value;
    digits = digits < 0 ? 0 : (digits > 15 ? 15 : digits);
    const double power = kPowers[digits];
    // With two digits 0.125 scales to 12.5, which gives 0.12 with halves to even and 0.13 away
    // from zero.
    return roundWhole(value * power) / power;
}

}  // namespace

double NetRound::Round(double value, int digits) {
    return roundToDigits(value, digits, RoundHalfEven);
}

double NetRound::RoundAwayFromZero(double value, int digits) {
    return roundToDigits(value, digits, [](double v) { return std::round(v); });
}

int NetRound::RoundToInt(float value) {
    return TruncateToInt(RoundHalfEven(static_cast<double>(value)));
}

int NetRound::RoundToInt(double value) {
    return TruncateToInt(RoundHalfEven(value));
}

int NetRound::TruncateToInt(double value) {
    // The three checks must precede the cast, because converting NaN or an out-of-range double to
    // int is undefined behaviour.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace platform
