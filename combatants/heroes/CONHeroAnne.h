/*
 * Ties a melee hero to its skill component, the record its add-attack refills and the area that
 * add-attack leaves standing.
 */
#pragma once

#include <memory>

#include "battle/hits/DotHitData.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkillAnne.h"
#include "platform/engine/Ref.h"

// Melee; its add-attack is an endless damage-over-time area ahead of it.
class CONHeroAnne : public CONHero {
public:
    static void describe(platform::TypeBuilder<CONHeroAnne>& t);

    void findSkillTarget() override;
    void MeleeAttack(bool on) override;
    void attackAddMelee(bool on) override;
    void cleanUpOnDisable() override;
    bool bAbleToAddAttack() override;

    std::shared_ptr<DotHitData> _addAtkData;
    // Looked up again at each enabling; null when the skill component is another kind, and
    // attackAddMelee then does nothing.
    platform::Ref<CONSkillAnne> _aConSkill;
    platform::Ref<CONEntity> _shootEn;

protected:
    void Awake() override;
    void OnEnable() override;
};
