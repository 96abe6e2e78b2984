#pragma once

#include <functional>
#include <type_traits>
#include <utility>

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
    // g++ 12 destroys a lambda written inside a co_await expression twice (on suspension and again on
    // destruction), so a predicate may capture only what needs no destructor: handles, numbers,
    // references. Capture a shared pointer or a string and the build stops here instead of the heap
    // breaking at run time.
    template <class F>
    Until(F f) : predicate(std::move(f)) {
        static_assert(std::is_trivially_destructible_v<F>,
                      "an Until predicate must capture only trivially destructible values");
    }
    std::function<bool()> predicate;
};
// Resumes at the end of the current frame, after every LateUpdate and before scene loads and destroys.
struct EndOfFrame {};

}  // namespace platform
