#pragma once

namespace platform {

class Engine;
class GameObject;
class RectTransform;

// Runs layout groups and size fitters: fitters children first (a content grows with its rows), then
// groups parents first (a group places children that are already sized).
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Every active interface tree of the engine.
    static void rebuildAll(const Engine& engine);
};

}  // namespace platform
