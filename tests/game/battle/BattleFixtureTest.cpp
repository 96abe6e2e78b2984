#include "tests/game/battle/BattleFixture.h"

#include <algorithm>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "boot/GameTypes.h"
#include "core/saved/UserData.h"
#include "core/sound/MGSound.h"
#include "online/MGNetwork.h"
#include "platform/runtime/PlatformRuntime.h"

namespace {

class BattleFixtureTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        addTemplates();
    }

    void addTemplates() {
        addCharacter(ePrefabs::SlimeGreen);
        addCharacter(ePrefabs::Paladin);
    }

    // As a new run of the program would have it: a new engine and the id counter at 0.
    void freshEngine() {
        engine.engine_.reset();
        engine.engine_ = engine.makeEngine();
        DBLoader::setPrefabDic(platform::Resources::LoadAll<platform::Template>("Prefabs/Game"));
        addTemplates();
        Global::_entityIdNumber = 0;
    }

    // Ten monsters and a hero on random lanes, a second of frames, three monsters freed.
    std::uint64_t play(std::uint64_t seed) {
        freshEngine();
        BattleSetup setup;
        setup.seed = seed;
        // No bowmen on the wall: the battle is the ten slimes and the hero.
        setup.minionLevel = 0;
        startBattle(setup);
        std::vector<CONEntity*> monsters;
        for (int i = 0; i < 10; ++i)
            monsters.push_back(teams().createTeamCharacter(ePrefabs::SlimeGreen, eTeam::Team2));
        teams().createTeamCharacter(ePrefabs::Paladin, eTeam::Team1);
        stepSeconds(1);
        for (int i = 0; i < 3; ++i) monsters[static_cast<std::size_t>(i)]->setActive(false);
        step();
        return logHash();
    }
};

TEST_F(BattleFixtureTest, OneSeedGivesOneBattleAndAnotherSeedAnother) {
    // The first battle of a process also stores the town lines the stat sheets read for the first
    // time; from then on every battle sees the same saved state.
    play(5);
    const std::uint64_t first = play(11);
    const std::vector<std::string> lines = log().lines();
    auto count = [&lines](const char* channel) {
        return std::count_if(lines.begin(), lines.end(), [channel](const std::string& l) {
            return l.find(channel) != std::string::npos;
        });
    };
    EXPECT_EQ(count(" spawn "), 11) << log().tail(30);
    EXPECT_EQ(count(" free "), 3) << log().tail(30);
    EXPECT_NE(lines.back().find(" free SlimeGreen#2"), std::string::npos) << lines.back();
    EXPECT_EQ(play(11), first);
    EXPECT_EQ(log().lines(), lines);
    EXPECT_NE(play(12), first);
}

TEST_F(BattleFixtureTest, SavesAreLoggedByKeyNeverByValue) {
    startBattle();
    UserData::_myGold = 987654;
    UserData::_myRealGold = 987654;
    UserData::SaveAllData();
    bool goldKey = false;
    for (const std::string& line : log().lines()) {
        EXPECT_EQ(line.find("987654"), std::string::npos) << line;
        if (line.find(" save _myGold") != std::string::npos) goldKey = true;
    }
    EXPECT_TRUE(goldKey);
}

TEST_F(BattleFixtureTest, SoundsAndServerRequestsAreLogged) {
    platform::PlatformRuntime::install(engine.core());
    GameTypes::registerAll();
    startBattle();
    MGSound::instance().playEff("effect_wood1", 0.7f, false);
    MGNetwork().Protocol_check_auth_Req();
    engine.core().sendPause(true);
    engine.core().sendPause(false);
    std::vector<std::string> texts;
    for (const std::string& line : log().lines()) {
        // Entering the lobby also builds the castle side, which logs its own channels.
        const std::string text = line.substr(line.find(' ') + 1);
        if (text.starts_with("sound ") || text.starts_with("request ")) texts.push_back(text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"sound effect_wood1 0.7000", "request check_auth dropped",
                                               "request check_retention dropped"}));
}

TEST_F(BattleFixtureTest, RunUntilStopsWhenThePredicateHoldsAndFailsWithTheLogOtherwise) {
    startBattle();
    const auto start = engine.core().time().frameCount();
    EXPECT_TRUE(runUntil([&] { return engine.core().time().frameCount() >= start + 5; }, 1));
    EXPECT_EQ(engine.core().time().frameCount(), start + 5);
    teams().createTeamCharacter(ePrefabs::SlimeGreen, eTeam::Team2);
    EXPECT_NONFATAL_FAILURE(runUntil([] { return false; }, 0.1), "spawn SlimeGreen#");
}

}  // namespace
