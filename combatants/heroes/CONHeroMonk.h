#pragma once

#include <memory>

#include "battle/hits/BaseHitData.h"
#include "battle/hits/KnockBackData.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkillJamega.h"
#include "platform/engine/Ref.h"

// Melee on the ground, patrolling, its skill aimed at itself; its add-attack is an endless
// knock-back area a whole side ahead of it.
class CONHeroMonk : public CONHero {
public:
    static void describe(platform::TypeBuilder<CONHeroMonk>& t);

    void findSkillTarget() override;
    void MeleeAttack(bool on) override;
    void attackAddMelee(bool on) override;
    void cleanUpOnDisable() override;
    bool bAbleToAddAttack() override;

    std::shared_ptr<KnockBackData> _kbData;
    std::shared_ptr<BaseHitData> _addAtkData;
    platform::Ref<CONSkillJamega> _monkConSKill;
    float _addAtkDmgRate = 0;
    float _addAtckAddRate = 0;
    platform::Ref<CONEntity> _shootEn;

protected:
    void Awake() override;
    void OnEnable() override;
};
