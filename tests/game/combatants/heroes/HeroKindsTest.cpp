/*
 * Checks how hero kinds behave right after they are made. One test gives a Paladin a skill
 * component of a foreign class and expects a single warning and harmless add-attacks; the other
 * makes six kinds in turn and expects each to face right.
 */
#include <gtest/gtest.h>

#include "combatants/heroes/CONHeroPaladin.h"
#include "tests/game/LogCapture.h"
#include "tests/game/combatants/heroes/HeroKindFixture.h"

namespace {

TEST_F(HeroKindFixture, AKindWithAnotherSkillClassWarnsOnceAndItsAddAttackDoesNothing) {
    // Capturing starts before the hero is made, so a warning given during its creation is counted.
    LogCapture capture;
    CONHero* hero = make(ePrefabs::Paladin, "CONHeroPaladin", "CONSkillDrock");
    ASSERT_NE(hero, nullptr);
    auto& paladin = dynamic_cast<CONHeroPaladin&>(*hero);
    hero->_myTarget = slimeAt(2);
    hero->attackAddMelee(true);
    hero->attackAddMelee(false);
    // Switching the hero off and on enables it a second time; the count of 1 below shows that the
    // warning is not repeated.
    hero->setActive(false);
    hero->setActive(true);
    step();

    EXPECT_EQ(paladin._pldnConSKill.get(), nullptr);
    EXPECT_EQ(paladin._shootEn.get(), nullptr);
    EXPECT_TRUE(active(ePrefabs::WideAreaAtk).empty());
    EXPECT_EQ(capture.count("not of the kind's skill class"), 1);
}

struct PatrolCase {
    ePrefabs slot;
    const char* heroType;
    const char* skillType;
};

class PatrollingKind : public HeroKindFixture, public testing::WithParamInterface<PatrolCase> {};

TEST_P(PatrollingKind, WalksOutToTheRight) {
    const PatrolCase& c = GetParam();
    CONHero* hero = make(c.slot, c.heroType, c.skillType);
    ASSERT_NE(hero, nullptr);
    // Read without a step in between, so this is the starting direction, not one reached by
    // patrolling.
    EXPECT_EQ(hero->_moveDir, eMoveDir::Right);
}

// substr(7) drops the leading "CONHero", so "CONHeroMonk" is listed as "Monk". Each hero class may
// appear once, since test names must be unique.
INSTANTIATE_TEST_SUITE_P(HeroKinds, PatrollingKind,
                         testing::Values(PatrolCase{ePrefabs::Paladin, "CONHeroPaladin", "CONSkillPaladin"},
                                         PatrolCase{ePrefabs::Paladin, "CONHeroWarrior", "CONSkillIonmask"},
                                         PatrolCase{ePrefabs::Paladin, "CONHeroMonk", "CONSkillJamega"},
                                         PatrolCase{ePrefabs::Archer, "CONHeroArcher", "CONSkillNewbury"},
                                         PatrolCase{ePrefabs::Archer, "CONHeroHunter", "CONSkillRangus"},
                                         PatrolCase{ePrefabs::Archer, "CONHeroFrostMage",
                                                    "CONSkillFrostMage"}),
                         [](const auto& info) { return std::string(info.param.heroType).substr(7); });

}  // namespace
