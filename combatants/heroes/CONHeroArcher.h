/*
 * Keeps one record per kind of volley, so that filling the slowing record for an add-attack leaves
 * the normal arrows' record untouched.
 */
#pragma once

#include <memory>

#include "battle/hits/BaseHitData.h"
#include "battle/hits/SlowHitData.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkillNewbury.h"
#include "platform/engine/Ref.h"

// Ranged, patrolling: volleys of arrows; its add-attack is a volley that slows.
class CONHeroArcher : public CONHero {
public:
    static void describe(platform::TypeBuilder<CONHeroArcher>& t);

    void findSkillTarget() override;
    void RangeAttack() override;
    void attackAddRange() override;
    bool bAbleToAddAttack() override;

    // Refilled from the hero's record at each normal attack, so the one-hit cap never reaches the
    // hero's own record.
    std::shared_ptr<BaseHitData> _dupedHitData;
    std::shared_ptr<SlowHitData> _addAtkData;
    platform::Ref<CONSkillNewbury> _nbCOnSkill;

protected:
    void Awake() override;
    void OnEnable() override;
};
