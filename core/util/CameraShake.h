#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace platform {
class Transform;
}

// The battlefield's camera shake, shared by every shake of the game. Shakes may overlap and may be
// stopped with their owner: the camera goes back to where it rested before the first running shake
// once the last one ends, however it ends.
class CameraShake {
public:
    CameraShake() = delete;
    // Waits `delay` seconds, then for `dur` seconds puts the camera every frame at a random offset
    // around x = 0 and its resting height (f falling by twice the frame time from 1), depth -10.
    static platform::Routine shake(float delay, float dur, platform::Ref<platform::Transform> camera);
};
