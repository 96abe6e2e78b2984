#pragma once

#include <memory>
#include <string>

#include "core/enums/eSceneName.h"
#include "core/registry/SceneFlow.h"
#include "core/registry/ePrefabs.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/tween/Sequence.h"

// The scene and screen manager, one for the whole run. It owns the UI canvas and shows one screen
// root on it at a time. Every scene change goes through "LoadingScene": the title is shown at once,
// the lobby after the loading screen has loaded "MainScene" again. Battles replace the lobby's root
// without a scene load; the town is reached by sliding the camera.
class MGScene : public platform::Component, public SceneFlow {
public:
    static void describe(platform::TypeBuilder<MGScene>& t);

    // The live manager; else one in the loaded scenes; else a new hidden one kept across loads.
    static MGScene& instance();
    // Nothing: the boot calls it only so that the manager exists.
    void generate() {}

    // To Title or Lobby through "LoadingScene".
    void changeSceneWithLoading(eSceneName inScene) override;
    // Replaces the shown screen root by the root of inScene ("UIRoot" + its name).
    void changeUiGo(eSceneName inScene) override;
    // The loading screen is done: the lobby, the pool and game root, the shared popups and bars.
    void changeSceneToMain();
    // Makes the shared popups whose registry slot is empty, then empties the popup stack.
    void MakeUI();
    void DrawUILevelUpBtn();
    // Slides between lobby and town; true when the town is now the target, false when it goes back
    // to the lobby or when there is no main camera.
    bool changeTownGO();
    eSceneName curScene() const override { return _curScene; }

    platform::Ref<platform::Transform> _uiRootTransform;
    platform::Ref<platform::Transform> _addUiTs;
    platform::Ref<platform::Transform> _subUiTs;
    platform::Ref<platform::Transform> _townUiTs;
    platform::Ref<platform::Transform> _townSubTs;
    eSceneName _curScene = eSceneName::None;
    bool _townCheck = false;
    bool _tutirial = false;
    std::shared_ptr<platform::Sequence> _seq;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A new object of the kind's template (Global::_prefabDic); nullptr, logged, when there is none.
    platform::GameObject* make(ePrefabs kind, platform::Transform* parent);
    // make() under the canvas at local (0, 0, 0), scale 1.
    platform::GameObject* makeOnCanvas(ePrefabs kind);
    void finishTownSlide(bool toTown);
};
