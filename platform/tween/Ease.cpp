/*
 * Maps progress to eased progress with closed formulas, using no stored state, so a tween can
 * evaluate a curve at any time and in any order. evaluateEase settles both ends first and then
 * picks a formula; the power curves share three helpers, and the flash variants feed those
 * helpers' output into flash as its time.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kPi = 3.14159265358979f;

float powIn(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float powOut(float t, int n) {
    // The in curve turned around both axes: at t = 0.5 with n = 2 it gives 1 - 0.25 = 0.75.
    return 1 - powIn(1 - t, n);
}
float powInOut(float t, int n) {
    // Each half is a half-size copy of the in or out curve, and they meet at 0.5: with n = 2, t =
    // 0.25 gives 0.125 and t = 0.75 gives 0.875.
    if (t < 0.5f) return powIn(2 * t, n) / 2;
    return 1 - powIn(2 - 2 * t, n) / 2;
}

float flash(float t, float overshoot) {
    const int flashes = std::max(1, static_cast<int>(std::lround(overshoot)));
    // An odd number of strokes makes the last one rise. The default overshoot rounds to 2 flashes,
    // so 3 strokes: t = 0.4 is position 1.2, a fifth into the falling stroke 1, giving 0.8.
    const int strokes = 2 * flashes - 1;
    if (t >= 1) return 1;
    const float position = t * static_cast<float>(strokes);
    const int stroke = static_cast<int>(position);
    const float within = position - static_cast<float>(stroke);
    return stroke % 2 == 0 ? within : 1 - within;
}

}  // namespace

float evaluateEase(Ease ease, float t, float overshoot) {
    // Fixed ends keep the result exact where a formula only comes close: InExpo would give 2^-10
    // at 0. They also keep the square roots of the Circ curves from negative arguments.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return powIn(t, 2);
        case Ease::OutQuad:
            return powOut(t, 2);
        case Ease::InOutQuad:
            return powInOut(t, 2);
        case Ease::InCubic:
            return powIn(t, 3);
        case Ease::OutCubic:
            return powOut(t, 3);
        case Ease::InOutCubic:
            return powInOut(t, 3);
        case Ease::InQuart:
            return powIn(t, 4);
        case Ease::OutQuart:
            return powOut(t, 4);
        case Ease::InOutQuart:
            return powInOut(t, 4);
        case Ease::InQuint:
            return powIn(t, 5);
        case Ease::OutQuint:
            return powOut(t, 5);
        case Ease::InOutQuint:
            return powInOut(t, 5);
        case Ease::InExpo:
            return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            // Both branches give 0.5 at t = 0.5, so the curve has no jump.
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            // Negative while t is below s / (s + 1), about 0.63 by default; t = 0.5 gives about
            // -0.088. OutBack mirrors this and rises above 1.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Each half is a Back curve with the larger overshoot k, about 2.59 by default, scaled
            // to half size; both reach 0.5 in the middle.
            const float k = s * 1.525f;
            if (t < 0.5f) return (2 * t) * (2 * t) * ((k + 1) * 2 * t - k) / 2;
            const float u = 2 * t - 2;
            return (u * u * ((k + 1) * u + k) + 2) / 2;
        }
        case Ease::Flash:
            return flash(t, s);
        case Ease::InFlash:
            // Squared time stretches the early strokes: with 2 flashes, t = 0.5 becomes 0.25 and
            // is still in the first rise, at 0.75.
            return flash(powIn(t, 2), s);
        case Ease::OutFlash:
            return flash(powOut(t, 2), s);
        case Ease::InOutFlash:
            return flash(powInOut(t, 2), s);
    }
    // Reached only by a value outside the enum, which then runs linearly.
    return t;
}

}  // namespace platform
