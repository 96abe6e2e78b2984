#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/hits/AirBorneData.h"
#include "battle/hits/DotHitData.h"
#include "battle/hits/KnockBackData.h"
#include "battle/hits/SlowHitData.h"
#include "battle/hits/StunHitData.h"
#include "battle/shots/CONBomb.h"
#include "battle/shots/CONDirectFire.h"
#include "battle/shots/CONHeroGrenade.h"
#include "battle/shots/CONWideHeal.h"
#include "combatants/heroes/CONHeroAnne.h"
#include "combatants/heroes/CONHeroArcher.h"
#include "combatants/heroes/CONHeroBlackmask.h"
#include "combatants/heroes/CONHeroChacara.h"
#include "combatants/heroes/CONHeroDrock.h"
#include "combatants/heroes/CONHeroFogeye.h"
#include "combatants/heroes/CONHeroFrostMage.h"
#include "combatants/heroes/CONHeroHunter.h"
#include "combatants/heroes/CONHeroIonmask.h"
#include "combatants/heroes/CONHeroJamega.h"
#include "combatants/heroes/CONHeroMage.h"
#include "combatants/heroes/CONHeroMonk.h"
#include "combatants/heroes/CONHeroNewbury.h"
#include "combatants/heroes/CONHeroPaladin.h"
#include "combatants/heroes/CONHeroRangus.h"
#include "combatants/heroes/CONHeroWarrior.h"
#include "tests/game/LogCapture.h"
#include "tests/game/combatants/heroes/HeroKindFixture.h"

namespace {

using platform::Vector3;

// ---- skill-target searches ----

enum class Found { None, Slime, Base, Self };
enum class Aim { Centre, Position, Between };

struct SearchCase {
    const char* name;
    const char* heroType;
    const char* skillType;
    Found found;
    Aim aim = Aim::Centre;
    // Runs after the slime at 3 and the monsters' base at 8 stand.
    std::function<void(CONHero&, CONCharacter& slime, CONCharacter& base)> prepare = {};
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class SkillTargetSearch : public HeroKindFixture, public testing::WithParamInterface<SearchCase> {};

const SearchCase kSearchCases[] = {
    {"NearestEnemy", "CONHeroPaladin", "CONSkillPaladin", Found::Slime},
    {"NearestEnemyOutOfRange", "CONHeroPaladin", "CONSkillPaladin", Found::None, Aim::Centre,
     [](CONHero&, CONCharacter& slime, CONCharacter&) { HeroKindFixture::place(slime, 30); }},
    {"AimedHalfwayToTheOpposingBase", "CONHeroJamega", "CONSkillJamega", Found::Slime, Aim::Between},
    {"MageAimedHalfway", "CONHeroMage", "CONSkillJamega", Found::Slime, Aim::Between},
    {"NewburyFallsBackToTheBase", "CONHeroNewbury", "CONSkillNewbury", Found::Base},
    {"ChacaraAimsAtThePosition", "CONHeroChacara", "CONSkillChacara", Found::Base, Aim::Position},
    {"TuteoFallsBackToTheBase", "CONHeroTuteo", "CONSkillTuteo", Found::Base},
    {"IonmaskFallsBackToTheBase", "CONHeroIonmask", "CONSkillIonmask", Found::Base},
    {"HeroOrBaseOutOfRange", "CONHeroNewbury", "CONSkillNewbury", Found::None, Aim::Centre,
     [](CONHero&, CONCharacter&, CONCharacter& base) { HeroKindFixture::place(base, 30); }},
    {"FogeyeTakesItsCurrentTarget", "CONHeroFogeye", "CONSkillFogeye", Found::Slime, Aim::Centre,
     [](CONHero& hero, CONCharacter& slime, CONCharacter&) { hero._myTarget = &slime; }},
    {"FogeyeWithoutTarget", "CONHeroFogeye", "CONSkillFogeye", Found::None},
    {"MonkFindsItself", "CONHeroMonk", "CONSkillJamega", Found::Self, Aim::Centre,
     [](CONHero&, CONCharacter& slime, CONCharacter& base) {
         slime.setActive(false);
         base.setActive(false);
     }},
    {"WarriorFindsItself", "CONHeroWarrior", "CONSkillIonmask", Found::Self, Aim::Centre,
     [](CONHero&, CONCharacter& slime, CONCharacter&) { slime.setActive(false); }},
};

TEST_P(SkillTargetSearch, FindsTheKindsTargetOrClearsIt) {
    const SearchCase& c = GetParam();
    // The range comes from the skill component when it is enabled.
    CONHero* hero = make(ePrefabs::Paladin, c.heroType, c.skillType, R"("_skillDetectRange": 10)");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->_mySkillDetectRange, 10);
    CONCharacter& slime = *slimeAt(3);
    CONCharacter& base = placeBase(eTeam::Team2, 8);
    if (c.prepare) c.prepare(*hero, slime, base);
    const Vector3 before{-50, -50, -50};
    hero->_mySkillTarget = &base;  // a search starts from none
    hero->_skillTargetPos = before;

