#pragma once

#include "core/enums/eSceneName.h"

// What the scene manager tells the screens about where the game is, and the scene changes they ask of it.
// The scene manager lives above the subsystems; it registers itself in GameSceneClass::_gSceneFlow while
// it lives.
class SceneFlow {
public:
    virtual eSceneName curScene() const = 0;
    // To the title or the lobby through the loading scene.
    virtual void changeSceneWithLoading(eSceneName inScene) = 0;
    // Replaces the shown screen root by the root of inScene, without a scene load: the old root is
    // detached at once and destroyed at the end of the frame.
    virtual void changeUiGo(eSceneName inScene) = 0;

protected:
    ~SceneFlow() = default;
};
