#pragma once

#include <memory>

#include "battle/hits/BaseHitData.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkillIonmask.h"
#include "platform/engine/Ref.h"

// Melee; its skill aims at an opposing hero or the base, its add-attack is a thunder at the
// target.
class CONHeroIonmask : public CONHero {
public:
    static void describe(platform::TypeBuilder<CONHeroIonmask>& t);

    void findSkillTarget() override;
    void MeleeAttack(bool on) override;
    void attackAddRange() override;
    bool bAbleToAddAttack() override;

    std::shared_ptr<BaseHitData> _addAtkData;
    platform::Ref<CONSkillIonmask> _imConSKill;

protected:
    void Awake() override;
    void OnEnable() override;
};
