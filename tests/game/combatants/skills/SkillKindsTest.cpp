#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/hits/CatchData.h"
#include "battle/shots/CONChacaraArrowSkill.h"
#include "combatants/skills/CONSkillChacara.h"
#include "combatants/skills/CONSkillDrock.h"
#include "combatants/skills/CONSkillJamega.h"
#include "combatants/skills/CONSkillPaladin.h"
#include "combatants/skills/CONSkillTuteo.h"
#include "core/util/CameraShake.h"
#include "platform/render/Camera.h"
#include "tests/game/combatants/heroes/HeroKindFixture.h"

namespace {

using platform::Vector3;

class SkillKindFixture : public HeroKindFixture {
protected:
    // An opposing hero (the plain test kind of the Paladin slot) numbered and joined to Team2 at x,
    // listed among Team2's heroes, with the monsters' base far behind it.
    CONHero* foeHero(float x) {
        if (!foeBase_) foeBase_ = &placeBase(eTeam::Team2, 20);
        addHero(ePrefabs::Paladin);
        auto* foe = dynamic_cast<CONHero*>(teams().createTeamCharacter(ePrefabs::Paladin, eTeam::Team2));
        if (!foe) return nullptr;
        place(*foe, x);
        heroes()._conHeroList[eTeam::Team2].push_back(*foe);
        return foe;
    }
    // The hit lines from `from` on whose victim is the entity.
    std::vector<std::string> hitsOn(const CONEntity& victim, std::size_t from = 0) const {
        std::vector<std::string> found;
        for (const std::string& hit : texts("hit ", from))
            if (hit.find(">" + victim.logName() + " ") != std::string::npos) found.push_back(hit);
        return found;
    }
    std::vector<long> skillDoneFrames(const CONHero& hero, std::size_t from = 0) const {
        return frames("skill " + hero.logName() + " done", from);
    }
    std::vector<long> areaFrames(const CONHero& hero, std::size_t from = 0) const {
        std::vector<long> found;
        const auto& lines = log().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (lines[i].find(" shot WideAreaAtk") != std::string::npos &&
                lines[i].find(" by " + hero.logName() + " ") != std::string::npos)
                found.push_back(std::stol(lines[i]));
        }
        return found;
    }

private:
    CONCharacter* foeBase_ = nullptr;
};

// ---- power ----

struct PowerCase {
    const char* name;
    const char* heroType;
    const char* skillType;
    const char* fields;
    // The records that carry the power after the cast, and the power.
    std::function<std::vector<const BaseHitData*>(CONSkill&)> records;
    float physical;
    float waitAfterShot = 0;
};

void PrintTo(const PowerCase& c, std::ostream* os) {
    *os << c.name;
}

class SkillPower : public SkillKindFixture, public testing::WithParamInterface<PowerCase> {};

const PowerCase kPowerCases[] = {
    // D 150 from the Skill row, R 10 added once: 100 x (1.5 + 0.1).
    {"RateAddedOnceWhateverTheLevel", "CONHeroPaladin", "CONSkillPaladin", R"("_attackRatePerSkillLv": 10)",
     [](CONSkill& s) {
         return std::vector<const BaseHitData*>{dynamic_cast<CONSkillPaladin&>(s)._shData.get()};
     },
     160},
    {"TuteoATenth", "CONHeroTuteo", "CONSkillTuteo", R"("_attackRatePerSkillLv": 10)",
     [](CONSkill& s) {
         auto& tuteo = dynamic_cast<CONSkillTuteo&>(s);
         return std::vector<const BaseHitData*>{tuteo._catData.get(), tuteo._atkData.get()};
     },
     16},
    {"JamegaItsOwnRate", "CONHeroJamega", "CONSkillJamega",
     R"("_attackRatePerSkillLv": 10, "_attackDotRatePerSkillLv": 30, "_colWidth": 16)",
     [](CONSkill& s) {
         return std::vector<const BaseHitData*>{dynamic_cast<CONSkillJamega&>(s)._kbData.get()};
     },
     180, 0.7f},
};

