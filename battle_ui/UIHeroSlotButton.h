#pragma once

#include "core/registry/ePrefabs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class UIHeroBtnBattle;

// One deck hero's slot on the battle screen: the button's object, the hero kind and its button.
struct UIHeroSlotButton {
    platform::Ref<platform::GameObject> _btnObj;
    ePrefabs _myKind = ePrefabs::None;
    platform::Ref<UIHeroBtnBattle> _myButtonBattle;
};
