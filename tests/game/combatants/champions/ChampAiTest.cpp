#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/combatants/champions/ChampFixture.h"

namespace {

using Status = eCharacterStatus;

class ChampAiTest : public ChampFixture {
protected:
    // Frame number to the actions started in it.
    std::map<long, std::vector<std::string>> actionsByFrame() const {
        std::map<long, std::vector<std::string>> found;
        for (const std::string& line : log().lines()) {
            const std::size_t at = line.find(" ai ");
            if (at != std::string::npos) found[std::stol(line)].push_back(line.substr(at + 4));
        }
        return found;
    }
};

// The champion start runs before the champion spawns: the Skill actions drawn then end at once,
// each starting the next within the same frame, until a Wait.
TEST_F(ChampAiTest, BeforeTheSpawnSkillActionsChainUntilAWait) {
    startFight();
    const auto actions = actionsByFrame();
    ASSERT_EQ(actions.size(), 1u);
    const std::vector<std::string>& first = actions.begin()->second;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back(), "Wait");
    for (std::size_t i = 0; i + 1 < first.size(); ++i) EXPECT_EQ(first[i], "Skill");
    EXPECT_EQ(champion(), nullptr);
}

// At full WP a Wait ends in its first frame; with no champion either, every action ends at once:
// one queue of actions starts per frame, the next waits a frame, and nothing recurses.
TEST_F(ChampAiTest, WithNoChampionAtFullWpOneQueueOfActionsStartsPerFrame) {
    BattleSetup setup;
    setup.champion = row("NoKind");
    startBattle(setup);
    castle = &placeCastle(1);
    GamePlayData::_wpDic[eTeam::Team2] = 10;
    stage().startChampWave();
    step(3);
    const auto actions = actionsByFrame();
    ASSERT_EQ(actions.size(), 4u);
    for (const auto& [frame, started] : actions) EXPECT_EQ(started.size(), 10u) << "frame " << frame;
}

// With the enemy WP at 8.5 of 10 a Wait lasts until the whole WP has changed twice (9, then 10),
// and it ends by clearing the cast counts.
TEST_F(ChampAiTest, AWaitLastsAsManyWholeWpChangesAsTheGapRoundedUp) {
    startBattle();
    Global::_bDuringChampMode = true;
    GamePlayData::_wpDic[eTeam::Team2] = 8.5f;
    ai()._champSkillCnt[ePrefabs::SlimeBlood] = 2;
    const long start = frame();
    ai().StartCoroutine("Wait");
    ASSERT_TRUE(runUntil([&] { return !actionsByFrame().empty(); }, 5));
    EXPECT_NEAR((frame() - start) * 0.02, 3.0, 0.05);
    EXPECT_TRUE(ai()._champSkillCnt.empty());
}

// Over a fight the AI casts only while the champion is in DelayAfter or Move, never in the middle
// of an attack, and each cast pays the cost.
TEST_F(ChampAiTest, CastsAreOrderedOnlyInDelayAfterOrMove) {
    startFight();
    step();
    CONChamp& champ = *champion();
    champ.setPosition(2.9f, -1, champ.transform().position().z);
    stepSeconds(40);
    std::vector<std::string> casts;
    const std::string prefix = "status " + champ.logName() + " ";
    for (const std::string& line : linesWith(prefix + "")) {
        if (line.ends_with(">SkillReady")) casts.push_back(line.substr(prefix.size()));
    }
    ASSERT_FALSE(casts.empty());
    for (const std::string& c : casts)
        EXPECT_TRUE(c == "DelayAfter>SkillReady" || c == "Move>SkillReady") << c;
    EXPECT_EQ(static_cast<int>(casts.size()), count("champ " + champ.logName() + " cast"));
    EXPECT_EQ(count("champ " + champ.logName() + " cast"), count("champ " + champ.logName() + " end"));
}

}  // namespace
