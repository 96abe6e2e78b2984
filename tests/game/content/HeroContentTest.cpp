/*
 * Runs the pool set up by the shared content fixture through two checks of the heroes. One hands
 * the hero rows to a shared checker that returns problems as text, and the other walks a table of
 * hero kinds, takes the pooled object of each and compares it with its row. Both read the global
 * pool, so the fixture must have filled it before a test body starts.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkill.h"
#include "tests/game/content/ClassNeedsRows.h"

namespace {

using HeroContent = content::PoolContent;

TEST_F(HeroContent, EveryHeroClassIsPooledWithWhatItsAttacksAndSkillRead) {
    // ADD_FAILURE does not stop the test, so one run lists all the problems found; an empty list
    // passes.
    for (const std::string& problem : classNeedsProblems(content::heroNeeds())) ADD_FAILURE() << problem;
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
    // The range belongs to the kind, not to the skill class: CONSkillJamega serves Monk with 5 and
    // FireMage with 11.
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
        // A failed ASSERT leaves the whole test, not just this pass, so the kinds after it go
        // unchecked.
        ASSERT_TRUE(GameSceneClass::_gMGPool->_poolListDic.contains(c.kind));
        const auto* made = dynamic_cast<const CONHero*>(pooled(c.kind));
        ASSERT_NE(made, nullptr);
        // The cast above also accepts subclasses, so the exact type name is compared as well.
        EXPECT_EQ(platform::TypeRegistry::of(*made)->name(), c.heroClass);
        const CONSkill* skill = made->_myCONSkill.get();
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(platform::TypeRegistry::of(*skill)->name(), c.skillClass);
        // Comparing addresses proves the skill sits on the hero's own object, not on an equal one
        // elsewhere.
        EXPECT_EQ(&skill->gameObject(), &made->gameObject());
        EXPECT_EQ(skill->_myCONHero.get(), made);
        EXPECT_FLOAT_EQ(skill->_skillDetectRange, c.detectRange);
        EXPECT_FLOAT_EQ(made->_mySkillDetectRange, c.detectRange);
        EXPECT_GE(skill->_atkTwoCount, 1);
        EXPECT_FLOAT_EQ(skill->_attackRatePerSkillLv, 10);
    }
}

}  // namespace
