#pragma once

#include <functional>

namespace platform {

// What a Routine can co_await. Every wait ends at the earliest in the frame after the step that began it,
// except EndOfFrame, which ends later in the same frame.

// Resumes in the next frame's routine phase.
struct NextFrame {};
// Resumes in the first frame whose scaled time has reached the wait's end (frozen at time scale 0).
struct Seconds {
    double seconds;
};
// As Seconds, in unscaled time.
struct RealSeconds {
    double seconds;
};
// Resumes in the first frame in which the predicate holds, checked once per frame from the next frame on.
struct Until {
    std::function<bool()> predicate;
};
// Resumes at the end of the current frame, after every LateUpdate and before scene loads and destroys.
struct EndOfFrame {};

}  // namespace platform
