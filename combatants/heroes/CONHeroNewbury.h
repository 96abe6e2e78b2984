#pragma once

#include <memory>

#include "battle/hits/BaseHitData.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkillNewbury.h"
#include "platform/engine/Ref.h"

// Ranged: volleys of arrows; its skill aims at an opposing hero or the base.
class CONHeroNewbury : public CONHero {
public:
    static void describe(platform::TypeBuilder<CONHeroNewbury>& t);

    void findSkillTarget() override;
    void RangeAttack() override;
    void attackAddRange() override;
    bool bAbleToAddAttack() override;

    std::shared_ptr<BaseHitData> _dupedHitData;
    std::shared_ptr<BaseHitData> _addAtkData;
    platform::Ref<CONSkillNewbury> _nbCOnSkill;

protected:
    void Awake() override;
    void OnEnable() override;
};
