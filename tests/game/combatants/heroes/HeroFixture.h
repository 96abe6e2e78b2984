#pragma once

#include <string>
#include <vector>

#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGStage.h"
#include "battle_ui/UIHeroBtnBattle.h"
#include "battle_ui/UIRootGame.h"
#include "combatants/CombatantsTypes.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/heroes/MGHero.h"
#include "combatants/skills/CONSkill.h"
#include "core/registry/Environments.h"
#include "core/saved/HeroData.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/anim/SkeletonLibrary.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/game/battle/BattleFixture.h"

// A skill kind for tests: its strike logs and reports the skill done at once, as the one-step
// kinds do.
class TestSkill : public CONSkill {
public:
    static void describe(platform::TypeBuilder<TestSkill>& t);
    void activeSkill(int idx, bool) override;
    void EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) override;

    eHitType getSkillType() const override { return _skillType; }

    int _strikes = 0;
    eHitType _skillType = eHitType::None;

protected:
    platform::Routine skill00();
};

// A hero kind for tests: its skill target is the nearest enemy within the skill range, and its
// add-attack needs a target, as most kinds have them.
class TestHero : public CONHero {
public:
    static void describe(platform::TypeBuilder<TestHero>& t);

    void findSkillTarget() override;
    bool bAbleToAddAttack() override { return static_cast<bool>(_myTarget); }
};

// A hero kind that patrols, as six kinds do: it starts out to the right.
class TestPatrolHero : public TestHero {
public:
    static void describe(platform::TypeBuilder<TestPatrolHero>& t);

protected:
    void OnEnable() override;
};

// The battle fixture with two owned heroes at level 3, Paladin (1500, summon cool 12.5) and Archer
// (1504, summon cool 10), both carried by TestHero with a TestSkill on the child "Skill", Skill rows for
// both (Paladin: cool time 8, cost 3, damage 150; Archer: 5, 2, 120) and the character rows by kind
// as the boot files them.
class HeroFixture : public BattleFixture {
protected:
    void SetUp() override;

    // A hero template: the hero type on the root with the skeleton "TestHero" on the child
    // "SpriteObject", a TestSkill (add-attack after 3 attacks) on the child "Skill" or on the root.
    void addHero(ePrefabs kind, const std::string& heroType = "TestHero", bool skillOnChild = true);

    MGHero& heroes() const { return *GameSceneClass::_gMGGame->_gHeroManager; }

    // A character of a base kind standing as the team's base at x.
    CONCharacter& placeBase(eTeam team, float x);

    // Two "Skill_Shoot" events in one skill animation, as some kinds have them.
    static constexpr const char* kSkeleton = R"({"animations": {
        "Idle": {"duration": 1}, "Move": {"duration": 1}, "Delay": {"duration": 1},
        "DelayAfter": {"duration": 1}, "Stun": {"duration": 1}, "Damage": {"duration": 0.5},
        "Attack": {"duration": 0.4, "events": [{"name": "Attack_Start", "time": 0.1},
            {"name": "Attack_End", "time": 0.2}, {"name": "AniEnd_Attack", "time": 0.4}]},
        "AttackAdd": {"duration": 0.4, "events": [{"name": "AniEnd_Attack", "time": 0.4}]},
        "SkillReady": {"duration": 0.3, "events": [{"name": "AniEnd_Skill", "time": 0.1},
            {"name": "AniEnd_SkillReady", "time": 0.3}]},
        "Skill": {"duration": 0.5, "events": [{"name": "Skill_Shoot", "time": 0.1},
            {"name": "Skill_Shoot", "time": 0.2}, {"name": "AniEnd_Skill", "time": 0.4}]},
        "SkillOut": {"duration": 0.2}, "Death": {"duration": 0.5}}})";

    static constexpr const char* kSkillRows = R"({
        "SK_Paladin": {"_gdeSchema": "Skill", "IndexName": "Paladin", "CoolTime": 8, "Cost": 3, "Damage": 150},
        "SK_Archer": {"_gdeSchema": "Skill", "IndexName": "Archer", "CoolTime": 5, "Cost": 2, "Damage": 120}
    })";
};

// A Paladin (cost 3, cool time 8) at x 0 standing in None with 5 WP, a slime at x 3 in its skill
// range, and a battle screen with two buttons for Paladin (both SkillAble) and one for Archer.
class HeroFieldFixture : public HeroFixture {
public:
    void SetUp() override;

    // The hero type the Paladin's template carries.
    virtual std::string paladinType() const { return "TestHero"; }

    CONHero* makeHero(ePrefabs kind, float x);
    eHeroBtnState button(int slot) const { return root->_myHeroButtons[slot]._myButtonBattle->_myStat; }
    bool logged(const std::string& text) const {
        for (const std::string& line : log().lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // The frame of the first log line from index `from` on that holds the text; -1 when none.
    long frameOf(const std::string& text, std::size_t from = 0) const {
        const auto& lines = log().lines();
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return std::stol(lines[i]);
        return -1;
    }
    int count(const std::string& text) const {
        int n = 0;
        for (const std::string& line : log().lines())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
    std::string status(const std::string& change) const {
        return "status " + paladin->logName() + " " + change;
    }
    long frame() const { return static_cast<long>(engine.core().time().frameCount()); }

    static void moveTo(CONEntity& entity, float x) {
        const platform::Vector3 at = entity.transform().position();
        entity.setPosition(x, at.y, at.z);
    }

    UIRootGame* root = nullptr;
    CONHero* paladin = nullptr;
    CONCharacter* slime = nullptr;
};
