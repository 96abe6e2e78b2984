#pragma once

#include "core/enums/eSceneName.h"

// What the scene manager tells the screens about where the game is. The scene manager lives above
// the subsystems; it registers itself in GameSceneClass::_gSceneFlow while it lives.
class SceneFlow {
public:
    virtual eSceneName curScene() const = 0;

protected:
    ~SceneFlow() = default;
};
