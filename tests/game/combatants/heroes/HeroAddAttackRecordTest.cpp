/*
 * Runs one add-attack for each hero class in a table and checks the hit record it leaves behind.
 * Each row picks a slot, a hero class, a skill class and extra skill fields; the test builds that
 * hero, gives it known attack values and a target, then calls the melee or the ranged add-attack.
 * The record is read through a per-class accessor and compared with the row. At the end the pool
 * is searched for an active entity that holds the same record object, so both the values and their
 * delivery are covered.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "battle/hits/AirBorneData.h"
#include "battle/hits/DotHitData.h"
#include "battle/hits/SlowHitData.h"
#include "battle/hits/StunHitData.h"
#include "battle/shots/CONBomb.h"
#include "combatants/heroes/CONHeroAnne.h"
#include "combatants/heroes/CONHeroArcher.h"
#include "combatants/heroes/CONHeroBlackmask.h"
#include "combatants/heroes/CONHeroFogeye.h"
#include "combatants/heroes/CONHeroFrostMage.h"
#include "combatants/heroes/CONHeroHunter.h"
#include "combatants/heroes/CONHeroIonmask.h"
#include "combatants/heroes/CONHeroJamega.h"
#include "combatants/heroes/CONHeroMage.h"
#include "combatants/heroes/CONHeroNewbury.h"
#include "combatants/heroes/CONHeroPaladin.h"
#include "combatants/heroes/CONHeroRangus.h"
#include "combatants/heroes/CONHeroWarrior.h"
#include "tests/game/combatants/heroes/HeroKindFixture.h"

namespace {

// One row: what to build, which attack to call and what the record must hold afterwards.
struct AddCase {
    const char* name;
    const char* heroType;
    const char* skillType;
    // The skill's add-attack tuning beside the rates (D 120, A 10).
    const char* fields;
    // Chooses two things together: the Paladin slot with attackAddMelee, or the Archer slot with
    // attackAddRange.
    bool melee;
    // A plain function pointer, filled with an instance of addRecord, because the record is
    // reached through the concrete hero class.
    const BaseHitData& (*record)(CONHero&);
    eHitType type;
    int hits;
    // The kind's other values.
    std::function<void(const BaseHitData&)> check = {};
};

// googletest finds this by argument-dependent lookup and prints the row's name on failure instead
// of the raw bytes of the struct.
void PrintTo(const AddCase& c, std::ostream* os) {
    *os << c.name;
}

class AddAttackRecord : public HeroKindFixture, public testing::WithParamInterface<AddCase> {};

// The cast is to a reference, so a hero of another class throws std::bad_cast rather than giving a
// record of the wrong kind.
template <class H>
const BaseHitData& addRecord(CONHero& hero) {
    return *dynamic_cast<H&>(hero)._addAtkData;
}

// Where a row sets a hit count or a duration in its fields, the expectation repeats it: Fogeye's
// "_addAtkHitCount" of 4 must come back as 4 hits and its 1.5 as the stun time. "_arrowCnt" is
// different: Archer and Newbury set it to 2 and still expect 1 hit per record. Several heroes
// borrow another kind's skill class, such as Warrior with CONSkillIonmask, so the pairing in a row
// matters.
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
         // The row sets no slow values, so the 3, the rate and the tint must come from the code
         // under test.
         EXPECT_EQ(slow._slowTime, 3);
         EXPECT_EQ(slow._slowVelRate, -0.75f);
         EXPECT_EQ(slow._hitColor, eHitColor::Purple);
     }},
    {"FrostMage", "CONHeroFrostMage", "CONSkillFrostMage", "", false, addRecord<CONHeroFrostMage>,
     eHitType::Slow, 1,
     [](const BaseHitData& r) {
         const auto& slow = dynamic_cast<const SlowHitData&>(r);
         EXPECT_EQ(slow._slowTime, 3);
         // An exact float comparison: it holds only while the record carries the same float as the
         // literal, not a nearby computed result.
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

// No frame is stepped between the attack and the checks, so what the attack fired is examined as
// it was launched.
TEST_P(AddAttackRecord, CopiesTheHeroRecordWithTheAddAttackPowersAndTheKindsValues) {
    const AddCase& c = GetParam();
    std::string fields = R"("_addAtkDmgRate": 120, "_addAtckAddRate": 10)";
    // The comma is added only when more fields follow; a trailing one would make the template's
    // JSON invalid.
    if (*c.fields) fields += std::string(", ") + c.fields;
    // The slot also becomes the hero's _myKind, so the saved hero looked up below is Paladin's or
    // Archer's, whatever class is tested.
    CONHero* hero = make(c.melee ? ePrefabs::Paladin : ePrefabs::Archer, c.heroType, c.skillType, fields);
    ASSERT_NE(hero, nullptr);
    // L, the saved second skill level, multiplies the rate per level: 1.2 + 0.1 x 2.
    UserData::_myHeroData.Find(hero->_myKind)->_skillLv = {1, 2, 1};
    // At a rate of 1.4 these give 140 physical and 14 magic. The two differ tenfold, so a mix-up
    // of the powers would show.
    setAttack(*hero, 100, 10);
    // A marker set before the attack: if the copy took the hero's tint along, Red would turn up in
    // the record.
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
    // Rows without extra values leave the function empty, and calling an empty std::function
    // throws.
    if (c.check) c.check(record);
    // A shot or an area carries that very record.
    bool carried = false;
    for (const auto& [kind, list] : pool()._poolListDic) {
        for (const auto& ref : list) {
            if (!ref || !ref->isActive()) continue;
            const auto* bomb = dynamic_cast<const CONBomb*>(ref.get());
            // Addresses are compared, so an equal copy does not count. A bomb may hold the record
            // in _realData instead, hence the second test.
            carried = carried || ref->_hitData.get() == &record || (bomb && bomb->_realData.get() == &record);
        }
    }
    EXPECT_TRUE(carried);
}

// The row's name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(HeroKinds, AddAttackRecord, testing::ValuesIn(kAddCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
