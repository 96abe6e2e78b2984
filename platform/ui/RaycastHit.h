#pragma once

namespace platform {

class GameObject;
class Graphic;

// A graphic under a screen point.
struct RaycastHit {
    GameObject* object = nullptr;
    const Graphic* graphic = nullptr;
};

}  // namespace platform
