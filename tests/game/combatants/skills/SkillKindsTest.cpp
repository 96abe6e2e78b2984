/*
 * Casts hero skills in a running battle and checks the power written to their hit records, the
 * frames on which sounds, areas and cooldowns come, and how long an area lives. Parameter tables
 * drive the power and wave tests, so one body serves several hero and skill classes. The timing
 * tests note the log size before a cast and read only the lines after it, which keeps earlier
 * events out of their counts. Frames are compared with the frame of the shot's sound, at 50 frames
 * to the second.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combatants/skills/CONSkillJamega.h"
#include "combatants/skills/CONSkillPaladin.h"
#include "combatants/skills/CONSkillTuteo.h"
#include "tests/game/combatants/skills/SkillKindFixture.h"

namespace {

// ---- power ----

struct PowerCase {
    // Becomes part of the test's name, so it must be unique and hold only characters that
    // googletest accepts there.
    const char* name;
    const char* heroType;
    const char* skillType;
    // Members of a JSON object without braces. The test puts the detect range and a comma before
    // them, so they must not start with a comma or be empty.
    const char* fields;
    // The records that carry the power after the cast, and the power.
    std::function<std::vector<const BaseHitData*>(CONSkill&)> records;
    float physical;
    // Seconds to step after the shot before the records are read, for a skill that prepares its
    // record later.
    float waitAfterShot = 0;
};

// Googletest finds this by argument-dependent lookup and prints the name; without it the case
// would show as raw bytes.
void PrintTo(const PowerCase& c, std::ostream* os) {
    *os << c.name;
}

class SkillPower : public SkillKindFixture, public testing::WithParamInterface<PowerCase> {};

const PowerCase kPowerCases[] = {
    // D 150 from the Skill row, R 10 added once: 100 x (1.5 + 0.1).
    {"RateAddedOnceWhateverTheLevel", "CONHeroPaladin", "CONSkillPaladin", R"("_attackRatePerSkillLv": 10)",
     [](CONSkill& s) {
         // The raw pointer stays owned by the skill, so it may be read only while the skill keeps
         // that record.
         return std::vector<const BaseHitData*>{dynamic_cast<CONSkillPaladin&>(s)._shData.get()};
     },
     160},
    {"TuteoATenth", "CONHeroTuteo", "CONSkillTuteo", R"("_attackRatePerSkillLv": 10)",
     [](CONSkill& s) {
         auto& tuteo = dynamic_cast<CONSkillTuteo&>(s);
         // Both records must carry the same tenth: 100 x (1.5 + 0.1) / 10 = 16.
         return std::vector<const BaseHitData*>{tuteo._catData.get(), tuteo._atkData.get()};
     },
     16},
    {"JamegaItsOwnRate", "CONHeroJamega", "CONSkillJamega",
     R"("_attackRatePerSkillLv": 10, "_attackDotRatePerSkillLv": 30, "_colWidth": 16)",
     [](CONSkill& s) {
         // The power is 100 x (1.5 + 0.3) = 180, so the dot rate of 30 counts here; the common
         // rate of 10 would give 160. The wait of 0.7 s passes the 0.6 s between this skill's shot
         // and its area.
         return std::vector<const BaseHitData*>{dynamic_cast<CONSkillJamega&>(s)._kbData.get()};
     },
     180, 0.7f},
};

TEST_P(SkillPower, IsTheAttackTimesDamageAndRate) {
    const PowerCase& c = GetParam();
    CONHero* hero = make(ePrefabs::Paladin, c.heroType, c.skillType,
                         std::string(R"("_skillDetectRange": 10, )") + c.fields);
    ASSERT_NE(hero, nullptr);
    // At level 5 a rate multiplied by the level would give 100 x (1.5 + 0.5) = 200 in the first
    // case, so 160 shows that it is added once.
    UserData::_myHeroData.Find(ePrefabs::Paladin)->_skillLv = {5, 5, 5};
    toughen(*slimeAt(3));
    foeHero(4);
    setAttack(*hero, 100, 0);
    castUntilShot(*hero);
    stepSeconds(c.waitAfterShot);
    for (const BaseHitData* record : c.records(*hero->_myCONSkill)) {
        EXPECT_FLOAT_EQ(record->_attackPower._pPower, c.physical);
        EXPECT_EQ(record->_attackPower._mPower, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SkillKinds, SkillPower, testing::ValuesIn(kPowerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- timings ----

struct WaveCase {
    const char* heroType;
    const char* skillType;
    const char* sound;
    ePrefabs effect;
    // Frames between two waves: 10 are 0.2 s, 5 are 0.1 s.
    long framesApart;
};

class ScreenWaves : public SkillKindFixture, public testing::WithParamInterface<WaveCase> {};

TEST_P(ScreenWaves, FiveWavesAfterTheCoolDownEachHittingTheUnitInside) {
    const WaveCase& c = GetParam();
    CONHero* hero =
        make(ePrefabs::Archer, c.heroType, c.skillType, R"("_skillDetectRange": 12, "_hitMaxCount": 12)");
    ASSERT_NE(hero, nullptr);
    // The hero's own shots stay out of the count.
    hero->_detectRange = 0;
    hero->_attackRange = 0;
    CONCharacter& slime = *slimeAt(3);
    toughen(slime);
    placeBase(eTeam::Team2, 10);  // Newbury's skill target
    const std::size_t from = logSize();
    castUntilShot(*hero);
    const std::vector<long> shots = frames(std::string("sound ") + c.sound, from);
    ASSERT_EQ(shots.size(), 1u);
    const long shot = shots.front();
    // The skill counts as done on the frame of the shot, while four of its waves are still to
    // come.
    EXPECT_EQ(skillDoneFrames(*hero, from), std::vector<long>{shot});
    EXPECT_GT(hero->_myCONSkill->_curSkillCoolDown, 0);
    EXPECT_EQ(active(c.effect).size(), 1u);
    // With waves 10 frames apart the fifth comes 0.8 s after the shot and a sixth would come at
    // 1.0 s, so this wait would reveal one too many.
    stepSeconds(1.2);
    std::vector<long> expected;
    for (long wave = 0; wave < 5; ++wave) expected.push_back(shot + wave * c.framesApart);
    EXPECT_EQ(areaFrames(*hero, from), expected);
    int waveHits = 0;
    // The prefix keeps only hits dealt by an area; other hits on the slime do not count as waves.
    for (const std::string& hit : hitsOn(slime, from)) waveHits += hit.starts_with("hit WideAreaAtk#");
    EXPECT_EQ(waveHits, 5) << log().tail(60);
}

// Dropping the first seven characters, "CONHero", leaves test names such as "FrostMage".
INSTANTIATE_TEST_SUITE_P(SkillKinds, ScreenWaves,
                         testing::Values(WaveCase{"CONHeroFrostMage", "CONSkillFrostMage",
                                                  "effect_hero_attackMelee3", ePrefabs::Fx_FrostMageSkill,
                                                  10},
                                         WaveCase{"CONHeroNewbury", "CONSkillNewbury",
                                                  "effect_hero_attackCrossbow", ePrefabs::Fx_ArcherSkill, 5}),
                         [](const auto& info) { return std::string(info.param.heroType).substr(7); });

TEST_F(SkillKindFixture, JamegasAreaAndCoolDownComeSixTenthsAfterTheShot) {
    CONHero* hero = make(ePrefabs::Paladin, "CONHeroJamega", "CONSkillJamega",
                         R"("_skillDetectRange": 10, "_colWidth": 16, "_hitMaxCount": 20)");
    ASSERT_NE(hero, nullptr);
    toughen(*slimeAt(3));
    const std::size_t from = logSize();
    castUntilShot(*hero);
    const long shot = frames("sound effect_hero_skillMagic", from).at(0);
    EXPECT_TRUE(skillDoneFrames(*hero, from).empty());
    // Unlike the wave skills, this one has not started its cooldown at the shot; done line and
    // area both follow 30 frames later.
    EXPECT_EQ(hero->_myCONSkill->_curSkillCoolDown, 0);
    stepSeconds(1);
    EXPECT_EQ(skillDoneFrames(*hero, from), std::vector<long>{shot + 30});
    EXPECT_EQ(areaFrames(*hero, from), std::vector<long>{shot + 30});
}

TEST_F(SkillKindFixture, PaladinsAreaLivesASecondAndTuteosCoolDownStartsAFrameLate) {
    CONHero* paladin = make(ePrefabs::Paladin, "CONHeroPaladin", "CONSkillPaladin",
                            R"("_skillDetectRange": 10, "_exploRange": 5, "_stunTime": 1.5)");
    ASSERT_NE(paladin, nullptr);
    toughen(*slimeAt(3));
    std::size_t from = logSize();
    castUntilShot(*paladin);
    // Comparing whole lists checks both that the done line falls on the frame of the sound and
    // that neither occurs more often than the other.
    EXPECT_EQ(skillDoneFrames(*paladin, from), frames("sound effect_hero_skillMagic", from));
    CONWAatk* area = nullptr;
    for (CONWAatk* a : active<CONWAatk>(ePrefabs::WideAreaAtk))
        if (a->_hitData == dynamic_cast<CONSkillPaladin&>(*paladin->_myCONSkill)._shData) area = a;
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(active(ePrefabs::Fx_Hammer).size(), 1u);
    // The two waits bracket one second: after 48 frames the area still lives, after 53 it is gone.
    stepSeconds(0.96);
    EXPECT_TRUE(area->isActive());
    stepSeconds(0.1);
    EXPECT_FALSE(area->isActive());

    CONHero* tuteo = make(ePrefabs::Archer, "CONHeroTuteo", "CONSkillTuteo", R"("_skillDetectRange": 10)");
    ASSERT_NE(tuteo, nullptr);
    foeHero(2);
    from = logSize();
    stepSeconds(2);  // the Paladin leaves its skill statuses
    // Taken again after the two seconds, so that lines written meanwhile are not mistaken for this
    // cast's.
    from = logSize();
    castUntilShot(*tuteo);
    const long shot = frames("sound effect_hero_attackMelee1", from).at(0);
    EXPECT_TRUE(skillDoneFrames(*tuteo, from).empty());
    // A single step is enough, since the done line is due exactly one frame after the shot.
    step();
    EXPECT_EQ(skillDoneFrames(*tuteo, from), std::vector<long>{shot + 1});
}

}  // namespace
