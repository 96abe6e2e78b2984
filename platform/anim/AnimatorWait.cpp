/*
 * Polls the animator's state serial twice: the first wait ends when it differs from the starting
 * value, the second when it changes again or normalized time reaches 1.
 */
#include "platform/anim/AnimatorWait.h"

#include <cstdint>

namespace platform {

Routine WaitForNextStatePlayedOnce(Ref<Animator> animator) {
    if (!animator) co_return;
    const std::uint64_t before = animator->stateSerial();
    co_await Until{[animator, before] { return !animator || animator->stateSerial() != before; }};
    if (!animator) co_return;
    const std::uint64_t next = animator->stateSerial();
    co_await Until{[animator, next] {
        return !animator || animator->stateSerial() != next || animator->currentState().normalizedTime >= 1;
    }};
}

}  // namespace platform
