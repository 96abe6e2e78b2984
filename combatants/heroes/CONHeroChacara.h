#pragma once

#include <memory>
#include <vector>

#include "battle/hits/AirBorneData.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkillChacara.h"
#include "platform/engine/Ref.h"

// Ranged: straight shots; its skill aims at an opposing hero or the base, its add-attack strikes
// random enemies in range directly.
class CONHeroChacara : public CONHero {
public:
    static void describe(platform::TypeBuilder<CONHeroChacara>& t);

    void findSkillTarget() override;
    void RangeAttack() override;
    void attackAddRange() override;
    bool bAbleToAddAttack() override;

    std::shared_ptr<AirBorneData> _addAtkData;
    platform::Ref<CONSkillChacara> _ccConSKill;
    std::vector<platform::Ref<CONEntity>> _atkAddTargetList;
    platform::Ref<CONEntity> _tempEn;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<int> atkAddTargetIds_;
};
