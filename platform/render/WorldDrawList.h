#pragma once

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Sprite.h"

namespace platform {

// A picture placed in the world: centre and size in world units. A sprite without art (a skeleton's
// name, say) draws as a labelled placeholder.
struct WorldQuad {
    Vector2 center;
    Vector2 size;
    Sprite sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
};

// What one world renderer asks to draw; its quads share the renderer's sorting order and depth.
class WorldDrawList {
public:
    void add(WorldQuad quad) { quads_.push_back(std::move(quad)); }
    const std::vector<WorldQuad>& quads() const { return quads_; }
    void clear() { quads_.clear(); }

private:
    std::vector<WorldQuad> quads_;
};

}  // namespace platform
