#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/game/battle/managers/CastleFixture.h"
#include "tests/game/combatants/monsters/MonsterFixture.h"

namespace {

// The real templates and skeletons in a battle: each attack form, walking in from the right, reaches
// the castle and hurts it through its own events, boxes, shoot point and shot.
class MonsterBattleTest : public CastleFixture {
protected:
    void SetUp() override {
        CastleFixture::SetUp();
        registerSoundTypes();
        appendTablesFromText(monster_rows::text(
            {ePrefabs::GoblinAxe, ePrefabs::SkeletonBowman, ePrefabs::SkeletonHunter, ePrefabs::CatapuIt}));
    }
    int logged(const std::string& part) const {
        int count = 0;
        for (const std::string& line : log().lines()) count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
};

struct FormCase {
    ePrefabs kind;
    // The shot the castle is hit by; None for a swing.
    ePrefabs shot;
};

TEST_F(MonsterBattleTest, EachAttackFormReachesTheCastleFromItsTemplate) {
    const FormCase cases[] = {
        {ePrefabs::SlimeWarrior, ePrefabs::None},
        {ePrefabs::GoblinAxe, ePrefabs::Goblin_RangeAxe},
        {ePrefabs::SkeletonBowman, ePrefabs::Skeleton_Bow_Arrow},
        {ePrefabs::SkeletonHunter, ePrefabs::WideAreaAtk},
        {ePrefabs::CatapuIt, ePrefabs::CatapuIt_Bomb},
    };
    build({.gateLevel = 1});
    CONBoss& base = *castle();
    for (const FormCase& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        base.restoreMyHp();
        const float full = base._myCurHP;
        log().clear();
        CONCharacter* monster = spawnCharacter(c.kind, eTeam::Team2, base.transform().position().x + 12);
        ASSERT_NE(monster, nullptr);
        ASSERT_TRUE(runUntil([&] { return base._myCurHP < full; }, 30));
        EXPECT_EQ(monster->_myTarget.get(), &base);
        if (c.shot == ePrefabs::None) {
            // Both ends of the swing sound; the hit lies between them.
            EXPECT_EQ(logged("effect_minion_attackMelee 0.4000"), 1) << log().tail(10);
            step(10);
            EXPECT_EQ(logged("effect_minion_attackMelee 0.4000"), 2) << log().tail(10);
        } else {
            EXPECT_GE(logged(fmt::format("shot {}#", EnumName(c.shot))), 1) << log().tail(10);
        }
        monster->setActive(false);
        stepSeconds(3);
    }
}

}  // namespace