TEST_P(SkillPower, IsTheAttackTimesDamageAndRate) {
    const PowerCase& c = GetParam();
    CONHero* hero = make(ePrefabs::Paladin, c.heroType, c.skillType,
                         std::string(R"("_skillDetectRange": 10, )") + c.fields);
    ASSERT_NE(hero, nullptr);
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
    EXPECT_EQ(skillDoneFrames(*hero, from), std::vector<long>{shot});
    EXPECT_GT(hero->_myCONSkill->_curSkillCoolDown, 0);
    EXPECT_EQ(active(c.effect).size(), 1u);
    stepSeconds(1.2);
    std::vector<long> expected;
    for (long wave = 0; wave < 5; ++wave) expected.push_back(shot + wave * c.framesApart);
    EXPECT_EQ(areaFrames(*hero, from), expected);
    int waveHits = 0;
    for (const std::string& hit : hitsOn(slime, from)) waveHits += hit.starts_with("hit WideAreaAtk#");
    EXPECT_EQ(waveHits, 5) << log().tail(60);
}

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
    EXPECT_EQ(skillDoneFrames(*paladin, from), frames("sound effect_hero_skillMagic", from));
    CONWAatk* area = nullptr;
    for (CONWAatk* a : active<CONWAatk>(ePrefabs::WideAreaAtk))
        if (a->_hitData == dynamic_cast<CONSkillPaladin&>(*paladin->_myCONSkill)._shData) area = a;
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(active(ePrefabs::Fx_Hammer).size(), 1u);
    stepSeconds(0.96);
    EXPECT_TRUE(area->isActive());
    stepSeconds(0.1);
    EXPECT_FALSE(area->isActive());

    CONHero* tuteo = make(ePrefabs::Archer, "CONHeroTuteo", "CONSkillTuteo", R"("_skillDetectRange": 10)");
    ASSERT_NE(tuteo, nullptr);
    foeHero(2);
    from = logSize();
    stepSeconds(2);  // the Paladin leaves its skill statuses
    from = logSize();
    castUntilShot(*tuteo);
    const long shot = frames("sound effect_hero_attackMelee1", from).at(0);
    EXPECT_TRUE(skillDoneFrames(*tuteo, from).empty());
    step();
    EXPECT_EQ(skillDoneFrames(*tuteo, from), std::vector<long>{shot + 1});
}

// ---- Drock ----

struct ScaleCase {
    float scale;
    float sign;
};

class DrockExplosion : public SkillKindFixture, public testing::WithParamInterface<ScaleCase> {};

TEST_P(DrockExplosion, LiesAheadOnlyWhenTheScaleIsExactlyOne) {
    CONHero* hero = make(ePrefabs::Paladin, "CONHeroDrock", "CONSkillDrock", R"("_skillDetectRange": 3)");
    ASSERT_NE(hero, nullptr);
    hero->transform().setLocalScale({GetParam().scale, 1, 1});
    const Vector3 centre = hero->getCenter();
    const Vector3 at = dynamic_cast<CONSkillDrock&>(*hero->_myCONSkill).getExplosionPos();
    EXPECT_EQ(at, Vector3(centre.x + GetParam().sign * 3, centre.y, centre.z));
}

INSTANTIATE_TEST_SUITE_P(SkillKinds, DrockExplosion,
                         testing::Values(ScaleCase{1, 1}, ScaleCase{-1, -1}, ScaleCase{1.2f, -1}),
                         [](const auto& info) { return "Scale" + std::to_string(info.index); });

TEST_F(SkillKindFixture, DrockShowsItsSlashOncePerFiringAndNotAfterACutCast) {
    CONHero* hero = make(ePrefabs::Paladin, "CONHeroDrock", "CONSkillDrock", R"("_skillDetectRange": 3)");
    ASSERT_NE(hero, nullptr);
    toughen(*slimeAt(2));
    auto& skill = dynamic_cast<CONSkillDrock&>(*hero->_myCONSkill);
    castUntilShot(*hero);
    EXPECT_EQ(active(ePrefabs::Fx_CrossSlash).size(), 1u);
    EXPECT_EQ(active(ePrefabs::Fx_CrossSlashHit).size(), 1u);
    CONWAatk* area = nullptr;
    for (CONWAatk* a : active<CONWAatk>(ePrefabs::WideAreaAtk))
        if (a->_hitData == skill._bhData) area = a;
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->_attackCol->_colSize, platform::Vector2(6, 6));
    EXPECT_EQ(area->transform().position().x, skill.getExplosionPos().x);
    // The firing clears the flag for the next cast.
    EXPECT_FALSE(skill._bEffFirstDone);
    stepSeconds(3);
    for (CONEntity* fx : active(ePrefabs::Fx_CrossSlash)) fx->setActive(false);

    // The next cast is cut by a catch after its direction event: the flag stays set, and a second
    // direction event shows nothing more.
    skill._curSkillCoolDown = 0;
    heroes().pushedHero(hero->_myKind, eTeam::Team1);
    runUntil([&] { return skill._bEffFirstDone; }, 2);
    for (CONEntity* fx : active(ePrefabs::Fx_CrossSlash)) fx->setActive(false);
    send(*hero, "Skill_Direction1");
    EXPECT_TRUE(active(ePrefabs::Fx_CrossSlash).empty());
    auto caught = std::make_shared<CatchData>();
    caught->_catchTime = 0.5f;
    hero->beHit(nullptr, caught);
    step();
    EXPECT_EQ(hero->getStatus(), eCharacterStatus::Catch);
    stepSeconds(2);
    EXPECT_EQ(skill._curSkillCoolDown, 0);
    EXPECT_TRUE(skill._bEffFirstDone);
    castUntilShot(*hero);
    EXPECT_TRUE(active(ePrefabs::Fx_CrossSlash).empty());
    EXPECT_FALSE(skill._bEffFirstDone);
}

// ---- camera shakes ----

