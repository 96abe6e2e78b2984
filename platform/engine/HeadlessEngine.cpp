/*
 * Builds an engine from the struct's options and drives it in fixed steps. makeEngine runs as the
 * initializer of engine_, so the options and clock_ it reads must stay declared before that
 * member.
 */
#include "platform/engine/HeadlessEngine.h"

#include <cstdlib>

namespace platform {

std::string HeadlessEngine::defaultAssetsRoot() {
    const char* env = std::getenv("KORVANE_ASSETS");
    return env ? std::string(env) : std::string();
}

std::unique_ptr<Engine> HeadlessEngine::makeEngine() const {
    Engine::Config config;
    config.seed = seed;
    config.targetFrameRate = frameRate;
    config.clock = clock_.get();
    config.assetsRoot = assets;
    config.dataDir = dataDir;
    return std::make_unique<Engine>(config);
}

void HeadlessEngine::step(int frames) const {
    for (int i = 0; i < frames; ++i) engine_->step(engine_->time().fixedStep());
}

// Part steps are rounded up: at 60 frames per second 0.5 seconds takes 30 steps and 0.51 takes 31.
// The 1e-9 keeps rounding errors from adding a step.
void HeadlessEngine::stepSeconds(double seconds) const {
    double target = engine_->time().unscaledTime() + seconds;
    while (engine_->time().unscaledTime() + 1e-9 < target) engine_->step(engine_->time().fixedStep());
}

GameObject& HeadlessEngine::object(std::string name, Transform* parent) const {
    GameObject& g = engine_->createObject(std::move(name));
    if (parent) g.transform().SetParent(parent, false);
    return g;
}

}  // namespace platform
