#pragma once

#include <cstdint>
#include <optional>

namespace platform {

class Engine;

// Runs the frame loop at a fixed step of 1 / target frame rate, as fast as the machine goes, so a run
// with a seed is fully deterministic. Stops after `frames` frames, after `seconds` of stepped time, or
// when the engine is asked to quit (whichever comes first), then delivers the quit event.
class HeadlessDriver {
public:
    struct Limits {
        std::optional<std::int64_t> frames;
        std::optional<double> seconds;
    };

    // Returns the number of frames run.
    static std::int64_t run(Engine& engine, const Limits& limits);
};

}  // namespace platform
