#include "battle_ui/UIRootGame.h"

#include "battle/managers/MGGame.h"
#include "combatants/MGHero.h"
#include "core/registry/GameSceneClass.h"
#include "platform/engine/TypeBuilder.h"

void UIRootGame::describe(platform::TypeBuilder<UIRootGame>& t) {
    t.field("_resultObj", &UIRootGame::_resultObj)
        .field("_waveBarObj", &UIRootGame::_waveBarObj)
        .method("btnClick", &UIRootGame::btnClick);
}

void UIRootGame::Awake() {
    GameSceneClass::_gGameUiRoot = this;
}

void UIRootGame::btnClick(platform::GameObject* inGo) {
    if (inGo == nullptr) return;
    MGGame* game = GameSceneClass::_gMGGame.get();
    if (game == nullptr || !game->_gHeroManager) return;
    for (const UIHeroSlotButton& slot : _myHeroButtons) {
        if (slot._btnObj.get() != inGo) continue;
        game->_gHeroManager->pushedHero(slot._myKind, eTeam::Team1);
        return;
    }
}
