#pragma once

#include "platform/engine/Color.h"
#include "platform/render/DrawList.h"

namespace platform {

class Engine;

// One frame of the scene as draw items: the world through the main camera, then every canvas.
class SceneRenderer {
public:
    static void buildDrawList(Engine& engine, DrawList& out);
    static void buildWorld(Engine& engine, DrawList& out);
    static void buildInterface(Engine& engine, DrawList& out);
    // The main camera's background, or a dark grey when there is none.
    static Color background(Engine& engine);
};

}  // namespace platform
