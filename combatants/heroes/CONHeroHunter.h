#pragma once

#include <memory>

#include "battle/hits/BaseHitData.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkillRangus.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

// Ranged, patrolling: rifle bursts at the target; its add-attack bursts again where the last shot
// struck.
class CONHeroHunter : public CONHero {
public:
    static void describe(platform::TypeBuilder<CONHeroHunter>& t);

    void findSkillTarget() override;
    void RangeAttack() override;
    void attackAddRange() override;
    bool bAbleToAddAttack() override;

    platform::Vector3 _shootPos;
    std::shared_ptr<BaseHitData> _addAtkData;
    platform::Ref<CONSkillRangus> _rConSkill;

protected:
    void Awake() override;
    void OnEnable() override;
};
