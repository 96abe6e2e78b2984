/*
 * Declares a melee hero that overrides the ranged add-attack hook for its heal and leaves the
 * permission for it to the base's bAbleToAddAttack.
 */
#pragma once

#include <memory>

#include "battle/hits/BaseHitData.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkillDrock.h"
#include "platform/engine/Ref.h"

// Melee; its add-attack heals its own side around it.
class CONHeroDrock : public CONHero {
public:
    static void describe(platform::TypeBuilder<CONHeroDrock>& t);

    void findSkillTarget() override;
    void MeleeAttack(bool on) override;
    void attackAddRange() override;

    // Made once in Awake and refilled at each heal.
    std::shared_ptr<BaseHitData> _headDt;
    platform::Ref<CONSkillDrock> None;

protected:
    void Awake() override;
};
