#pragma once

#include <memory>

#include "battle/hits/BaseHitData.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkillPaladin.h"
#include "platform/engine/Ref.h"

// Melee on the ground, patrolling; its add-attack is an endless area ahead of it.
class CONHeroPaladin : public CONHero {
public:
    static void describe(platform::TypeBuilder<CONHeroPaladin>& t);

    void findSkillTarget() override;
    void MeleeAttack(bool on) override;
    void attackAddMelee(bool on) override;
    void cleanUpOnDisable() override;
    bool bAbleToAddAttack() override;

    std::shared_ptr<BaseHitData> _addAtkData;
    platform::Ref<CONSkillPaladin> _pldnConSKill;
    platform::Ref<CONEntity> _shootEn;

protected:
    void Awake() override;
    void OnEnable() override;
};
