#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/FakeWallClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace platform {

// A ready engine for tests and tools: seeded, fixed-step, with a fake wall clock, current while it
// lives. Aggregate, so options read like this:
//   HeadlessEngine engine{.seed = 7, .frameRate = 60};
//   auto probe = engine.spawn<Probe>();
//   engine.step();
struct HeadlessEngine {
    std::uint64_t seed = 0;
    int frameRate = 60;
    // The assets root; defaults to $KORVANE_ASSETS (set for every test), else none.
    std::string assets = defaultAssetsRoot();
    std::string dataDir = {};
    // The fake wall clock's start (2026-01-01 00:00); move it with clock().
    double clockStart = 1767225600.0;

    std::unique_ptr<FakeWallClock> clock_ = std::make_unique<FakeWallClock>(clockStart);
    std::unique_ptr<Engine> engine_ = makeEngine();

    Engine& core() const { return *engine_; }
    FakeWallClock& clock() const { return *clock_; }

    // Runs frames of the fixed step 1 / target frame rate.
    void step(int frames = 1) const;
    // Runs fixed steps until `seconds` of unscaled time have passed.
    void stepSeconds(double seconds) const;

    // A new active root object (under `parent` when given) carrying a new T.
    template <class T>
    Ref<T> spawn(std::string name = "Probe", Transform* parent = nullptr) const {
        GameObject& g = object(std::move(name), parent);
        return Ref<T>(&g.AddComponent<T>());
    }
    GameObject& object(std::string name, Transform* parent = nullptr) const;

    static std::string defaultAssetsRoot();
    std::unique_ptr<Engine> makeEngine() const;
};

}  // namespace platform