class CameraShakes : public SkillKindFixture {
protected:
    void SetUp() override {
        SkillKindFixture::SetUp();
        platform::GameObject& camera = engine.object("Battle Camera");
        camera.transform().setPosition(rest);
        GameSceneClass::_gMainCamTs = &camera.transform();
        cam = &camera.transform();
    }
    const Vector3 rest{7, 2, -10};
    platform::Transform* cam = nullptr;
};

TEST_F(CameraShakes, IonmaskShakesAroundTheAxisAndPutsTheCameraBack) {
    CONHero* hero = make(ePrefabs::Paladin, "CONHeroIonmask", "CONSkillIonmask",
                         R"("_skillDetectRange": 10, "_exploRange": 5, "_slowTime": 3, "_slowRate": -40)");
    ASSERT_NE(hero, nullptr);
    placeBase(eTeam::Team2, 5);
    const long shot = castUntilShot(*hero);
    runUntil([&] { return cam->position() != rest; }, 1);
    // A tenth of a second after the strike.
    EXPECT_NEAR(frame() - shot, 5, 1);
    for (int frame = 0; frame < 20; ++frame) {
        const Vector3 at = cam->position();
        // The offset alone: the camera's own x is not added.
        EXPECT_LE(std::fabs(at.x), 1.0f) << frame;
        EXPECT_LE(std::fabs(at.y - rest.y), 1.0f) << frame;
        EXPECT_EQ(at.z, -10) << frame;
        step();
    }
    step(8);
    EXPECT_EQ(cam->position(), rest);
}

// Overlapping shakes, or one stopped with its owner, left the camera where a shake had put it.
TEST_F(CameraShakes, OverlappingAndStoppedShakesLeaveTheCameraAtRest) {
    auto& first = engine.object("First").AddComponent<platform::Camera>();
    auto& second = engine.object("Second").AddComponent<platform::Camera>();
    first.StartCoroutine(CameraShake::shake(0, 0.5f, cam));
    step(10);
    second.StartCoroutine(CameraShake::shake(0, 0.5f, cam));
    step(20);
    EXPECT_NE(cam->position(), rest);
    step(15);
    EXPECT_EQ(cam->position(), rest);

    first.StartCoroutine(CameraShake::shake(0, 5, cam));
    step(5);
    EXPECT_NE(cam->position(), rest);
    first.gameObject().SetActive(false);
    step();
    EXPECT_EQ(cam->position(), rest);
}

// ---- Chacara ----

TEST_F(SkillKindFixture, ChacaraWithOnlyTheBaseInRangeHitsNothingAndCoolsDown) {
    CONHero* hero = make(ePrefabs::Archer, "CONHeroChacara", "CONSkillChacara",
                         R"("_skillDetectRange": 10, "_catchTime": 2, "_hitMaxCount": 3)");
    ASSERT_NE(hero, nullptr);
    CONCharacter& base = placeBase(eTeam::Team2, 5);
    const float hp = base._myCurHP;
    const std::size_t from = logSize();
    castUntilShot(*hero);
    EXPECT_TRUE(hitsOn(base, from).empty());
    EXPECT_EQ(base._myCurHP, hp);
    EXPECT_TRUE(active(ePrefabs::ChacaraArrowSkill).empty());
    EXPECT_EQ(skillDoneFrames(*hero, from).size(), 1u);
}

TEST_F(SkillKindFixture, ChacaraCatchesEveryOpposingHeroInRangeInListOrder) {
    CONHero* hero = make(ePrefabs::Archer, "CONHeroChacara", "CONSkillChacara",
                         R"("_skillDetectRange": 10, "_catchTime": 2, "_hitMaxCount": 3)");
    ASSERT_NE(hero, nullptr);
    std::vector<CONHero*> foes;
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
        heroes()._conHeroList[eTeam::Team2].clear();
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
        foe->setStatus(eCharacterStatus::Skill);
        hero->findSkillTarget();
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
    stepSeconds(0.3);
    const std::vector<std::string> hits = hitsOn(*foe, from);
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
        tuteo->_myCONSkill->_curSkillCoolDown = 0;
        const std::size_t from = logSize();
        heroes().pushedHero(tuteo->_myKind, eTeam::Team1);
        ASSERT_EQ(tuteo->_mySkillTarget.get(), foe);
        foe->setActive(false);
        CONHero* other = reuse ? foeHero(2) : nullptr;
        if (reuse) {
            EXPECT_EQ(other, foe);
        }
        stepSeconds(1.2);
        EXPECT_TRUE(texts("hit " + tuteo->logName() + ">", from).empty());
        if (other) other->setActive(false);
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
    const float hp = dynamic_cast<CONCharacter&>(*parked)._myCurHP;
    const std::size_t from = logSize();
    heroes().pushedHero(tuteo->_myKind, eTeam::Team1);
    ASSERT_EQ(tuteo->_mySkillTarget.get(), parked);
    stepSeconds(1.5);
    EXPECT_TRUE(texts("hit " + tuteo->logName() + ">", from).empty());
    EXPECT_EQ(dynamic_cast<CONCharacter&>(*parked)._myCurHP, hp);
    EXPECT_TRUE(texts("death ", from).empty());
}

}  // namespace
