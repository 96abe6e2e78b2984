#pragma once

#include <string>

#include <gtest/gtest.h>

#include "battle/actors/CONWp.h"
#include "battle/managers/MGGameStatistics.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGWave.h"
#include "core/saved/UserItemData.h"
#include "tests/game/battle/BattleFixture.h"

// Reward row 0: win gold 12, defeat gold 4, a multiplier of 2 (won) and 3 (lost) every 5th wave,
// wood and jewels 5 on a win, 2 and 1 on a loss, experience 2W² - W + 20. Waves of SlimeGreen groups
// of 1 (Golem race) and a SlimeBlue boss, so a wave of three groups has four monsters.
constexpr const char* kRoundTables = R"({
    "Extra": {"_gdeSchema": "ExtraValue", "MonGroupStart": 3, "MonGroupBasic": 0.5, "MonGroupMax": 10,
              "BossIdNum": 2, "StorageCnt": 1000, "IFSpawnDelay": 3, "MonLvFreeSet": 1, "MonLvRate": 0.5},
    "Reward": {"_gdeSchema": "Reward", "WinGold": 12, "DefeatGold": 4, "ChampOpenVal": 20,
               "BattleValue": [5, 2, 3], "WoodOre": [5, 0, 2, 1], "ExpVal": [2, 1, 20]},
    "AW_1": {"_gdeSchema": "AutoWave", "GroupNum": 1, "StartNum": 1, "StreamNum": 1000, "Term": 0,
             "Kind": "SlimeGreen", "Race": "Golem"},
    "AW_Boss": {"_gdeSchema": "AutoWave", "GroupNum": 2, "StartNum": 1, "StreamNum": 1000, "Term": 0,
                "Kind": "SlimeBlue", "Race": "Golem"},
    "WP_0": {"_gdeSchema": "WavePattern", "PtrnList": [1]},
    "WP_1": {"_gdeSchema": "WavePattern", "PtrnList": [1]},
    "Bonus": {"_gdeSchema": "BonusWP", "CountFrom": 3, "CountTo": 5, "BounsWP": 2}
})";

class RoundFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        loadRoundTables();
        addCharacter(ePrefabs::SlimeGreen);
        addCharacter(ePrefabs::SlimeBlue);
        UserData::_myWood = 0;
        UserData::_myJewel = 0;
        UserData::_rewardExp = 0;
        UserData::_myAutoBalData = {};
        UserData::_myWaveData = {};
        UserData::_autoManaCnt = 0;
        UserData::_autoManaInfinite = 0;
        UserItemData::_itemBaseData = {};
    }
    // The player's, the battle's and the round's tables, plus rows of `more` (an EtcValues row there
    // takes the place of the player's).
    static void loadRoundTables(const std::string& more = {}) {
        std::string player = kPlayerTables;
        eraseRow(player, "\"Extra\"");
        eraseRow(player, "\"Reward\"");
        if (more.find("\"EtcValues\"") != std::string::npos) eraseRow(player, "\"EtcValues\"");
        loadTablesFromText(player);
        appendTablesFromText(kBattleTables);
        appendTablesFromText(kRoundTables);
        if (!more.empty()) appendTablesFromText(more);
    }
    MGGame& startAt(int waveIndex) {
        BattleSetup setup;
        setup.waveIndex = waveIndex;
        return startBattle(setup);
    }
    // Takes one row out of a table text: the key, its object and the comma after it.
    static void eraseRow(std::string& text, const std::string& key) {
        const std::size_t at = text.find(key);
        std::size_t end = text.find('}', at) + 1;
        if (end < text.size() && text[end] == ',') ++end;
        text.erase(at, end - at);
    }
    MGStage& stage() const { return *GameSceneClass::_gMGGame->_gStageManager; }
    MGWave& wave() const { return *GameSceneClass::_gMGGame->_gWaveManager; }
    int countLines(const std::string& part) const {
        int n = 0;
        for (const std::string& line : log().lines()) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    int pickupsOut() const {
        int n = 0;
        for (const auto& ref : pool()._poolListDic[ePrefabs::WpObj])
            n += ref.get() && ref->isActive() ? 1 : 0;
        return n;
    }
};
