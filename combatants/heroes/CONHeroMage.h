#pragma once

#include <memory>

#include "battle/hits/BaseHitData.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkillJamega.h"
#include "platform/engine/Ref.h"

// Ranged: straight shots; its skill aims halfway to the opposing base, its add-attack is a grenade.
class CONHeroMage : public CONHero {
public:
    static void describe(platform::TypeBuilder<CONHeroMage>& t);

    void findSkillTarget() override;
    void RangeAttack() override;
    void attackAddRange() override;
    bool bAbleToAddAttack() override;

    std::shared_ptr<BaseHitData> _addAtkData;
    platform::Ref<CONSkillJamega> _jConSkill;

protected:
    void Awake() override;
    void OnEnable() override;
};
