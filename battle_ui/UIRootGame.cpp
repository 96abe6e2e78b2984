#include "battle_ui/UIRootGame.h"

#include "core/registry/GameSceneClass.h"
#include "platform/engine/TypeBuilder.h"

void UIRootGame::describe(platform::TypeBuilder<UIRootGame>& t) {
    t.field("_resultObj", &UIRootGame::_resultObj).field("_waveBarObj", &UIRootGame::_waveBarObj);
}

void UIRootGame::Awake() {
    GameSceneClass::_gGameUiRoot = this;
}
