#include "combatants/CONBoss.h"

#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "core/registry/GameSceneClass.h"
#include "core/saved/UserData.h"
#include "core/util/Util.h"
#include "lobby/UIRootLobby.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

void CONBoss::describe(platform::TypeBuilder<CONBoss>& t) {
    t.base<CONCharacter>();
}

void CONBoss::Awake() {
    CONCharacter::Awake();
    _myAnimationArr.clear();
    for (platform::SkeletonAnimation* skeleton :
         gameObject().GetComponentsInChildren<platform::SkeletonAnimation>(true)) {
        _myAnimationArr.emplace_back(skeleton);
    }
    bInitEvent = false;
}

void CONBoss::firstUpdate() {
    CONCharacter::firstUpdate();
    for (const auto& skeleton : _myAnimationArr) {
        if (skeleton) skeleton->SetAnimation("Idle", true);
    }
}

void CONBoss::Update() {
    CONCharacter::Update();
    GamePlayData::_castleCurHp = _myCurHP;
}

void CONBoss::checkMyDirection() {
    transform().setLocalScale({_myTeam == eTeam::Team1 ? 1.0f : -1.0f, 1, 1});
}

void CONBoss::restoreMyHp() {
    _myCharDt.initEnhanceHp(static_cast<float>(UserData::_myGateData.enhanceLv));
    _myCurHP = _myCharDt.getHP();
    GamePlayData::_castleMaxHp = _myCurHP;
    GamePlayData::_castleCurHp = GamePlayData::_castleMaxHp;
    showGateHp();
}

void CONBoss::showGateHp() {
    UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get();
    if (lobby && lobby->_gateHpText)
        lobby->_gateHpText->setText(Util::GetNumberByKMBT(GamePlayData::_castleMaxHp));
}

void CONBoss::defeat() {
    GamePlayData::_castleCurHp = 0;
    MGGame* game = GameSceneClass::_gMGGame.get();
    if (!game) return;
    if (game->_gStageManager) game->_gStageManager->defeatMessage(_myTeam);
    if (game->_gTeamManager) game->_gTeamManager->killDefeatedTeam(_myTeam);
}
