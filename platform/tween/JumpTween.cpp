/*
 * Adds a parabola per hop to the eased path.
 */
#include "platform/tween/JumpTween.h"

#include <cmath>

namespace platform {

void JumpTween::renderAt(double time, int) {
    Vector3 along = tweenLerp(from_, to_, progressAt(time));
    const float raw = duration() > 0 ? static_cast<float>(time / duration()) : 1.0f;
    const float hops = raw * static_cast<float>(count_);
    const float within = raw >= 1 ? 0.0f : hops - std::floor(hops);
    // The factor 4 makes the parabola peak at 1 when within is 0.5, so the hop's height is exactly
    // power_.
    along.y += power_ * 4 * within * (1 - within);
    setValue(along);
}

}  // namespace platform
