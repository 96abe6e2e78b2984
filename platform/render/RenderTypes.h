#pragma once

namespace platform {

// Registers the world-drawing component classes (Camera, SpriteRenderer) with the type registry.
class RenderTypes {
public:
    static void registerAll();
};

}  // namespace platform
