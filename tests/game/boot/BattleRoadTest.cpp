#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/hits/BaseHitData.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "battle_ui/UIHeroBtnBattle.h"
#include "battle_ui/UIRootGame.h"
#include "battle_ui/UIRootTopBar.h"
#include "boot/UIRootLoading.h"
#include "combatants/CONBoss.h"
#include "core/registry/Global.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserData.h"
#include "core/saved/WaveData.h"
#include "lobby/UIRootLobby.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiDriver.h"
#include "tests/game/LogCapture.h"
#include "tests/game/UiPressed.h"
#include "tests/game/boot/BootFixture.h"

namespace {

const std::string kLobby = "UIRoot/UIRootLobby/";

// A player's save: a fresh folder, or one that has played to wave 12 (past the automatic battle's
// milestone) and has the automatic battle as given.
struct Save {
    const char* name;
    bool seeded;
    bool autoBattle = false;
};

void PrintTo(const Save& save, std::ostream* os) {
    *os << save.name;
}

// The booted game, from the lobby into battles and back, as a finger plays it.
class BattleRoad : public BootFixture, public testing::WithParamInterface<Save> {
protected:
    void SetUp() override {
        if (GetParam().seeded) {
            ASSERT_NO_FATAL_FAILURE(seed(GetParam().autoBattle));
        }
        BootFixture::SetUp();
        ASSERT_TRUE(stepToLobby());
        engine.stepSeconds(1.0);
    }

    void seed(bool autoBattle) const {
        platform::store::PlayerPrefs::Open(dir.path);
        PlayerPrefEx::setString("_playerPrefEx", PlayerPrefEx::getPrefVersion());
        WaveData wave;
        wave.idx = 12;
        wave._myBestWaveIdx = 12;
        PlayerPrefEx::setClass("_myWaveData", wave);
        PlayerPrefEx::setInt("_autoBattleOnOff", autoBattle ? 1 : 0);
        ASSERT_TRUE(platform::store::PlayerPrefs::Save());
        platform::store::PlayerPrefs::Close();
    }

    static MGStage& stage() { return *GameSceneClass::_gMGGame->_gStageManager; }
    static UIRootGame* screen() { return GameSceneClass::_gGameUiRoot.get(); }

    // Presses Battle: the battle screen shows with a wave running.
    void pressBattle() {
        ASSERT_TRUE(pressed(driver.press(kLobby + "Battle")));
        ASSERT_TRUE(showing<UIRootGame>());
        ASSERT_TRUE(Global::_bDuringStage);
    }
    // The monsters standing on the field.
    static std::vector<CONCharacter*> monsters() {
        std::vector<CONCharacter*> found;
        for (const auto& ref : GameSceneClass::_gMGGame->_gTeamManager->_charListTeamArray[1]) {
            auto* monster = dynamic_cast<CONCharacter*>(ref.get());
            if (monster && monster->isActive() && monster->_myCurHP > 0) found.push_back(monster);
        }
        return found;
    }
    static std::shared_ptr<BaseHitData> blow() {
        auto hit = std::make_shared<BaseHitData>();
        hit->_attackPower = {1e9f, 0};
        return hit;
    }
    // The first monster to come strikes the castle down.
    void fellTheCastle() {
        ASSERT_TRUE(stepUntil([] { return !monsters().empty(); }, 3000));
        CONBoss* castle = dynamic_cast<CONBoss*>(stage().getBaseEntity(eTeam::Team1));
        ASSERT_NE(castle, nullptr);
        castle->beHit(monsters().front(), blow());
    }
    // Every monster of the wave falls as it comes, until the wave is won.
    void winTheWave() {
        ASSERT_TRUE(stepUntil(
            [] {
                for (CONCharacter* monster : monsters()) monster->beHit(nullptr, blow());
                return stage()._bWinTeamDone;
            },
            6000));
    }
    bool resultShown() const { return driver.isShown("UIRoot/UIRootGame/ResultPanel"); }
    // From the result panel through the loading screen to the lobby; no warning on the way.
    void backToTheLobby() {
        LogCapture warnings;
        ASSERT_TRUE(stepUntil([] { return showing<UIRootLoading>(); }, 600));
        ASSERT_TRUE(stepUntil([] { return showing<UIRootLobby>(); }, 600));
        engine.stepSeconds(1.0);
        EXPECT_EQ(warnings.lines(), std::vector<std::string>{});
    }

