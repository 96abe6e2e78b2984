/*
 * Declares a shooter that keeps a shot position, a grenade record and a skill link between calls.
 * Awake creates the record and OnEnable sets the link, so the add-attack must not run before them.
 */
#pragma once

#include <memory>

#include "battle/hits/BaseHitData.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkillRangus.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

// Ranged: rifle bursts at the target; its add-attack is a grenade.
class CONHeroRangus : public CONHero {
public:
    static void describe(platform::TypeBuilder<CONHeroRangus>& t);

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
