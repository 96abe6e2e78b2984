/*
 * Declares a melee hero whose add-attack has an on and an off half, linked by the area reference
 * they share.
 */
#pragma once

#include <memory>

#include "battle/hits/AirBorneData.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkillBlackmask.h"
#include "platform/engine/Ref.h"

// Melee; its add-attack is an endless area ahead of it that throws victims up.
class CONHeroBlackmask : public CONHero {
public:
    static void describe(platform::TypeBuilder<CONHeroBlackmask>& t);

    void findSkillTarget() override;
    void MeleeAttack(bool on) override;
    void attackAddMelee(bool on) override;
    void cleanUpOnDisable() override;
    bool bAbleToAddAttack() override;

    std::shared_ptr<AirBorneData> _addAtkData;
    platform::Ref<CONSkillBlackmask> _bmCOnSKill;
    // Set when the area is placed and used to retire it; without it an endless area could not be
    // ended from here.
    platform::Ref<CONEntity> _shootEn;

protected:
    void Awake() override;
    void OnEnable() override;
};
