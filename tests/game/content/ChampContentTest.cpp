#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combatants/champions/CONChamp.h"
#include "combatants/champions/CONChampSkill.h"
#include "combatants/champions/MGChampAi.h"
#include "core/tables/GDEChampWaveData.h"
#include "tests/game/content/ClassNeedsRows.h"

namespace {

using ChampContent = content::PoolContent;

TEST_F(ChampContent, EveryChampionClassIsPooledWithWhatItsAttackAndSkillsRead) {
    for (const std::string& problem : classNeedsProblems(content::champNeeds())) ADD_FAILURE() << problem;
}

// Each champion is made by the pool with its skill linked both ways and the skill values the fights
// rely on.
TEST_F(ChampContent, EveryChampionCarriesItsLinkedSkill) {
    for (int value = 1148; value <= 1152; ++value) {
        const auto kind = static_cast<ePrefabs>(value);
        SCOPED_TRACE(EnumName(kind));
        const auto* champion = dynamic_cast<const CONChamp*>(pooled(kind));
        ASSERT_NE(champion, nullptr);
        const CONChampSkill* skill = champion->_myChampSkill.get();
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->_myCONChamp.get(), champion);
        EXPECT_FLOAT_EQ(skill->_skillDetectRange, 14);
        EXPECT_EQ(skill->_hitMaxCount, 1);
        EXPECT_FLOAT_EQ(skill->_attackRatePerSkillLv, 0);
    }
}

// Every shipped champion row names a pooled champion and pooled escorts, one count per escort
// group, and the skill columns the champion reads.
TEST_F(ChampContent, EveryChampionRowIsPlayable) {
    const auto pooledKind = [&](const std::string& name) {
        const auto kind = EnumFromName<ePrefabs>(name);
        return kind && pooled(*kind) != nullptr;
    };
    ASSERT_FALSE(DBLoader::champDts().empty());
    for (const GDEChampWaveData& row : DBLoader::champDts()) {
        SCOPED_TRACE(row.Key());
        const auto kind = EnumFromName<ePrefabs>(row.ChampName());
        ASSERT_TRUE(kind);
        EXPECT_GE(static_cast<int>(*kind), 1148);
        EXPECT_LE(static_cast<int>(*kind), 1152);
        EXPECT_TRUE(pooledKind(row.ChampName()));
        EXPECT_FALSE(row.MonNames().empty());
        EXPECT_EQ(row.MonNums().size(), row.MonNames().size());
        for (const std::string& escort : row.MonNames()) EXPECT_TRUE(pooledKind(escort)) << escort;
        for (int count : row.MonNums()) EXPECT_GE(count, 1);
        EXPECT_GE(row.ChampSkDt1().size(), 2u);
        EXPECT_GE(row.ChampSkDt2().size(), 3u);
        EXPECT_GE(row.ChampSkDt3().size(), 2u);
        EXPECT_GE(row.ChampSkDt4().size(), 3u);
        EXPECT_GT(row.GroupTerm(), 0);
    }
}

// The battle scene's game root carries exactly one champion AI.
TEST_F(ChampContent, TheGameRootCarriesOneChampionAi) {
    platform::GameObject& root = Global::_prefabDic.at(ePrefabs::GameManager)->instantiate(engine.core());
    EXPECT_EQ(root.GetComponentsInChildren<MGChampAi>(true).size(), 1u);
    EXPECT_EQ(GameSceneClass::_gMGChampAi.get(), root.GetComponentInChildren<MGChampAi>(true));
}

}  // namespace
