#pragma once

#include "battle_ui/eHeroBtnState.h"
#include "core/registry/ePrefabs.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

// A deck hero's button on the battle screen: the state the hero manager and the skill move it
// through. Template field: "_myKind".
class UIHeroBtnBattle : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIHeroBtnBattle>& t);

    // A press was accepted: a summon starts its cool-down, a skill runs.
    void pushedHeroBtn();
    // The skill has struck: its cool-down shows.
    void skillDone();

    eHeroBtnState _myStat = eHeroBtnState::None;
    ePrefabs _myKind = ePrefabs::None;
};
