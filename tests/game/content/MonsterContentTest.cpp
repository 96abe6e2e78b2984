#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/content/ClassNeedsRows.h"

namespace {

using content::ClassNeeds;

using MonsterContent = content::PoolContent;

TEST_F(MonsterContent, EveryMonsterClassIsPooledWithWhatItsAttackReads) {
    for (const std::string& problem : classNeedsProblems(content::monsterNeeds())) ADD_FAILURE() << problem;
}

// The waves may name any monster kind: each is listed in the pool, one made ahead from its
// template.
TEST_F(MonsterContent, EveryMonsterKindIsPooledOnceAheadFromItsTemplate) {
    for (int value = 1100; value <= 1147; ++value) {
        const auto kind = static_cast<ePrefabs>(value);
        SCOPED_TRACE(EnumName(kind));
        ASSERT_TRUE(GameSceneClass::_gMGPool->_poolListDic.contains(kind));
        EXPECT_EQ(GameSceneClass::_gMGPool->_poolListDic.at(kind).size(), 1u);
        const CONEntity* made = pooled(kind);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->_myKind, kind);
    }
}

// A broken row set is reported, not skipped: a missing child, a missing event, events read in
// another order than the skeleton has them, a data row of the other attack type and a class no kind
// carries.
TEST_F(MonsterContent, TheNeedsCheckReportsEachKindOfGap) {
    const std::vector<ClassNeeds> wrong = {
        {"CONSlimeGreen",
         {"ShootPosAtk"},
         {"Attack_End", "Attack_Shoot", "Skill/Skill_Shoot", "Attack_Start", "AniEnd_Attack"},
         "Range"},
        {"CONNoSuchMonster", {}, {}, ""},
    };
    const std::vector<std::string> problems = classNeedsProblems(wrong);
    const std::vector<std::string> expected = {
        "SlimeGreen (CONSlimeGreen): no child \"ShootPosAtk\"",
        "SlimeGreen (CONSlimeGreen): no event \"Attack_Shoot\" in \"Attack\"",
        "SlimeGreen (CONSlimeGreen): no event \"Skill_Shoot\" in \"Skill\"",
        "SlimeGreen (CONSlimeGreen): \"Attack_Start\" before \"Attack_End\" in \"Attack\"",
        "SlimeGreen (CONSlimeGreen): AttackType Melee, the class is Range",
        "no pooled kind carries CONNoSuchMonster",
    };
    EXPECT_EQ(problems, expected);
}

}  // namespace
