#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/HookToken.h"
#include "platform/tween/Tween.h"

namespace platform {

class Engine;

// The engine service that runs the top-level tweens in the tween phase of every frame, in the order
// they were made. Tweens made while the phase runs (in callbacks) first run in the next frame.
class TweenRunner {
public:
    explicit TweenRunner(Engine& engine);

    void add(std::shared_ptr<Tween> tween);
    // Kills every live top-level tween with that id (completing them first with `complete`); returns
    // how many.
    int kill(std::string_view id, bool complete = false);
    void killAll(bool complete = false);
    // Live top-level tweens.
    std::size_t activeCount() const;

private:
    // Inline: asked every frame, mostly with no tween.
    void update() {
        if (!tweens_.empty()) advance();
    }
    void advance();

    Engine& engine_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    HookToken hook_;
};

}  // namespace platform
