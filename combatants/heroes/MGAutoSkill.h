#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/registry/ePrefabs.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilder.h"

class CONHero;

// The automatic skill caster (child "MGAutoSkill" of the game root): while the automatic-skill switch
// is on, each act picks one of the player's heroes with the fewest automatic casts, waits until that
// hero can cast, casts through the hero manager's entry and starts the next act. The battle screen's
// button reaches it through GameSceneClass::_gMGAutoSkill.
class MGAutoSkill : public platform::Component {
public:
    static void describe(platform::TypeBuilder<MGAutoSkill>& t);

    // The button was pressed or enabled.
    void playAutoSkill();
    // Switch on: the running act is dropped and a new one starts; off: the act stops at once.
    void act();
    // Picks at random one of the active heroes of Team1 with the fewest automatic casts.
    void selectSkillHero();

    // Team1's heroes as the last choice fetched them; none before the first choice.
    std::optional<std::vector<platform::Ref<CONHero>>> _heroList;
    std::vector<platform::Ref<CONHero>> _selectedHeroList;
    // The hero of the current act, kept from act to act when no new choice is made.
    platform::Ref<CONHero> _selectedHero;
    // Automatic casts per hero kind; a missing kind counts 0.
    std::map<ePrefabs, int> _heroSkillCnt;

protected:
    void Awake() override;

private:
    platform::Routine AutoSkill();
    int castCount(ePrefabs kind) const;
};
