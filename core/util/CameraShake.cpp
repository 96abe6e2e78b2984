#include "core/util/CameraShake.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Waits.h"

namespace {

// A camera that shakes: where it rested before its first running shake, and how many run.
struct Shaken {
    platform::Ref<platform::Transform> camera;
    platform::Vector3 rest;
    int running = 0;
};

std::vector<Shaken>& shaken() {
    static std::vector<Shaken> cameras;
    return cameras;
}

// One running shake of a camera. Held in the shake's routine frame, so a shake stopped with its
// owner lets go as surely as one that ran out.
class ShakeHold {
public:
    explicit ShakeHold(platform::Ref<platform::Transform> camera) : camera_(camera) {
        auto& cameras = shaken();
        auto it =
            std::find_if(cameras.begin(), cameras.end(), [&](const Shaken& s) { return s.camera == camera; });
        if (it == cameras.end()) it = cameras.insert(cameras.end(), {camera, camera->position(), 0});
        ++it->running;
        rest_ = it->rest;
    }
    ~ShakeHold() {
        auto& cameras = shaken();
        auto it = std::find_if(cameras.begin(), cameras.end(),
                               [&](const Shaken& s) { return s.camera == camera_; });
        if (it == cameras.end() || --it->running > 0) return;
        cameras.erase(it);
        if (platform::Transform* camera = camera_.get()) camera->setPosition(rest_);
    }
    ShakeHold(const ShakeHold&) = delete;
    ShakeHold& operator=(const ShakeHold&) = delete;

    const platform::Vector3& rest() const { return rest_; }

private:
    platform::Ref<platform::Transform> camera_;
    platform::Vector3 rest_;
};

}  // namespace

platform::Routine CameraShake::shake(float delay, float dur, platform::Ref<platform::Transform> camera) {
    co_await platform::Seconds{delay};
    if (!camera) co_return;
    const ShakeHold hold(camera);
    const float y0 = hold.rest().y;
    float remaining = dur;
    float factor = 1;
    while (remaining > 0) {
        const float dt = platform::Time::deltaTime();
        remaining -= dt;
        factor -= 2 * dt;
        const platform::Vector3 p = platform::Random::insideUnitSphere();
        const platform::Vector3 q = platform::Random::insideUnitSphere();
        // Centred on x = 0 and the camera's usual depth, as the battle camera stands.
        camera->setPosition({p.x * factor, y0 + q.y * factor, -10});
        co_await platform::NextFrame{};
        if (!camera) co_return;
    }
}
