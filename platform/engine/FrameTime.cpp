#include "platform/engine/FrameTime.h"

#include <spdlog/spdlog.h>

namespace platform {

void FrameTime::beginFrame(double unscaledDelta) {
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDelta;
    // Scaled in single precision, as the game reads it: the scaled sum stays what the game would compute.
    deltaTime_ = static_cast<float>(unscaledDelta) * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDelta;
}

void FrameTime::setTimeScale(float scale) {
    if (scale < 0) {
        spdlog::error("time scale {} refused: it cannot be negative", scale);
        scale = 0;
    }
    timeScale_ = scale;
}

}  // namespace platform
