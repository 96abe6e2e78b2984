#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace platform {

// Waits until the animator has left the state it is in now, then until the state it went to has played
// once (normalized time 1) or has been left too. Ends at once without an animator, and when the
// animator is destroyed.
Routine WaitForNextStatePlayedOnce(Ref<Animator> animator);

}  // namespace platform
