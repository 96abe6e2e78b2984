#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/ProbeCharacter.h"

namespace {

// The melee heroes' shared base, as the battlefield's templates have it, carried by a probe: the
// attack area is the base's own.
class HeroMeleeReachTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        platform::registerAudioTypes();
        CoreTypes::registerAll();
        platform::registerAnimationTypes();
        probe::registerProbe();
        addTemplate(ePrefabs::Paladin, R"({"base": "Prefabs/Game/_HeroMelee", "name": "Paladin",
            "components": [{"type": "CONProbe", "fields": {"_myKind": "Paladin"}}],
            "children": {"SpriteObject": {"components": [{"type": "SkeletonAnimation",
                "fields": {"skeleton": "ProbeMelee"}}]}}})");
        addTemplate(ePrefabs::SlimeGreen, probe::probeJson("SlimeGreen", "ProbeMelee", kCharacterAreas));
    }
};

// A melee hero picks its target by x alone, on any depth lane; the generated lanes put ground units
// between heights -1.5 and 1.5. Its blow used to be one high and missed foes more than one lane
// height away: most swings of the melee heroes struck nothing.
TEST_F(HeroMeleeReachTest, TheBlowStrikesAGroundFoeOnEveryLane) {
    BattleSetup setup;
    setup.minionLevel = 0;
    startBattle(setup);
    struct Case {
        float heroY, foeY;
    };
    for (const Case c : {Case{0, 0}, Case{1.5f, -1.5f}, Case{-1.5f, 1.5f}}) {
        SCOPED_TRACE(testing::Message() << c.heroY << " " << c.foeY);
        auto* hero = dynamic_cast<CONProbe*>(spawn(ePrefabs::Paladin, eTeam::Team1, 0));
        auto* foe = dynamic_cast<CONProbe*>(spawn(ePrefabs::SlimeGreen, eTeam::Team2, 2));
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(foe, nullptr);
        step();
        for (CONProbe* unit : {hero, foe}) unit->setStatus(eCharacterStatus::None);
        step();
        for (CONProbe* unit : {hero, foe}) unit->_myVelocity = {0, 0, 0};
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

}  // namespace
