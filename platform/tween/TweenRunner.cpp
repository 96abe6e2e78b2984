/*
 * Owns the running tweens and, once per tween phase, passes each top-level one the scaled or
 * unscaled frame time. A tween taken over by a sequence stays listed until the sweep after the
 * loop, so the frame loop, both kills and the count skip nested ones.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace platform {

TweenRunner::TweenRunner(Engine& engine)
    : engine_(engine), hook_(engine.hooks().add(FramePhase::Tweens, [this] { update(); })) {}

void TweenRunner::add(std::shared_ptr<Tween> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenRunner::advance() {
    const double scaled = engine_.time().deltaTime();
    const double unscaled = engine_.time().unscaledDeltaTime();
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Holds its own reference, since a callback may add a tween and reallocate the vector
        // during the loop.
        std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->nested_) continue;
        tween->advance(tween->unscaled() ? unscaled : scaled);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->dead() || t->nested_; });
}

int TweenRunner::kill(std::string_view id, bool complete) {
    int killed = 0;
    // By index over a copy: completions may make or kill tweens.
    const std::vector<std::shared_ptr<Tween>> snapshot = tweens_;
    for (const auto& tween : snapshot) {
        // A completion run earlier in this loop may have killed this tween already; it is then
        // dead and not counted.
        if (tween->dead() || tween->nested_ || tween->id() != id) continue;
        tween->kill(complete);
        ++killed;
    }
    return killed;
}

void TweenRunner::killAll(bool complete) {
    const std::vector<std::shared_ptr<Tween>> snapshot = tweens_;
    for (const auto& tween : snapshot) {
        if (!tween->nested_) tween->kill(complete);
    }
}

std::size_t TweenRunner::activeCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                  [](const auto& t) { return !t->dead() && !t->nested_; }));
}

}  // namespace platform