    platform::UiDriver driver{engine.core()};
};

TEST_P(BattleRoad, ALostWaveGoesThroughTheResultToTheLobbyAndBattleStartsAgain) {
    LogCapture screens(spdlog::level::info, "%v");
    ASSERT_NO_FATAL_FAILURE(pressBattle());
    EXPECT_EQ(screens.count("screen: UIRootGame"), 1);
    ASSERT_FALSE(screen()->heroButtons.empty()) << "every player has the Paladin";
    UIHeroBtnBattle* button = screen()->_myHeroButtons.at(0)._myButtonBattle.get();
    ASSERT_NE(button, nullptr);
    engine.step(2);
    EXPECT_NE(button->_myStat, eHeroBtnState::None);

    const int wave = UserData::_myWaveData.idx;
    ASSERT_NO_FATAL_FAILURE(fellTheCastle());
    ASSERT_TRUE(stepUntil([this] { return resultShown(); }, 300));
    EXPECT_FALSE(GameSceneClass::_gTopBarUiRoot->gameObject().activeSelf());
    ASSERT_NO_FATAL_FAILURE(backToTheLobby());
    EXPECT_EQ(UserData::_myWaveData.idx, wave);

    ASSERT_NO_FATAL_FAILURE(pressBattle());
    EXPECT_EQ(screens.count("screen: UIRootGame"), 2);
    EXPECT_EQ(UserData::_myAutoBalData.playCount, 2);
}

// A won wave with the automatic battle off: the result panel, then the lobby on the next wave.
TEST_P(BattleRoad, AWonWaveWithoutTheAutomaticBattleReturnsToTheLobbyOnTheNextWave) {
    ASSERT_NO_FATAL_FAILURE(pressBattle());
    const int wave = UserData::_myWaveData.idx;
    ASSERT_NO_FATAL_FAILURE(winTheWave());
    EXPECT_EQ(UserData::_myWaveData.idx, wave + 1);
    ASSERT_TRUE(stepUntil([this] { return resultShown(); }, 600));
    ASSERT_NO_FATAL_FAILURE(backToTheLobby());
    EXPECT_EQ(driver.text(kLobby + "Castle/NowWave"), "WAVE " + std::to_string(wave + 1));
}

INSTANTIATE_TEST_SUITE_P(Saves, BattleRoad, testing::Values(Save{"Fresh", false}, Save{"Seeded", true}),
                         [](const testing::TestParamInfo<Save>& info) {
                             return std::string(info.param.name);
                         });

// Past its milestone and switched on, the automatic battle plays the next wave in the same screen.
class AutomaticBattleRoad : public BattleRoad {};

TEST_P(AutomaticBattleRoad, AWonWaveStartsTheNextInTheSameScreen) {
    ASSERT_NO_FATAL_FAILURE(pressBattle());
    ASSERT_EQ(UserData::_autoBattleOnOff, 1);
    const platform::Ref<UIRootGame> first = GameSceneClass::_gGameUiRoot;
    const int wave = UserData::_myWaveData.idx;
    ASSERT_NO_FATAL_FAILURE(winTheWave());
    ASSERT_TRUE(stepUntil([] { return Global::_bDuringStage; }, 600));
    EXPECT_EQ(UserData::_myWaveData.idx, wave + 1);
    EXPECT_TRUE(first && GameSceneClass::_gGameUiRoot.get() == first.get());
    EXPECT_FALSE(resultShown());
    EXPECT_TRUE(showing<UIRootGame>());
    EXPECT_EQ(UserData::_myAutoBalData.playCount, 1) << "only a starter's battle counts";
}

INSTANTIATE_TEST_SUITE_P(Saves, AutomaticBattleRoad, testing::Values(Save{"SeededAutomatic", true, true}),
                         [](const testing::TestParamInfo<Save>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
