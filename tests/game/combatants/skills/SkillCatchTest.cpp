/*
 * Casts the skills of two hero classes, Chacara and Tuteo, and reads from the event log whom they
 * struck and with which kind of hit. A cast is started either by castUntilShot() or by pressing
 * the hero through heroes().pushedHero() and stepping the battle. The log size taken before the
 * cast marks where reading begins, so earlier hits do not count. The Tuteo tests share a fixture
 * whose hero has its normal attacks switched off, and one test checks instead which opposing hero
 * a third class picks as its skill target.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/shots/CONChacaraArrowSkill.h"
#include "combatants/skills/CONSkillChacara.h"
#include "tests/game/combatants/skills/SkillKindFixture.h"

namespace {

// ---- Chacara ----

TEST_F(SkillKindFixture, ChacaraWithOnlyTheBaseInRangeHitsNothingAndCoolsDown) {
    // The Archer kind only carries the classes named here; the JSON fields set the skill's values
    // for this test.
    CONHero* hero = make(ePrefabs::Archer, "CONHeroChacara", "CONSkillChacara",
                         R"("_skillDetectRange": 10, "_catchTime": 2, "_hitMaxCount": 3)");
    ASSERT_NE(hero, nullptr);
    // At 5 the base is well within the detect range of 10, so it is spared for not being a hero
    // and not for its distance.
    CONCharacter& base = placeBase(eTeam::Team2, 5);
    const float hp = base._myCurHP;
    const std::size_t from = logSize();
    castUntilShot(*hero);
    EXPECT_TRUE(hitsOn(base, from).empty());
    EXPECT_EQ(base._myCurHP, hp);
    EXPECT_TRUE(active(ePrefabs::ChacaraArrowSkill).empty());
    // The cast still ends exactly once, although it struck nobody and took no arrow from the pool.
    EXPECT_EQ(skillDoneFrames(*hero, from).size(), 1u);
}

TEST_F(SkillKindFixture, ChacaraCatchesEveryOpposingHeroInRangeInListOrder) {
    CONHero* hero = make(ePrefabs::Archer, "CONHeroChacara", "CONSkillChacara",
                         R"("_skillDetectRange": 10, "_catchTime": 2, "_hitMaxCount": 3)");
    ASSERT_NE(hero, nullptr);
    std::vector<CONHero*> foes;
    // Created out of distance order on purpose: a search by nearness would give 2, 3, 4, while the
    // list gives 4, 2, 3.
    for (float x : {4.0f, 2.0f, 3.0f}) foes.push_back(foeHero(x));
    foeHero(30);  // out of range
    const std::size_t from = logSize();
    castUntilShot(*hero);
    const auto vines = active<CONChacaraArrowSkill>(ePrefabs::ChacaraArrowSkill);
    ASSERT_EQ(vines.size(), 3u);
    std::vector<std::string> order;
    for (const std::string& hit : texts("hit " + hero->logName() + ">", from)) order.push_back(hit);
    ASSERT_EQ(order.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NE(order[i].find(">" + foes[i]->logName() + " "), std::string::npos) << order[i];
        EXPECT_NE(order[i].find(" Catch "), std::string::npos) << order[i];
        // The arrows lie in the pool in the order of the hits, each at the x of the hero it holds.
        EXPECT_EQ(vines[i]->transform().position().x, foes[i]->transform().position().x);
        EXPECT_EQ(foes[i]->getStatus(), eCharacterStatus::Catch);
    }
    const auto& listed = dynamic_cast<CONSkillChacara&>(*hero->_myCONSkill)._targetHeroList;
    EXPECT_EQ(listed.size(), 3u);
}

TEST_F(SkillKindFixture, ATuteoInItsSkillIsPassedOverByHeroSearchesAChacaraIsNot) {
    CONHero* hero = make(ePrefabs::Archer, "CONHeroNewbury", "CONSkillNewbury", R"("_skillDetectRange": 10)");
    ASSERT_NE(hero, nullptr);
    for (const char* type : {"CONHeroTuteo", "CONHeroChacara"}) {
        SCOPED_TRACE(type);
        const bool tuteo = std::string(type) == "CONHeroTuteo";
        // Emptied in each round so that the foe of the round before is no candidate.
        heroes()._conHeroList[eTeam::Team2].clear();
        // At 20 the base lies beyond the detect range of 10.
        placeBase(eTeam::Team2, 20);
        addTemplate(ePrefabs::Paladin,
                    R"({"name": "Paladin", "components": [{"type": ")" + std::string(type) +
                        R"(", "fields": {"_myKind": "Paladin"}}], "children": [{"name": "Skill",
            "components": [{"type": ")" +
                        (tuteo ? "CONSkillTuteo" : "CONSkillChacara") + R"("}]}]})");
        auto* foe = dynamic_cast<CONHero*>(teams().createTeamCharacter(ePrefabs::Paladin, eTeam::Team2));
        ASSERT_NE(foe, nullptr);
        place(*foe, 3);
        heroes()._conHeroList[eTeam::Team2].push_back(*foe);
        // The status is set directly, without a cast, since the search is what is tested.
        foe->setStatus(eCharacterStatus::Skill);
        hero->findSkillTarget();
        // The Chacara must be chosen and the Tuteo must not, with everything but the two classes
        // set up alike.
        EXPECT_EQ(hero->_mySkillTarget.get() == foe, !tuteo);
    }
}

// ---- Tuteo ----

class TuteoSkill : public SkillKindFixture {
protected:
    void SetUp() override {
        SkillKindFixture::SetUp();
        tuteo = make(ePrefabs::Paladin, "CONHeroTuteo", "CONSkillTuteo",
                     R"("_skillDetectRange": 10, "_catchTime": 2, "_attackRatePerSkillLv": 10)");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use tuteo
        // without checking it.
        ASSERT_NE(tuteo, nullptr);
        setAttack(*tuteo, 100, 0);
        // Its normal swings stay out of the blows counted.
        tuteo->_detectRange = 0;
        tuteo->_attackRange = 0;
    }
    CONHero* tuteo = nullptr;
};

TEST_F(TuteoSkill, CatchesThenDealsANormalBlowOfATenthOnTheNextShot) {
    CONHero* foe = foeHero(2);
    ASSERT_NE(foe, nullptr);
    toughen(*foe);
    const std::size_t from = logSize();
    castUntilShot(*tuteo);
    // castUntilShot() covers the catch; the further 0.3 seconds leave room for the next shot,
    // which deals the blow.
    stepSeconds(0.3);
    const std::vector<std::string> hits = hitsOn(*foe, from);
    // Exactly two hits with the same numbers, first the Catch and then the Normal one.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NE(hits[0].find(" 16 0 Catch "), std::string::npos) << hits[0];
    EXPECT_NE(hits[1].find(" 16 0 Normal "), std::string::npos) << hits[1];
}

// The remembered target was struck whatever became of it: freed, or freed and reused by the pool
// as another actor.
TEST_F(TuteoSkill, AFreedOrReusedTargetTakesNoBlow) {
    for (bool reuse : {false, true}) {
        SCOPED_TRACE(reuse);
        CONHero* foe = foeHero(2);
        ASSERT_NE(foe, nullptr);
        toughen(*foe);
        // Both rounds use the same hero, so the cool-down left by the first would refuse the press
        // of the second.
        tuteo->_myCONSkill->_curSkillCoolDown = 0;
        const std::size_t from = logSize();
        heroes().pushedHero(tuteo->_myKind, eTeam::Team1);
        // The press has already fixed the target, so the foe is released between aiming and
        // striking.
        ASSERT_EQ(tuteo->_mySkillTarget.get(), foe);
        foe->setActive(false);
        CONHero* other = reuse ? foeHero(2) : nullptr;
        if (reuse) {
            // The pool returns the same object, so comparing addresses alone could not tell the
            // new actor from the remembered target.
            EXPECT_EQ(other, foe);
        }
        stepSeconds(1.2);
        EXPECT_TRUE(texts("hit " + tuteo->logName() + ">", from).empty());
        if (other) other->setActive(false);
        // Removes this round's foe from the search, then lets time pass so the cast can run out
        // before the next press.
        heroes()._conHeroList[eTeam::Team2].clear();
        stepSeconds(2);
    }
}

// A player's Tuteo with no opposing hero may cast on the parked monster base, but striking it
// drained its HP into a false victory.
TEST_F(TuteoSkill, LeavesTheParkedMonsterBaseAndTheBattleUntouched) {
    // Parked as the stage parks it when the monsters have no base on the field.
    CONCharacter* parked = &placeBase(eTeam::Team2, 0);
    parked->setActive(false);
    // Read once the base is parked, so a difference found later stems from the time after the
    // press.
    const float hp = dynamic_cast<CONCharacter&>(*parked)._myCurHP;
    const std::size_t from = logSize();
    heroes().pushedHero(tuteo->_myKind, eTeam::Team1);
    // An inactive base can still become the skill target, which is what makes the missing hit
    // below meaningful.
    ASSERT_EQ(tuteo->_mySkillTarget.get(), parked);
    stepSeconds(1.5);
    EXPECT_TRUE(texts("hit " + tuteo->logName() + ">", from).empty());
    EXPECT_EQ(dynamic_cast<CONCharacter&>(*parked)._myCurHP, hp);
    // Looks for the death of any actor, not just of the base.
    EXPECT_TRUE(texts("death ", from).empty());
}

}  // namespace
