#pragma once

namespace platform {

// Easing curves: progress 0-1 in, eased progress out (0 at 0 and 1 at 1; Back overshoots in between).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// The overshoot of Back curves, and the default number of flashes (rounded) of Flash curves.
inline constexpr float kDefaultOvershoot = 1.70158f;

// `overshoot`: how far Back curves pull back; for Flash curves the number of flashes (at least 1): the
// value runs 0 -> 1 -> 0 ... in 2 × flashes - 1 equal strokes, so it always ends at 1. The In/Out/InOut
// flash variants run those strokes on quadratic time.
float evaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace platform
