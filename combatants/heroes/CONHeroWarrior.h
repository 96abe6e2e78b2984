#pragma once

#include <memory>

#include "battle/hits/BaseHitData.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkillIonmask.h"
#include "platform/engine/Ref.h"

// Melee on the ground, patrolling, its skill aimed at itself; its add-attack is an endless area
// ahead of it.
class CONHeroWarrior : public CONHero {
public:
    static void describe(platform::TypeBuilder<CONHeroWarrior>& t);

    void findSkillTarget() override;
    void MeleeAttack(bool on) override;
    void attackAddMelee(bool on) override;
    void cleanUpOnDisable() override;
    bool bAbleToAddAttack() override;

    std::shared_ptr<BaseHitData> _addAtkData;
    platform::Ref<CONSkillIonmask> _imConSKill;
    platform::Ref<CONEntity> _shootEn;

protected:
    void Awake() override;
    void OnEnable() override;
};