    hero->findSkillTarget();

    CONEntity* expected = nullptr;
    switch (c.found) {
        case Found::None:
            break;
        case Found::Slime:
            expected = &slime;
            break;
        case Found::Base:
            expected = &base;
            break;
        case Found::Self:
            expected = hero;
            break;
    }
    EXPECT_EQ(hero->_mySkillTarget.get(), expected);
    if (!expected) {
        EXPECT_EQ(hero->_skillTargetPos, before);
        return;
    }
    const Vector3 at = expected->transform().position();
    switch (c.aim) {
        case Aim::Centre:
            EXPECT_EQ(hero->_skillTargetPos, expected->getCenter());
            break;
        case Aim::Position:
            EXPECT_EQ(hero->_skillTargetPos, at);
            break;
        case Aim::Between:
            EXPECT_EQ(hero->_skillTargetPos, Vector3((8 + at.x) / 2, at.y, at.z));
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(HeroKinds, SkillTargetSearch, testing::ValuesIn(kSearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- normal attacks ----

struct MeleeCase {
    const char* heroType;
    const char* skillType;
    const char* sound;
    bool groundOnly;
};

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
    hero->_myTargetLv = eTargetLevel::All;
    const std::size_t from = logSize();
    hero->MeleeAttack(true);
    EXPECT_TRUE(hero->_attackColliderObj->activeSelf());
    hero->MeleeAttack(false);
    EXPECT_FALSE(hero->_attackColliderObj->activeSelf());
    const std::string line = std::string("sound ") + c.sound + " 1.0000";
    EXPECT_EQ(texts("sound ", from), (std::vector<std::string>{line, line}));
    EXPECT_EQ(hero->_myTargetLv, c.groundOnly ? eTargetLevel::GroundOnly : eTargetLevel::All);
}

INSTANTIATE_TEST_SUITE_P(HeroKinds, MeleeNormalAttack, testing::ValuesIn(kMeleeCases),
                         [](const auto& info) { return std::string(info.param.heroType).substr(7); });

struct RangedCase {
    const char* heroType;
    const char* skillType;
    ePrefabs shot;
    // Shots per attack with a hero record of at most 3 hits.
    int count;
    bool ownRecord;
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
    hero->_hitData->_hitMaxCount = 3;
    hero->_myHitCurCount = 0;
    hero->_targetPos = {5, -1, 2};
    const std::size_t from = logSize();

    hero->RangeAttack();

    const std::vector<CONProjectile*> shots = active<CONProjectile>(c.shot);
    ASSERT_EQ(static_cast<int>(shots.size()), c.count);
    for (int i = 0; i < c.count; ++i) {
        CONProjectile& shot = *shots[i];
        EXPECT_EQ(shot._myShooter.get(), hero);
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
    if (auto* direct = dynamic_cast<CONDirectFire*>(shots.front())) {
        EXPECT_EQ(direct->_bFxIceBlast, c.iceBlast);
    }
    EXPECT_EQ(hero->_myHitCurCount, c.count);
    EXPECT_EQ(texts("sound ", from),
              c.sound ? std::vector<std::string>{std::string("sound ") + c.sound + " 1.0000"}
                      : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(HeroKinds, RangedNormalAttack, testing::ValuesIn(kRangedCases),
                         [](const auto& info) { return std::string(info.param.heroType).substr(7); });

class RangedAreaAttack : public HeroKindFixture, public testing::WithParamInterface<bool> {};

TEST_P(RangedAreaAttack, BurstsAtTheTargetsCentreAndKeepsTheAim) {
    const bool rangus = GetParam();
    CONHero* hero = make(ePrefabs::Archer, rangus ? "CONHeroRangus" : "CONHeroHunter", "CONSkillRangus");
    ASSERT_NE(hero, nullptr);
    CONCharacter& slime = *slimeAt(6);
    hero->_myTarget = &slime;
    hero->_targetPos = {1, 1, 1};
    const std::size_t from = logSize();
    hero->RangeAttack();

    const std::vector<CONWAatk*> areas = active<CONWAatk>(ePrefabs::WideAreaAtk);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->transform().position().x, slime.getCenter().x);
    EXPECT_EQ(areas[0]->_attackCol->_colSize, platform::Vector2(4, 4));
    EXPECT_EQ(areas[0]->_hitData, hero->_hitData);
    const Vector3 kept = rangus ? dynamic_cast<CONHeroRangus*>(hero)->_shootPos
                                : dynamic_cast<CONHeroHunter*>(hero)->_shootPos;
    EXPECT_EQ(kept, slime.getCenter());
    EXPECT_EQ(active(ePrefabs::Fx_Boom).size(), rangus ? 1u : 0u);
    EXPECT_EQ(texts("sound ", from), std::vector<std::string>{"sound effect_hero_attackRifle 1.0000"});

    // Without a target the aim is the hero's _targetPos.
    hero->_myTarget = nullptr;
    hero->RangeAttack();
    EXPECT_EQ(rangus ? dynamic_cast<CONHeroRangus*>(hero)->_shootPos
                     : dynamic_cast<CONHeroHunter*>(hero)->_shootPos,
              Vector3(1, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(HeroKinds, RangedAreaAttack, testing::Bool(),
                         [](const auto& info) { return info.param ? "Rangus" : "Hunter"; });

// ---- add-attack records ----

struct AddCase {
    const char* name;
    const char* heroType;
    const char* skillType;
    // The skill's add-attack tuning beside the rates (D 120, A 10).
    const char* fields;
    bool melee;
    const BaseHitData& (*record)(CONHero&);
    eHitType type;
    int hits;
    // The kind's other values.
    std::function<void(const BaseHitData&)> check = {};
};

void PrintTo(const AddCase& c, std::ostream* os) {
    *os << c.name;
}

class AddAttackRecord : public HeroKindFixture, public testing::WithParamInterface<AddCase> {};

template <class H>
const BaseHitData& addRecord(CONHero& hero) {
    return *dynamic_cast<H&>(hero)._addAtkData;
}

const AddCase kAddCases[] = {
    {"Anne", "CONHeroAnne", "CONSkillAnne", R"("_addAtkExploRange": 2, "_addAtkDur": 4)", true,
     addRecord<CONHeroAnne>, eHitType::Dot, 100,
     [](const BaseHitData& r) { EXPECT_EQ(dynamic_cast<const DotHitData&>(r)._dotDurTime, 4); }},
    {"Blackmask", "CONHeroBlackmask", "CONSkillBlackmask", R"("_addAtkExploRange": 2)", true,
     addRecord<CONHeroBlackmask>, eHitType::Airborne, 100,
     [](const BaseHitData& r) { EXPECT_EQ(dynamic_cast<const AirBorneData&>(r)._durTime, 0); }},
    {"Paladin", "CONHeroPaladin", "CONSkillPaladin", R"("_addAtkExploRange": 2)", true,
     addRecord<CONHeroPaladin>, eHitType::Normal, 100},
    {"Warrior", "CONHeroWarrior", "CONSkillIonmask", R"("_addAtkExploRange": 2)", true,
     addRecord<CONHeroWarrior>, eHitType::Normal, 100},
    {"Archer", "CONHeroArcher", "CONSkillNewbury", R"("_arrowCnt": 2)", false, addRecord<CONHeroArcher>,
     eHitType::Slow, 1,
     [](const BaseHitData& r) {
         const auto& slow = dynamic_cast<const SlowHitData&>(r);
         EXPECT_EQ(slow._slowTime, 3);
         EXPECT_EQ(slow._slowVelRate, -0.75f);
         EXPECT_EQ(slow._hitColor, eHitColor::Purple);
     }},
    {"FrostMage", "CONHeroFrostMage", "CONSkillFrostMage", "", false, addRecord<CONHeroFrostMage>,
     eHitType::Slow, 1,
     [](const BaseHitData& r) {
         const auto& slow = dynamic_cast<const SlowHitData&>(r);
         EXPECT_EQ(slow._slowTime, 3);
         EXPECT_EQ(slow._slowVelRate, -0.3f);
         EXPECT_EQ(slow._hitColor, eHitColor::Blue);
     }},
    {"Fogeye", "CONHeroFogeye", "CONSkillFogeye",
     R"("_addAtkExploRange": 2, "_addAtkHitCount": 4, "_addAtkStunTime": 1.5)", false,
     addRecord<CONHeroFogeye>, eHitType::Stun, 4,
     [](const BaseHitData& r) { EXPECT_EQ(dynamic_cast<const StunHitData&>(r)._stunTime, 1.5f); }},
    {"Hunter", "CONHeroHunter", "CONSkillRangus", "", false, addRecord<CONHeroHunter>, eHitType::Normal, 3},
    {"Ionmask", "CONHeroIonmask", "CONSkillIonmask", R"("_addAtkExploRange": 2, "_addAtkCount": 4)", false,
     addRecord<CONHeroIonmask>, eHitType::Normal, 4},
    {"Jamega", "CONHeroJamega", "CONSkillJamega", R"("_addAtkExploRange": 2)", false,
     addRecord<CONHeroJamega>, eHitType::Normal, 1},
    {"Mage", "CONHeroMage", "CONSkillJamega", R"("_addAtkExploRange": 2)", false, addRecord<CONHeroMage>,
     eHitType::Normal, 1},
    {"Newbury", "CONHeroNewbury", "CONSkillNewbury", R"("_arrowCnt": 2)", false, addRecord<CONHeroNewbury>,
     eHitType::Normal, 1},
    {"Rangus", "CONHeroRangus", "CONSkillRangus", R"("_addAtkExploRange": 2)", false,
     addRecord<CONHeroRangus>, eHitType::Normal, 1},
};

TEST_P(AddAttackRecord, CopiesTheHeroRecordWithTheAddAttackPowersAndTheKindsValues) {
    const AddCase& c = GetParam();
    std::string fields = R"("_addAtkDmgRate": 120, "_addAtckAddRate": 10)";
    if (*c.fields) fields += std::string(", ") + c.fields;
    CONHero* hero = make(c.melee ? ePrefabs::Paladin : ePrefabs::Archer, c.heroType, c.skillType, fields);
    ASSERT_NE(hero, nullptr);
    // L, the saved second skill level, multiplies the rate per level: 1.2 + 0.1 x 2.
    UserData::_myHeroData.Find(hero->_myKind)->_skillLv = {1, 2, 1};
    setAttack(*hero, 100, 10);
    hero->_hitData->_hitColor = eHitColor::Red;
    hero->_targetPos = {4, -1, 1};
    hero->_myTarget = slimeAt(4);

    if (c.melee) {
        hero->attackAddMelee(true);
    } else {
        hero->attackAddRange();
    }

    const BaseHitData& record = c.record(*hero);
    EXPECT_EQ(record._hitType, c.type);
    EXPECT_EQ(record._hitMaxCount, c.hits);
    EXPECT_FLOAT_EQ(record._attackPower._pPower, 140);
    EXPECT_FLOAT_EQ(record._attackPower._mPower, 14);
    // The copy leaves the add-attack record's own tint, never the hero's.
    EXPECT_NE(record._hitColor, eHitColor::Red);
    if (c.check) c.check(record);
    // A shot or an area carries that very record.
    bool carried = false;
    for (const auto& [kind, list] : pool()._poolListDic) {
        for (const auto& ref : list) {
            if (!ref || !ref->isActive()) continue;
            const auto* bomb = dynamic_cast<const CONBomb*>(ref.get());
            carried = carried || ref->_hitData.get() == &record || (bomb && bomb->_realData.get() == &record);
        }
    }
    EXPECT_TRUE(carried);
}

INSTANTIATE_TEST_SUITE_P(HeroKinds, AddAttackRecord, testing::ValuesIn(kAddCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- melee add-attack areas ----

class MeleeAddAttackArea : public HeroKindFixture {
protected:
    CONHero* makePaladin(float exploRange = 2) {
        return make(ePrefabs::Paladin, "CONHeroPaladin", "CONSkillPaladin",
                    R"("_addAtkDmgRate": 120, "_addAtckAddRate": 10, "_addAtkExploRange": )" +
                        std::to_string(exploRange));
    }
    static CONWAatk* area(CONHero& hero) {
        return dynamic_cast<CONWAatk*>(dynamic_cast<CONHeroPaladin&>(hero)._shootEn.get());
    }
};

TEST_F(MeleeAddAttackArea, StandsEndlesslyHalfItsSideAheadOfTheHeroAsItFaces) {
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
    CONProjectile::retire(*mine, "hits");
    auto* reused = dynamic_cast<CONWAatk*>(pool().createObj(ePrefabs::WideAreaAtk, {9, 0, 0}));
    ASSERT_EQ(reused, mine);
    CONCharacter& slime = *slimeAt(9);
    reused->setShooter(slime);
    reused->shootWide({9, 0, 0}, eTeam::Team2, slime._hitData, ePrefabs::None, {0, 0}, {1, 1}, -1);
    hero->attackAddMelee(false);
    EXPECT_TRUE(reused->isActive());
}

// ---- shot add-attacks ----

TEST_F(HeroKindFixture, ArcherAndNewburyAddAttacksFireTheSkillsArrowCount) {
    for (auto [slot, type] :
         {std::pair{ePrefabs::Archer, "CONHeroArcher"}, std::pair{ePrefabs::Paladin, "CONHeroNewbury"}}) {
        SCOPED_TRACE(type);
        CONHero* hero = make(slot, type, "CONSkillNewbury", R"("_arrowCnt": 3)");
        ASSERT_NE(hero, nullptr);
        hero->_targetPos = {4, -1, 1};
        hero->attackAddRange();
        const std::vector<CONProjectile*> arrows = active<CONProjectile>(ePrefabs::NewburyArrow);
        ASSERT_EQ(arrows.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(arrows[i]->_myTargetPos.x,
                      shotAim(ePrefabs::NewburyArrow, {4.0f + static_cast<float>(i), -1, 1}))
                << i;
        for (CONProjectile* arrow : arrows) arrow->setActive(false);
    }
}

TEST_F(HeroKindFixture, HunterBurstsAgainWhereItsLastShotStruck) {
    CONHero* hero = make(ePrefabs::Archer, "CONHeroHunter", "CONSkillRangus");
    ASSERT_NE(hero, nullptr);
    auto& hunter = dynamic_cast<CONHeroHunter&>(*hero);
    hunter._shootPos = {6, -1, 1};
    hero->_targetPos = {2, 2, 2};
    hero->attackAddRange();
    const std::vector<CONWAatk*> areas = active<CONWAatk>(ePrefabs::WideAreaAtk);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->transform().position().x, 6);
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
    EXPECT_EQ(grenades[0]->_tempCenter, platform::Vector2(0, 0));
    EXPECT_EQ(grenades[0]->_tempSize, platform::Vector2(3, 3));
    CONWAatk* burst = nullptr;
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
    UserData::_myHeroData.Find(hero->_myKind)->_skillLv = {1, 3};
    hero->attackAddRange();
    const auto heals = active<CONWideHeal>(ePrefabs::WideAreaHeal);
    ASSERT_EQ(heals.size(), 1u);
    const BaseHitData& record = *dynamic_cast<CONHeroDrock&>(*hero)._headDt;
    EXPECT_EQ(heals[0]->_hitData.get(), &record);
    EXPECT_EQ(heals[0]->transform().position().x, hero->transform().position().x);
    EXPECT_EQ(heals[0]->_healCol->_colSize, platform::Vector2(6, 6));
    EXPECT_EQ(record._hitType, eHitType::Heal);
    EXPECT_EQ(record._healPower, sHealPower(8 * 0.01f + 1 * 0.01f * 3, ePowerType::Rate));
    EXPECT_EQ(record._hitMaxCount, 6);
    EXPECT_EQ(hero->_targetPos, hero->transform().position());
}

// ---- Chacara's direct add-attack ----

class ChacaraAddAttack : public HeroKindFixture {
protected:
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
    ASSERT_TRUE(hero->bAbleToAddAttack());
    hero->attackAddRange();
    EXPECT_EQ(texts("hit ", from).size(), 2u);
    for (CONCharacter* slime : slimes) {
        int hits = 0;
        for (const std::string& hit : texts("hit ", from))
            hits += hit.find(">" + slime->logName() + " ") != std::string::npos;
        EXPECT_EQ(hits, 1) << slime->logName();
    }
    EXPECT_TRUE(texts("shot ", from).empty());
    EXPECT_EQ(active(ePrefabs::Fx_Thorn).size(), 2u);
}

// A victim chosen at the permission test and freed, or freed and reused by the pool, before the
// shoot event takes no hit.
TEST_F(ChacaraAddAttack, AVictimFreedOrReusedSinceThePermissionTakesNothing) {
    ASSERT_TRUE(hero->bAbleToAddAttack());
    slimes[0]->setActive(false);
    slimes[1]->setActive(false);
    CONCharacter* reused = slimeAt(3);
    ASSERT_EQ(reused, slimes[0]);
    hero->attackAddRange();
    EXPECT_TRUE(texts("hit ", from).empty());
}

TEST_F(ChacaraAddAttack, NoTargetInRangeRefusesTheAddAttack) {
    for (CONCharacter* slime : slimes) place(*slime, 40);
    EXPECT_FALSE(hero->bAbleToAddAttack());
    EXPECT_TRUE(dynamic_cast<CONHeroChacara&>(*hero)._atkAddTargetList.empty());
}

// ---- kinds and their skill classes ----

TEST_F(HeroKindFixture, AKindWithAnotherSkillClassWarnsOnceAndItsAddAttackDoesNothing) {
    LogCapture capture;
    CONHero* hero = make(ePrefabs::Paladin, "CONHeroPaladin", "CONSkillDrock");
    ASSERT_NE(hero, nullptr);
    auto& paladin = dynamic_cast<CONHeroPaladin&>(*hero);
    hero->_myTarget = slimeAt(2);
    hero->attackAddMelee(true);
    hero->attackAddMelee(false);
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
    EXPECT_EQ(hero->_moveDir, eMoveDir::Right);
}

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
