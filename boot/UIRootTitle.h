#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

// The title screen's root: plays the intro, registers the game templates of Prefabs/Game/ and asks
// for the lobby once the intro animation has played.
class UIRootTitle : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIRootTitle>& t);

    platform::Ref<platform::Animator> myAni;
    platform::Ref<platform::GameObject> _titleNormalImg;
    platform::Ref<platform::GameObject> _titleChnImg;

protected:
    void Awake() override;
    void Start() override;

private:
    void goToLobby();
};
