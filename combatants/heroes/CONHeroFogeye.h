#pragma once

#include <memory>

#include "battle/hits/BaseHitData.h"
#include "battle/hits/StunHitData.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkillFogeye.h"
#include "platform/engine/Ref.h"

// Ranged: arrows; its skill aims at its current target, its add-attack is a stunning grenade.
class CONHeroFogeye : public CONHero {
public:
    static void describe(platform::TypeBuilder<CONHeroFogeye>& t);

    void findSkillTarget() override;
    void RangeAttack() override;
    void attackAddRange() override;
    bool bAbleToAddAttack() override;

    std::shared_ptr<BaseHitData> _dupedHitData;
    std::shared_ptr<StunHitData> _addAtkData;
    platform::Ref<CONSkillFogeye> _feCOnSkill;

protected:
    void Awake() override;
    void OnEnable() override;
};
