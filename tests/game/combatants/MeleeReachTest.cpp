#include <ostream>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/ProbeCharacter.h"

namespace {

// A melee base of the castle side, as the battlefield's templates have it.
struct MeleeBase {
    const char* name;
    ePrefabs kind;
    const char* base;
};

void PrintTo(const MeleeBase& base, std::ostream* os) {
    *os << base.name;
}

// The base carried by a probe: the attack area is the base's own.
class MeleeReachTest : public BattleFixture, public testing::WithParamInterface<MeleeBase> {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        platform::registerAudioTypes();
        CoreTypes::registerAll();
        platform::registerAnimationTypes();
        probe::registerProbe();
        const MeleeBase& melee = GetParam();
        addTemplate(melee.kind, fmt::format(R"({{"base": "Prefabs/Game/{0}", "name": "{1}",
            "components": [{{"type": "CONProbe", "fields": {{"_myKind": "{1}"}}}}],
            "children": {{"SpriteObject": {{"components": [{{"type": "SkeletonAnimation",
                "fields": {{"skeleton": "ProbeMelee"}}}}]}}}}}})",
                                            melee.base, melee.name));
        addTemplate(ePrefabs::SlimeGreen, probe::probeJson("SlimeGreen", "ProbeMelee", kCharacterAreas));
    }
};

// A melee hero or footman picks its target by x alone, on any depth lane; the generated lanes put
// ground units between heights -1.5 and 1.5. Their blows used to be one high and missed foes more
// than one lane height away: most melee swings struck nothing.
TEST_P(MeleeReachTest, TheBlowStrikesAGroundFoeOnEveryLane) {
    BattleSetup setup;
    setup.minionLevel = 0;
    startBattle(setup);
    struct Case {
        float heroY, foeY;
    };
    for (const Case c : {Case{0, 0}, Case{1.5f, -1.5f}, Case{-1.5f, 1.5f}}) {
        SCOPED_TRACE(testing::Message() << c.heroY << " " << c.foeY);
        auto* hero = dynamic_cast<CONProbe*>(spawn(GetParam().kind, eTeam::Team1, 0));
        auto* foe = dynamic_cast<CONProbe*>(spawn(ePrefabs::SlimeGreen, eTeam::Team2, 2));
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(foe, nullptr);
        step();
        for (CONProbe* unit : {hero, foe}) unit->setStatus(eCharacterStatus::None);
        step();
        for (CONProbe* unit : {hero, foe}) unit->setVelocity({0, 0, 0});
        hero->setPosition(0, c.heroY, hero->transform().position().z);
        foe->setPosition(2, c.foeY, foe->transform().position().z);
        const float before = foe->_myCurHP;
        hero->_myTarget = foe;
        hero->MeleeAttack(true);
        step();
        hero->MeleeAttack(false);
        EXPECT_LT(foe->_myCurHP, before);
        hero->setActive(false);
        foe->setActive(false);
        step();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bases, MeleeReachTest,
    testing::Values(MeleeBase{"Paladin", ePrefabs::Paladin, "_HeroMelee"},
                    MeleeBase{"MinionHumanSword", ePrefabs::MinionHumanSword, "_MinionMelee"}),
    [](const testing::TestParamInfo<MeleeBase>& info) { return std::string(info.param.name); });

}  // namespace
