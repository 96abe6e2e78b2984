#pragma once

#include "combatants/heroes/CONHero.h"

// Melee; its skill aims at an opposing hero or the base, and its add-attack only plays.
class CONHeroTuteo : public CONHero {
public:
    static void describe(platform::TypeBuilder<CONHeroTuteo>& t);

    void findSkillTarget() override;
    void MeleeAttack(bool on) override;

protected:
    void Awake() override;
};
