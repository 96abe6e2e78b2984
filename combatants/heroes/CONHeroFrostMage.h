/*
 * Declares a hero whose hit records are shared pointers, so a shot handed one can keep it alive on
 * its own. The records exist after Awake and the skill link after OnEnable, so attacks must come
 * later than both.
 */
#pragma once

#include <memory>

#include "battle/hits/BaseHitData.h"
#include "battle/hits/SlowHitData.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkillFrostMage.h"
#include "platform/engine/Ref.h"

// Ranged, patrolling: ice balls that blast where they strike; its add-attack slows.
class CONHeroFrostMage : public CONHero {
public:
    static void describe(platform::TypeBuilder<CONHeroFrostMage>& t);

    void findSkillTarget() override;
    void RangeAttack() override;
    void attackAddRange() override;
    bool bAbleToAddAttack() override;

    std::shared_ptr<BaseHitData> _dupedHitData;
    std::shared_ptr<SlowHitData> _addAtkData;
    platform::Ref<CONSkillFrostMage> _nbCOnSkill;

protected:
    void Awake() override;
    void OnEnable() override;
};
