/*
 * Shows vine animations for as long as a catch record lasts, then goes back to the pool. A shot
 * starts the animations first, then checks the record, takes the teams and reads its lifetime from
 * the record. Update does nothing but count that lifetime down.
 */
#include "battle/shots/CONChacaraArrowSkill.h"

#include <spdlog/spdlog.h>

#include "battle/hits/CatchData.h"
#include "battle/managers/MGPool.h"
#include "core/registry/GameSceneClass.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void CONChacaraArrowSkill::describe(platform::TypeBuilder<CONChacaraArrowSkill>& t) {
    t.base<CONProjectile>().field("_skelAniArr", &CONChacaraArrowSkill::_skelAniArr);
}

void CONChacaraArrowSkill::Awake() {
    CONProjectile::Awake();
    // A default record to hold until a shot supplies its own.
    _hitData = std::make_shared<BaseHitData>();
}

void CONChacaraArrowSkill::OnDisable() {
    CONProjectile::OnDisable();
    if (_attackColliderObj) _attackColliderObj->SetActive(false);
}

bool CONChacaraArrowSkill::playVines() {
    for (std::size_t i = 0; i < _skelAniArr.size(); ++i) {
        platform::SkeletonAnimation* skeleton = _skelAniArr[i].get();
        const char* name = i == 0 ? "ChacaraSkill_VineOL" : "ChacaraSkill_VineUL";
        // A missing skeleton, missing skeleton data and an unknown animation name all end as null
        // here and share one warning. Index 0 takes the OL vine and later ones the UL vine.
        const platform::SkeletonAnimationData* found =
            skeleton && skeleton->skeletonData() ? skeleton->skeletonData()->findAnimation(name) : nullptr;
        if (!found) {
            spdlog::warn("{}: no animation \"{}\" on skeleton {}", logName(), name, i);
            return false;
        }
        _animation = found;
        skeleton->SetAnimation(name, false);
    }
    return true;
}

void CONChacaraArrowSkill::shoot(const platform::Vector3& targetVec, eTeam inTeam,
                                 const std::shared_ptr<BaseHitData>& inData, ePrefabs inEff) {
    CONProjectile::shoot(targetVec, inTeam, inData, inEff);
    // Without its vines the shot stops before a lifetime is set; on a new object that leaves 0,
    // which Update soon runs below zero.
    if (!playVines()) return;
    if (!acceptRecord(inData)) return;
    _hitData = inData;
    // Not setTeam: its areas stay out of the overlap registry.
    _myTeam = inTeam;
    _myOppoTeam = oppositeTeam(inTeam);
    if (inEff != ePrefabs::None) {
        if (MGPool* pool = GameSceneClass::_gMGPool.get()) pool->createObj(inEff, transform().position());
    }
    _tempLifeTime = catchTime(*inData);
    logShot(targetVec);
}

void CONChacaraArrowSkill::Update() {
    firstUpdateOnce();
    // Strictly below zero, so a catch time of 0 passes this test once: that update takes it
    // negative and the next one retires the vine.
    if (_tempLifeTime < 0) {
        retire("time");
        return;
    }
    _tempLifeTime -= platform::Time::deltaTime();
}

float CONChacaraArrowSkill::catchTime(const BaseHitData& data) const {
    if (const auto* hold = dynamic_cast<const CatchData*>(&data)) return hold->_catchTime;
    spdlog::warn("{}: the record is not a catch; the vine shows for no time", logName());
    return 0;
}
