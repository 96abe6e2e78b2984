#pragma once

#include <functional>
#include <vector>

#include "platform/ui/UiNode.h"

namespace platform {

class Engine;
class Canvas;

// Walks the active interface trees in draw order: root canvases by sort order (ties in creation order),
// each depth first, parents before children, siblings in order. Rectangles are synced on the way down.
class UiWalker {
public:
    static std::vector<Canvas*> rootCanvases(const Engine& engine);
    static void walk(const Engine& engine, const std::function<void(const UiNode&)>& visit);
};

}  // namespace platform
