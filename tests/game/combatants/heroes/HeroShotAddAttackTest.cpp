/*
 * Checks the add-attacks that heroes launch through attackAddRange: arrow volleys, bursts, a
 * thrown grenade, a healing area and Chacara's direct hits. Skill fields passed as text to make
 * set the counts, sizes and rates, and the tests read the results back from the pool's active
 * objects. Chacara needs two calls in order: bAbleToAddAttack picks and stores the victims, then
 * attackAddRange strikes those that are still the same.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/shots/CONHeroGrenade.h"
#include "battle/shots/CONWideHeal.h"
#include "combatants/heroes/CONHeroChacara.h"
#include "combatants/heroes/CONHeroDrock.h"
#include "combatants/heroes/CONHeroHunter.h"
#include "tests/game/combatants/heroes/HeroKindFixture.h"

namespace {

TEST_F(HeroKindFixture, ArcherAndNewburyAddAttacksFireTheSkillsArrowCount) {
    // The first hero stays in the Archer slot, so Newbury is made in the Paladin slot.
    for (auto [slot, type] :
         {std::pair{ePrefabs::Archer, "CONHeroArcher"}, std::pair{ePrefabs::Paladin, "CONHeroNewbury"}}) {
        SCOPED_TRACE(type);
        CONHero* hero = make(slot, type, "CONSkillNewbury", R"("_arrowCnt": 3)");
        ASSERT_NE(hero, nullptr);
        hero->_targetPos = {4, -1, 1};
        hero->attackAddRange();
        const std::vector<CONProjectile*> arrows = active<CONProjectile>(ePrefabs::NewburyArrow);
        ASSERT_EQ(arrows.size(), 3u);
        // With three arrows and a target at x 4 the aims are 4, 5 and 6, each passed through
        // shotAim.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(arrows[i]->_myTargetPos.x,
                      shotAim(ePrefabs::NewburyArrow, {4.0f + static_cast<float>(i), -1, 1}))
                << i;
        // The arrows are freed so that the second hero's count of three holds just its own.
        for (CONProjectile* arrow : arrows) arrow->setActive(false);
    }
}

TEST_F(HeroKindFixture, HunterBurstsAgainWhereItsLastShotStruck) {
    CONHero* hero = make(ePrefabs::Archer, "CONHeroHunter", "CONSkillRangus");
    ASSERT_NE(hero, nullptr);
    auto& hunter = dynamic_cast<CONHeroHunter&>(*hero);
    // Setting _shootPos by hand stands for an earlier RangeAttack, which stores its aim there.
    // _targetPos is put elsewhere, so a burst at x 2 would mean that the wrong point was used.
    hunter._shootPos = {6, -1, 1};
    hero->_targetPos = {2, 2, 2};
    hero->attackAddRange();
    const std::vector<CONWAatk*> areas = active<CONWAatk>(ePrefabs::WideAreaAtk);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->transform().position().x, 6);
    // The burst carries the add-attack's record and not the hero's normal _hitData.
    EXPECT_EQ(areas[0]->_hitData, hunter._addAtkData);
    EXPECT_EQ(active(ePrefabs::Fx_Boom).size(), 1u);
}

TEST_F(HeroKindFixture, IonmaskThundersAtItsTargetsCentre) {
    CONHero* hero = make(ePrefabs::Paladin, "CONHeroIonmask", "CONSkillIonmask", R"("_addAtkExploRange": 3)");
    ASSERT_NE(hero, nullptr);
    CONCharacter& slime = *slimeAt(2);
    hero->_myTarget = &slime;
    hero->attackAddRange();
    const std::vector<CONWAatk*> areas = active<CONWAatk>(ePrefabs::WideAreaAtk);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->transform().position().x, slime.getCenter().x);
    EXPECT_EQ(areas[0]->_attackCol->_colSize, platform::Vector2(3, 3));
    // The attack also writes _targetPos, giving it the hero's own depth and not one taken from the
    // slime.
    EXPECT_EQ(hero->_targetPos.z, hero->transform().position().z);
    EXPECT_EQ(active(ePrefabs::Fx_Thunder).size(), 1u);
}

// The grenade keeps the add-attack's R x R box for a contact burst; landing it bursts into the
// standard 4 x 4 box.
TEST_F(HeroKindFixture, GrenadesKeepTheAddAttackBoxAndBurstSmallOnLanding) {
    CONHero* hero = make(ePrefabs::Archer, "CONHeroJamega", "CONSkillJamega", R"("_addAtkExploRange": 3)");
    ASSERT_NE(hero, nullptr);
    hero->_targetPos = {6, -1, hero->transform().position().z};
    hero->attackAddRange();
    const auto grenades = active<CONHeroGrenade>(ePrefabs::JamegaGrenade);
    ASSERT_EQ(grenades.size(), 1u);
    // The box waits on the grenade while it flies: a range of 3 gives a 3 x 3 size with no offset.
    EXPECT_EQ(grenades[0]->_tempCenter, platform::Vector2(0, 0));
    EXPECT_EQ(grenades[0]->_tempSize, platform::Vector2(3, 3));
    CONWAatk* burst = nullptr;
    // The search stops at the first frame with an area and keeps its pointer. If five seconds pass
    // without one, burst stays null and the assert after it fails.
    runUntil(
        [&] {
            for (CONWAatk* area : active<CONWAatk>(ePrefabs::WideAreaAtk)) burst = area;
            return burst != nullptr;
        },
        5);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->_attackCol->_colSize, platform::Vector2(4, 4));
}

TEST_F(HeroKindFixture, DrockHealsItsSideWithARateOfItsSkill) {
    CONHero* hero = make(ePrefabs::Paladin, "CONHeroDrock", "CONSkillDrock",
                         R"("_hitMaxCount": 6, "_healRange": 6, "_healRate": 8, "_healRatePerLv": 1)");
    ASSERT_NE(hero, nullptr);
    // The second entry, 3, is the level that multiplies _healRatePerLv in the expected heal.
    UserData::_myHeroData.Find(hero->_myKind)->_skillLv = {1, 3};
    hero->attackAddRange();
    const auto heals = active<CONWideHeal>(ePrefabs::WideAreaHeal);
    ASSERT_EQ(heals.size(), 1u);
    const BaseHitData& record = *dynamic_cast<CONHeroDrock&>(*hero)._headDt;
    // Comparing addresses shows that the area uses the hero's own _headDt, so the checks on record
    // below also hold for the heal.
    EXPECT_EQ(heals[0]->_hitData.get(), &record);
    EXPECT_EQ(heals[0]->transform().position().x, hero->transform().position().x);
    EXPECT_EQ(heals[0]->_healCol->_colSize, platform::Vector2(6, 6));
    EXPECT_EQ(record._hitType, eHitType::Heal);
    // The rate is 8 percent plus 1 percent for each of 3 levels, 0.08 + 0.03 = 0.11. It is spelled
    // out as a sum of products because a literal 0.11f could differ in the last bit.
    EXPECT_EQ(record._healPower, sHealPower(8 * 0.01f + 1 * 0.01f * 3, ePowerType::Rate));
    EXPECT_EQ(record._hitMaxCount, 6);
    EXPECT_EQ(hero->_targetPos, hero->transform().position());
}

// ---- Chacara's direct add-attack ----

class ChacaraAddAttack : public HeroKindFixture {
protected:
    // Both slimes, at 2 and 4, stand within the detect range of 10. The log position is taken
    // last, so lines from building the scene are not counted. If the hero cannot be made, the
    // failed assert also keeps the test body from running.
    void SetUp() override {
        HeroKindFixture::SetUp();
        hero = make(ePrefabs::Archer, "CONHeroChacara", "CONSkillChacara",
                    R"("_addAtkDmgRate": 100, "_addAtckAddRate": 0, "_addAtkHitCount": 2)");
        ASSERT_NE(hero, nullptr);
        hero->_detectRange = 10;
        for (float x : {2.0f, 4.0f}) slimes.push_back(slimeAt(x));
        from = logSize();
    }
    CONHero* hero = nullptr;
    std::vector<CONCharacter*> slimes;
    std::size_t from = 0;
};

TEST_F(ChacaraAddAttack, HitsTheTwoTargetsItsPermissionFoundOnceEachWithoutAShot) {
    // This call is part of the setup as well as a check, since it fills the target list that
    // attackAddRange works through.
    ASSERT_TRUE(hero->bAbleToAddAttack());
    hero->attackAddRange();
    EXPECT_EQ(texts("hit ", from).size(), 2u);
    for (CONCharacter* slime : slimes) {
        int hits = 0;
        // The victim follows ">" in a hit line, and the space after the name keeps a name from
        // matching a longer one that starts with it. Each match adds 1.
        for (const std::string& hit : texts("hit ", from))
            hits += hit.find(">" + slime->logName() + " ") != std::string::npos;
        EXPECT_EQ(hits, 1) << slime->logName();
    }
    // The damage is dealt directly: no shot line appears, just one thorn effect for each victim.
    EXPECT_TRUE(texts("shot ", from).empty());
    EXPECT_EQ(active(ePrefabs::Fx_Thorn).size(), 2u);
}

// A victim chosen at the permission test and freed, or freed and reused by the pool, before the
// shoot event takes no hit.
TEST_F(ChacaraAddAttack, AVictimFreedOrReusedSinceThePermissionTakesNothing) {
    ASSERT_TRUE(hero->bAbleToAddAttack());
    slimes[0]->setActive(false);
    slimes[1]->setActive(false);
    // The new slime takes over the object of slimes[0] and stands at 3, within range. A plain
    // pointer or distance check would accept it, so the hero has to notice that this is another
    // life of the object.
    CONCharacter* reused = slimeAt(3);
    ASSERT_EQ(reused, slimes[0]);
    hero->attackAddRange();
    EXPECT_TRUE(texts("hit ", from).empty());
}

TEST_F(ChacaraAddAttack, NoTargetInRangeRefusesTheAddAttack) {
    for (CONCharacter* slime : slimes) place(*slime, 40);
    EXPECT_FALSE(hero->bAbleToAddAttack());
    // A refusal also leaves no victims stored for a later attackAddRange.
    EXPECT_TRUE(dynamic_cast<CONHeroChacara&>(*hero)._atkAddTargetList.empty());
}

}  // namespace
