#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkill.h"
#include "tests/game/content/ClassNeeds.h"

namespace {

using content::ClassNeeds;

const std::vector<std::string> kSkillEvents = {"SkillReady/AniEnd_SkillReady", "Skill/Skill_Shoot",
                                               "Skill/AniEnd_Skill"};

// A hero's normal attack, its add-attack (an area swung open and shut, or one shot or heal) and the
// skill cycle.
ClassNeeds hero(const char* name, bool melee, bool areaAddAttack, bool crossSlash = false) {
    std::vector<std::string> events =
        melee ? std::vector<std::string>{"Attack_Start", "Attack_End", "AniEnd_Attack"}
              : std::vector<std::string>{"Attack_Shoot", "AniEnd_Attack"};
    if (areaAddAttack) {
        events.insert(events.end(), {"AttackAdd/Attack_Start", "AttackAdd/Attack_End"});
    } else {
        events.push_back("AttackAdd/Attack_Shoot");
    }
    events.push_back("AttackAdd/AniEnd_Attack");
    if (crossSlash) events.push_back("Skill/Skill_Direction1");
    events.insert(events.end(), kSkillEvents.begin(), kSkillEvents.end());
    std::vector<std::string> children =
        melee ? std::vector<std::string>{"BeHitCollider", "AttackCollider", "SpriteObject"}
              : std::vector<std::string>{"BeHitCollider", "ShootPosAtk", "ShootPosAdd", "SpriteObject"};
    return {name, children, events, melee ? "Melee" : "Range"};
}

const std::vector<ClassNeeds> kHeroNeeds = {
    hero("CONHeroPaladin", true, true),     hero("CONHeroWarrior", true, true),
    hero("CONHeroMonk", true, true),        hero("CONHeroDrock", true, false, true),
    hero("CONHeroArcher", false, false),    hero("CONHeroHunter", false, false),
    hero("CONHeroFrostMage", false, false), hero("CONHeroJamega", false, false),
};

using HeroContent = content::PoolContent;

TEST_F(HeroContent, EveryHeroClassIsPooledWithWhatItsAttacksAndSkillRead) {
    for (const std::string& problem : classNeedsProblems(kHeroNeeds)) ADD_FAILURE() << problem;
}

// Each hero kind is made by the pool with the hero class and the skill class of its pairing, linked
// both ways, its detect range handed to the hero and an add-attack count that can be reached.
TEST_F(HeroContent, EveryHeroKindCarriesItsPairedSkill) {
    struct Case {
        ePrefabs kind;
        const char* heroClass;
        const char* skillClass;
        float detectRange;
    };
    const Case cases[] = {
        {ePrefabs::Paladin, "CONHeroPaladin", "CONSkillPaladin", 6},
        {ePrefabs::Warrior, "CONHeroWarrior", "CONSkillIonmask", 5},
        {ePrefabs::Monk, "CONHeroMonk", "CONSkillJamega", 5},
        {ePrefabs::Priest, "CONHeroDrock", "CONSkillDrock", 3},
        {ePrefabs::Archer, "CONHeroArcher", "CONSkillNewbury", 12},
        {ePrefabs::Hunter, "CONHeroHunter", "CONSkillRangus", 12},
        {ePrefabs::FrostMage, "CONHeroFrostMage", "CONSkillFrostMage", 11},
        {ePrefabs::FireMage, "CONHeroJamega", "CONSkillJamega", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        ASSERT_TRUE(GameSceneClass::_gMGPool->_poolListDic.contains(c.kind));
        const auto* made = dynamic_cast<const CONHero*>(pooled(c.kind));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(platform::TypeRegistry::of(*made)->name(), c.heroClass);
        const CONSkill* skill = made->_myCONSkill.get();
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(platform::TypeRegistry::of(*skill)->name(), c.skillClass);
        EXPECT_EQ(&skill->gameObject(), &made->gameObject());
        EXPECT_EQ(skill->_myCONHero.get(), made);
        EXPECT_FLOAT_EQ(skill->_skillDetectRange, c.detectRange);
        EXPECT_FLOAT_EQ(made->_mySkillDetectRange, c.detectRange);
        EXPECT_GE(skill->_atkTwoCount, 1);
        EXPECT_FLOAT_EQ(skill->_attackRatePerSkillLv, 10);
    }
}

}  // namespace
