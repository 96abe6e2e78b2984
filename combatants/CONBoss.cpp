/*
 * Runs a castle that takes hits, reports its HP and announces its fall. A hit enters through
 * beHit, where CONCharacter applies it first; the result then leads either to Death and defeat or
 * to Damage, from which DamageState returns to Idle. The HP gauge is shared through the static
 * fields of GamePlayData: restoreMyHp fills it, Update refreshes it and defeat empties it.
 * OnEnable resets the fall flag and the hit effect count, so the same object can be used again.
 */
#include "combatants/CONBoss.h"

#include <algorithm>

#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserData.h"
#include "core/util/Util.h"
#include "lobby/UIRootLobby.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

using Status = eCharacterStatus;

namespace {

// The castle loops the animation while it stands in one of these statuses.
bool loopsIn(Status status) {
    // Statuses not listed, such as Damage and Death, play their animation once.
    switch (status) {
        case Status::Idle:
        case Status::Move:
        case Status::Delay:
        case Status::Victory:
        case Status::Stun:
        case Status::DelayAfter:
            return true;
        default:
            return false;
    }
}

// Every monster and champion kind.
bool isMonsterKind(const CONEntity& entity) {
    const int kind = static_cast<int>(entity._myKind);
    // Both ends are included; a monster kind numbered outside this range would not be listed as an
    // attacker of the castle.
    return kind >= 1100 && kind <= 1152;
}

}  // namespace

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

void CONBoss::OnEnable() {
    CONCharacter::OnEnable();
    setStatus(Status::Idle);
    _bSendDefeat = false;
    checkMyDirection();
    NextState();
    curHitEff = 0;
}

void CONBoss::firstUpdate() {
    CONCharacter::firstUpdate();
    for (const auto& skeleton : _myAnimationArr) {
        if (skeleton && skeleton->valid()) skeleton->SetAnimation("Idle", true);
    }
}

void CONBoss::Update() {
    firstUpdateOnce();
    GamePlayData::_castleCurHp = _myCurHP;
}

void CONBoss::checkMyDirection() {
    transform().setLocalScale({_myTeam == eTeam::Team1 ? 1.0f : -1.0f, 1, 1});
}

void CONBoss::restoreMyHp() {
    // The enhance level must be applied before getHP is read, and the gauge set before showGateHp,
    // which prints its maximum.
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

bool CONBoss::beHit(CONEntity* attacker, const std::shared_ptr<BaseHitData>& hit) {
    if (!hit) return false;
    const bool died = CONCharacter::beHit(attacker, hit);
    if (died) {
        setStatus(Status::Death);
        // The flag stays set until the next OnEnable, so further fatal hits do not report the fall
        // again.
        if (_myCurHP <= 0 && !_bSendDefeat) {
            defeat();
            _bSendDefeat = true;
        }
        return died;
    }
    // Counts 0 to 5 pass, so the sixth effect raises the count to 6 and later hits show none until
    // DamageState gives one back.
    if (curHitEff <= maxHitEff) {
        ++curHitEff;
        const platform::Vector3 at = transform().position();
        Global::playParticle(ePrefabs::Fx_BaseHit, {at.x + 3, at.y, at.z});
    }
    setStatus(Status::Damage);
    if (attacker && isMonsterKind(*attacker)) {
        if (MGGame* game = GameSceneClass::_gMGGame.get(); game && game->_gTeamManager) {
            game->_gTeamManager->addBaseAttacker(*attacker);
        }
    }
    return died;
}

void CONBoss::defeat() {
    // The gauge and the log entry come before the manager check, so they are done even when no
    // battle manager exists.
    GamePlayData::_castleCurHp = 0;
    platform::EventLog::record("castle", "{} falls", logName());
    MGGame* game = GameSceneClass::_gMGGame.get();
    if (!game) return;
    if (game->_gStageManager) game->_gStageManager->defeatMessage(_myTeam);
    if (game->_gTeamManager) game->_gTeamManager->killDefeatedTeam(_myTeam);
}

void CONBoss::changeAnimation(eCharacterStatus status) {
    // Looping follows _myStatus and not the argument, so _myStatus must be set before this call:
    // asking for "Idle" while it is still Damage would play it once.
    const bool loop = loopsIn(_myStatus);
    const std::string name = EnumName(status);
    for (const auto& ref : _myAnimationArr) {
        platform::SkeletonAnimation* skeleton = ref.get();
        if (!skeleton || !skeleton->valid()) continue;
        // Later skeletons keep what they play, so the castle stays drawn as one.
        if (!skeleton->HasAnimation(name)) return;
        skeleton->SetAnimation(name, loop);
        // Only the first skeleton that plays gets the handler; with one on each, the same
        // animation event would reach Event several times.
        if (bInitEvent) continue;
        skeleton->setEventHandler(
            [self = platform::Ref<CONBoss>(this)](const platform::TrackEntry& entry,
                                                  const platform::SkeletonEvent& event) {
                if (CONBoss* base = self.get()) base->Event(entry, event);
            });
        bInitEvent = true;
    }
}

platform::Routine CONBoss::DamageState() {
    // The timer is set once on entry, so a hit taken during Damage does not extend it. At 0.1 s a
    // frame, 0.033 s is left after nine frames and the tenth ends it.
    float timer = kDamageTime;
    while (_myStatus == Status::Damage) {
        timer -= platform::Time::deltaTime();
        if (timer <= 0) {
            // Given back only when the time runs out; if another status such as Death cuts Damage
            // short, the count stays as it is.
            curHitEff = std::max(0, curHitEff - 1);
            setStatus(Status::Idle);
        }
        co_await platform::NextFrame{};
    }
    NextState();
}
