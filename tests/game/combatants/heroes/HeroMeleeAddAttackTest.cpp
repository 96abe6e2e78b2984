/*
 * Checks the area that a melee hero's add-attack leaves on the field. attackAddMelee(true) makes
 * the area and keeps it in the hero's _shootEn; attackAddMelee(false), a second
 * attackAddMelee(true) or the freeing of the hero ends it. The tests drive these calls directly
 * through the fixture, with no attack animation, and read the area's place, size, hit record and
 * active state. The last test covers the pool: an area already retired and handed to another
 * shooter must survive the hero's closing call.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/hits/KnockBackData.h"
#include "combatants/heroes/CONHeroMonk.h"
#include "combatants/heroes/CONHeroPaladin.h"
#include "tests/game/combatants/heroes/HeroKindFixture.h"

namespace {

using platform::Vector3;

class MeleeAddAttackArea : public HeroKindFixture {
protected:
    // exploRange becomes the side of the square box. The field text ends right after the colon so
    // that the number can be appended, which means it has to stay the last field.
    CONHero* makePaladin(float exploRange = 2) {
        return make(ePrefabs::Paladin, "CONHeroPaladin", "CONSkillPaladin",
                    R"("_addAtkDmgRate": 120, "_addAtckAddRate": 10, "_addAtkExploRange": )" +
                        std::to_string(exploRange));
    }
    // The inner reference cast throws when the hero is not a CONHeroPaladin; the outer pointer
    // cast gives null when _shootEn is empty, which the tests use to see that the hero let go of
    // its area.
    static CONWAatk* area(CONHero& hero) {
        return dynamic_cast<CONWAatk*>(dynamic_cast<CONHeroPaladin&>(hero)._shootEn.get());
    }
};

TEST_F(MeleeAddAttackArea, StandsEndlesslyHalfItsSideAheadOfTheHeroAsItFaces) {
    // An x scale of -1 turns the hero round. With a side of 2 the box stands half of it, 1, from
    // the centre: at centre.x + 1 for scale 1 and at centre.x - 1 for scale -1.
    for (float scale : {1.0f, -1.0f}) {
        SCOPED_TRACE(scale);
        CONHero* hero = makePaladin();
        ASSERT_NE(hero, nullptr);
        hero->transform().setLocalScale({scale, 1, 1});
        const Vector3 centre = hero->getCenter();
        hero->attackAddMelee(true);
        CONWAatk* box = area(*hero);
        ASSERT_NE(box, nullptr);
        EXPECT_FLOAT_EQ(box->transform().position().x, centre.x + scale * 1.0f);
        EXPECT_EQ(box->transform().position().y, centre.y);
        EXPECT_EQ(box->_attackCol->_colSize, platform::Vector2(2, 2));
        EXPECT_TRUE(box->bInfinity);
        // It does not follow the hero, and time alone does not end it.
        place(*hero, 5);
        stepSeconds(2);
        EXPECT_TRUE(box->isActive());
        EXPECT_FLOAT_EQ(box->transform().position().x, centre.x + scale * 1.0f);
        hero->attackAddMelee(false);
        EXPECT_FALSE(box->isActive());
        EXPECT_EQ(area(*hero), nullptr);
        // The first hero is freed and the registry emptied so that the second facing starts with
        // no hero registered.
        hero->setActive(false);
        heroes()._conHeroDic.clear();
    }
}

TEST_F(MeleeAddAttackArea, MonkStandsAWholeSideAheadWithItsKnockBack) {
    CONHero* hero = make(ePrefabs::Paladin, "CONHeroMonk", "CONSkillJamega",
                         R"("_addAtkDmgRate": 110, "_addAtckAddRate": 10, "_addAtkExploRange": 1.5)");
    ASSERT_NE(hero, nullptr);
    const Vector3 centre = hero->getCenter();
    hero->attackAddMelee(true);
    auto& monk = dynamic_cast<CONHeroMonk&>(*hero);
    auto* box = dynamic_cast<CONWAatk*>(monk._shootEn.get());
    ASSERT_NE(box, nullptr);
    // With a side of 1.5 the box stands 1.5 ahead, where the Paladin's rule of half a side would
    // give 0.75.
    EXPECT_FLOAT_EQ(box->transform().position().x, centre.x + 1.5f);
    EXPECT_EQ(box->_hitData, monk._kbData);
    EXPECT_EQ(monk._kbData->_hitType, eHitType::KnockBack);
    EXPECT_EQ(monk._kbData->_knockBackDist, 2);
    EXPECT_EQ(monk._kbData->_hitMaxCount, 10);
}

// An add-attack cut off between its two events left its endless area behind for good: the next one
// and the hero's freeing retire it.
TEST_F(MeleeAddAttackArea, AnInterruptedAreaIsRetiredByTheNextOneAndByTheHerosFreeing) {
    CONHero* hero = makePaladin();
    ASSERT_NE(hero, nullptr);
    hero->attackAddMelee(true);
    CONWAatk* first = area(*hero);
    ASSERT_NE(first, nullptr);
    // The log position is taken after the first area is made, so the search below sees just the
    // lines written by the second call.
    const std::size_t from = logSize();
    hero->attackAddMelee(true);
    CONWAatk* second = area(*hero);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(texts("retire ", from), std::vector<std::string>{"retire " + first->logName() + " ended"});
    EXPECT_EQ(active(ePrefabs::WideAreaAtk).size(), 1u);
    EXPECT_TRUE(second->isActive());
    hero->setActive(false);
    EXPECT_FALSE(second->isActive());
    EXPECT_TRUE(active(ePrefabs::WideAreaAtk).empty());
}

TEST_F(MeleeAddAttackArea, AnAreaThatUsedUpItsHitsAndServesAnotherShooterIsLeftAlone) {
    CONHero* hero = makePaladin();
    ASSERT_NE(hero, nullptr);
    hero->attackAddMelee(true);
    CONWAatk* mine = area(*hero);
    ASSERT_NE(mine, nullptr);
    // Retiring gives the area back to the pool while the hero has not yet had its closing call.
    CONProjectile::retire(*mine, "hits");
    auto* reused = dynamic_cast<CONWAatk*>(pool().createObj(ePrefabs::WideAreaAtk, {9, 0, 0}));
    // The test depends on the pool handing out the same object again; with a different one the
    // hero's closing call could not touch it and the last check would prove nothing.
    ASSERT_EQ(reused, mine);
    CONCharacter& slime = *slimeAt(9);
    reused->setShooter(slime);
    reused->shootWide({9, 0, 0}, eTeam::Team2, slime._hitData, ePrefabs::None, {0, 0}, {1, 1}, -1);
    // The closing call comes late: the object the hero once shot is now the slime's area for
    // Team2, so it has to stay active.
    hero->attackAddMelee(false);
    EXPECT_TRUE(reused->isActive());
}

}  // namespace
