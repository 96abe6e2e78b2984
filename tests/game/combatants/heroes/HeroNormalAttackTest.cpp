/*
 * Checks the normal attacks of the hero kinds with three parameterised suites. Melee kinds switch
 * a collider box on and off through MeleeAttack, ranged kinds fire shots through RangeAttack, and
 * Hunter and Rangus burst an area at the target instead. Each test makes the hero from a prefab
 * slot plus a hero and a skill type, sets the fields that the attack reads, calls it directly and
 * then looks at the active pool objects and the log lines written since.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/shots/CONDirectFire.h"
#include "combatants/heroes/CONHeroHunter.h"
#include "combatants/heroes/CONHeroRangus.h"
#include "tests/game/combatants/heroes/HeroKindFixture.h"

namespace {

using platform::Vector3;

// One melee kind with the sound it logs and whether its attack narrows the hero's target level to
// ground units.
struct MeleeCase {
    const char* heroType;
    const char* skillType;
    const char* sound;
    bool groundOnly;
};

// The rows all use the Paladin slot; the hero's behaviour comes from heroType, and the skill type
// need not bear the same name, as with Monk and CONSkillJamega.
class MeleeNormalAttack : public HeroKindFixture, public testing::WithParamInterface<MeleeCase> {};

const MeleeCase kMeleeCases[] = {
    {"CONHeroAnne", "CONSkillAnne", "effect_hero_attackMelee1", false},
    {"CONHeroBlackmask", "CONSkillBlackmask", "effect_wood2", false},
    {"CONHeroDrock", "CONSkillDrock", "effect_hero_attackMelee2", false},
    {"CONHeroIonmask", "CONSkillIonmask", "effect_wood1", false},
    {"CONHeroMonk", "CONSkillJamega", "effect_hero_attackMelee3", true},
    {"CONHeroPaladin", "CONSkillPaladin", "effect_wood1", true},
    {"CONHeroTuteo", "CONSkillTuteo", "effect_hero_attackMelee3", false},
    {"CONHeroWarrior", "CONSkillIonmask", "effect_wood1", true},
};

TEST_P(MeleeNormalAttack, SwitchesTheBoxSetsTheLevelAndSoundsOnEveryCall) {
    const MeleeCase& c = GetParam();
    CONHero* hero = make(ePrefabs::Paladin, c.heroType, c.skillType);
    ASSERT_NE(hero, nullptr);
    // Starting from All makes both outcomes visible: a groundOnly kind has to change the level,
    // and the others have to leave it as it was.
    hero->_myTargetLv = eTargetLevel::All;
    const std::size_t from = logSize();
    hero->MeleeAttack(true);
    EXPECT_TRUE(hero->_attackColliderObj->activeSelf());
    hero->MeleeAttack(false);
    EXPECT_FALSE(hero->_attackColliderObj->activeSelf());
    // The same line is expected twice, once for switching the box on and once for switching it
    // off.
    const std::string line = std::string("sound ") + c.sound + " 1.0000";
    EXPECT_EQ(texts("sound ", from), (std::vector<std::string>{line, line}));
    EXPECT_EQ(hero->_myTargetLv, c.groundOnly ? eTargetLevel::GroundOnly : eTargetLevel::All);
}

// Dropping the first seven characters removes "CONHero", so "CONHeroAnne" runs as "Anne".
INSTANTIATE_TEST_SUITE_P(HeroKinds, MeleeNormalAttack, testing::ValuesIn(kMeleeCases),
                         [](const auto& info) { return std::string(info.param.heroType).substr(7); });

struct RangedCase {
    const char* heroType;
    const char* skillType;
    ePrefabs shot;
    // Shots per attack with a hero record of at most 3 hits.
    int count;
    // True when the shot carries the hero's own _hitData; false when it carries a separate record
    // that allows one hit and has the hero's attack power.
    bool ownRecord;
    // Null means that the attack logs no sound at all.
    const char* sound;
    bool iceBlast = false;
};

class RangedNormalAttack : public HeroKindFixture, public testing::WithParamInterface<RangedCase> {};

const RangedCase kRangedCases[] = {
    {"CONHeroArcher", "CONSkillNewbury", ePrefabs::NewburyArrow, 3, false, "effect_hero_attackBow"},
    {"CONHeroNewbury", "CONSkillNewbury", ePrefabs::NewburyArrow, 3, false, "effect_hero_attackBow"},
    {"CONHeroChacara", "CONSkillChacara", ePrefabs::ChacaraArrow, 1, true, nullptr},
    {"CONHeroFogeye", "CONSkillFogeye", ePrefabs::FogeyeArrow, 1, false, "effect_hero_attackBow"},
    {"CONHeroFrostMage", "CONSkillFrostMage", ePrefabs::FrostMage_Iceball, 1, false,
     "effect_hero_attackMelee1", true},
    {"CONHeroJamega", "CONSkillJamega", ePrefabs::JamegaArrow, 1, true, "effect_minion_attackThrow"},
    {"CONHeroMage", "CONSkillJamega", ePrefabs::ChacaraArrow, 1, true, "effect_minion_attackThrow"},
};

TEST_P(RangedNormalAttack, FiresItsShotsAtTheTargetWithTheirRecord) {
    const RangedCase& c = GetParam();
    CONHero* hero = make(ePrefabs::Archer, c.heroType, c.skillType);
    ASSERT_NE(hero, nullptr);
    // Three allowed hits with none used let Archer and Newbury fire three arrows, while the other
    // kinds still fire one. Another maximum here would no longer fit the count column.
    hero->_hitData->_hitMaxCount = 3;
    hero->_myHitCurCount = 0;
    hero->_targetPos = {5, -1, 2};
    const std::size_t from = logSize();

    hero->RangeAttack();

    const std::vector<CONProjectile*> shots = active<CONProjectile>(c.shot);
    // This has to stop the test on a wrong count, since the loop indexes shots by c.count and
    // front() needs at least one shot.
    ASSERT_EQ(static_cast<int>(shots.size()), c.count);
    for (int i = 0; i < c.count; ++i) {
        CONProjectile& shot = *shots[i];
        EXPECT_EQ(shot._myShooter.get(), hero);
        // Successive shots aim one unit further along x: three arrows at a target of 5 go for 5, 6
        // and 7. shotAim then turns that point into the aim expected of this shot's prefab.
        const Vector3 aim{5.0f + static_cast<float>(i), -1, 2};
        EXPECT_EQ(shot._myTargetPos.x, shotAim(c.shot, aim)) << i;
        if (c.ownRecord) {
            EXPECT_EQ(shot._hitData, hero->_hitData) << i;
        } else {
            EXPECT_NE(shot._hitData, hero->_hitData) << i;
            EXPECT_EQ(shot._hitData->_hitMaxCount, 1) << i;
            EXPECT_EQ(shot._hitData->_attackPower, hero->getAttackPower()) << i;
        }
    }
    // The ice blast flag exists just on CONDirectFire, so shots of another class skip this check.
    if (auto* direct = dynamic_cast<CONDirectFire*>(shots.front())) {
        EXPECT_EQ(direct->_bFxIceBlast, c.iceBlast);
    }
    // The hero's hit count rises by the number of shots fired: from 0 to 3 for Archer and to 1 for
    // Jamega.
    EXPECT_EQ(hero->_myHitCurCount, c.count);
    EXPECT_EQ(texts("sound ", from),
              c.sound ? std::vector<std::string>{std::string("sound ") + c.sound + " 1.0000"}
                      : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(HeroKinds, RangedNormalAttack, testing::ValuesIn(kRangedCases),
                         [](const auto& info) { return std::string(info.param.heroType).substr(7); });

// The parameter picks the kind: true for Rangus, false for Hunter. Both run with the same skill
// type and differ here in the Fx_Boom effect.
class RangedAreaAttack : public HeroKindFixture, public testing::WithParamInterface<bool> {};

TEST_P(RangedAreaAttack, BurstsAtTheTargetsCentreAndKeepsTheAim) {
    const bool rangus = GetParam();
    CONHero* hero = make(ePrefabs::Archer, rangus ? "CONHeroRangus" : "CONHeroHunter", "CONSkillRangus");
    ASSERT_NE(hero, nullptr);
    CONCharacter& slime = *slimeAt(6);
    hero->_myTarget = &slime;
    // This point lies away from the slime at 6, so an attack that used _targetPos despite having a
    // target would fail the position checks.
    hero->_targetPos = {1, 1, 1};
    const std::size_t from = logSize();
    hero->RangeAttack();

    const std::vector<CONWAatk*> areas = active<CONWAatk>(ePrefabs::WideAreaAtk);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->transform().position().x, slime.getCenter().x);
    EXPECT_EQ(areas[0]->_attackCol->_colSize, platform::Vector2(4, 4));
    EXPECT_EQ(areas[0]->_hitData, hero->_hitData);
    // _shootPos is declared by each of the two classes, hence the two casts. Hunter's add-attack
    // later bursts at this stored point, so the normal attack has to leave it behind.
    const Vector3 kept = rangus ? dynamic_cast<CONHeroRangus*>(hero)->_shootPos
                                : dynamic_cast<CONHeroHunter*>(hero)->_shootPos;
    EXPECT_EQ(kept, slime.getCenter());
    EXPECT_EQ(active(ePrefabs::Fx_Boom).size(), rangus ? 1u : 0u);
    EXPECT_EQ(texts("sound ", from), std::vector<std::string>{"sound effect_hero_attackRifle 1.0000"});

    // Without a target the aim is the hero's _targetPos.
    hero->_myTarget = nullptr;
    // The second attack has to overwrite the aim kept from the first, which was the slime's
    // centre.
    hero->RangeAttack();
    EXPECT_EQ(rangus ? dynamic_cast<CONHeroRangus*>(hero)->_shootPos
                     : dynamic_cast<CONHeroHunter*>(hero)->_shootPos,
              Vector3(1, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(HeroKinds, RangedAreaAttack, testing::Bool(),
                         [](const auto& info) { return info.param ? "Rangus" : "Hunter"; });

}  // namespace
