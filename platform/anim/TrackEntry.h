#pragma once

#include <string>

#include "platform/anim/SkeletonData.h"

namespace platform {

// The animation playing on a skeleton's track, as event and completion handlers see it.
struct TrackEntry {
    const SkeletonAnimationData* animation = nullptr;
    bool loop = false;
    // Seconds into the current loop, 0 to the duration.
    float time = 0;
    // Completions reported so far (once per loop, once for a non-looping animation).
    int completions = 0;

    const std::string& name() const { return animation->name; }
    float duration() const { return animation->duration; }
};

}  // namespace platform
