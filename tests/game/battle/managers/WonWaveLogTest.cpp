/*
 * Plays one seeded wave to a win and compares the round's log lines with a committed text file.
 * SetUp loads the tables and the probe templates, the test runs the battle, roundLines filters the
 * log and lineDiff words a mismatch. With KORVANE_UPDATE_GOLDEN set to 1 the run rewrites the file
 * instead and reports itself skipped.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/enums/EnumText.h"
#include "tests/game/battle/ProbeCharacter.h"
#include "tests/game/battle/managers/RoundFixture.h"

namespace {

// One monster in three drops a gem; SlimeWarrior defends the castle side and sees slimes coming
// from 4 to 5 away.
constexpr const char* kWonWaveRows = R"({
    "EtcValues": {"_gdeSchema": "EtcValues", "BoxStorageCnt": 20, "BoxUpCnt": 10, "MonGemRate": 33},
    "Gem_1": {"_gdeSchema": "GemBox", "WaveStart": 1, "WaveEnd": 1000, "GemNo": [101, 102, 103]},
    "CB_Warrior": {"_gdeSchema": "CharacterBasic", "Index": 1103, "IndexName": "SlimeWarrior",
        "Type": "Monster", "UnitType": "Ground", "AttackType": "Melee", "HP": 100, "AttackDamage": 10,
        "Range": 4, "RangeEnd": 5, "AttackRange": 1.2, "MoveSpeed": 1.5, "AttackMaxCount": 1,
        "AttackDelay": 0.5},
    "CG_Warrior": {"_gdeSchema": "CharacterGrowth", "Index": 1103, "IndexName": "SlimeWarrior", "HPBarPos": 1.2}
})";

const std::string kCommitted =
    std::string(KORVANE_SOURCE_DIR) + "/tests/game/battle/managers/data/won_wave.log";

// A file that can't be opened gives no lines, the same as an empty one; the test asserts on that
// before comparing.
std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines only one side has, "-" for the committed log's, "+" for this run's, in order.
std::string lineDiff(const std::vector<std::string>& was, const std::vector<std::string>& now) {
    const std::size_t n = was.size(), m = now.size();
    // common[i][j] is the length of the longest common subsequence of was from i on and now from j
    // on. The extra last row and column stay 0 for an exhausted side, and the fill runs backwards
    // because each cell needs the ones after it.
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] =
                was[i] == now[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    std::ostringstream out;
    std::size_t i = 0, j = 0;
    // Shared lines are skipped; otherwise the step that keeps the longer common rest is taken, and
    // a tie prints "+" first: was {a, b} and now {a, c} give "+c", then "-b".
    while (i < n || j < m) {
        if (i < n && j < m && was[i] == now[j]) {
            ++i, ++j;
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            out << "+" << now[j++] << "\n";
        } else {
            out << "-" << was[i++] << "\n";
        }
    }
    return out.str();
}

class WonWaveLogTest : public RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        // The base SetUp loaded the tables without these rows. Their EtcValues row makes
        // loadRoundTables drop the player's before appending.
        loadRoundTables(kWonWaveRows);
        UserItemData::_myGemList.Clear();
        probe::registerProbe();
        for (ePrefabs kind : {ePrefabs::SlimeGreen, ePrefabs::SlimeBlue, ePrefabs::SlimeWarrior})
            addTemplate(kind, probe::probeJson(EnumName(kind), "ProbeMelee", kCharacterAreas));
    }
    // The round's lines of the log: waves, groups, kills, drops, pickups, the end, the reward, the
    // ranking request and the result sound.
    std::vector<std::string> roundLines() const {
        std::vector<std::string> kept;
        for (const std::string& line : log().lines()) {
            // The channel is matched after the line's first space. In a line without one, find
            // gives npos, npos + 1 wraps to 0 and the whole line is tested.
            const std::string text = line.substr(line.find(' ') + 1);
            for (const char* channel :
                 {"wave ", "stats ", "stage ", "reward ", "request rank", "sound effect_etc"}) {
                if (text.starts_with(channel)) {
                    kept.push_back(line);
                    break;
                }
            }
        }
        return kept;
    }
};

TEST_F(WonWaveLogTest, ASeededWonWaveLogsItsRoundAsCommitted) {
    BattleSetup setup;
    setup.seed = 27;
    setup.waveIndex = 12;
    setup.startWave = true;
    startBattle(setup);
    for (int i = 0; i < 3; ++i) {
        CONCharacter* guard =
            spawnCharacter(ePrefabs::SlimeWarrior, eTeam::Team1, -1.0f + 0.5f * static_cast<float>(i));
        ASSERT_NE(guard, nullptr);
        guard->_myCharDt._myDeltaStat._deltaHP = 1e6f;
        guard->_myCharDt._myDeltaStat._deltaAttackDamage = 1000;
    }
    // Stopping here when the win doesn't come in time keeps an unfinished round from being
    // compared or written out as the committed log.
    ASSERT_TRUE(runUntil([&] { return stage()._bWinTeamDone; }, 120));
    EXPECT_EQ(UserData::_myWaveData.idx, 13);

    const std::vector<std::string> lines = roundLines();
    if (const char* update = std::getenv("KORVANE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::ofstream out(kCommitted);
        for (const std::string& line : lines) out << line << "\n";
        GTEST_SKIP() << "log rewritten: " << kCommitted;
    }
    const std::vector<std::string> committed = readLines(kCommitted);
    ASSERT_FALSE(committed.empty()) << "missing " << kCommitted << "; run with KORVANE_UPDATE_GOLDEN=1 once";
    // Comparing to a bool lets a failure print just the lines that differ; lineDiff is not run
    // when the logs match.
    EXPECT_TRUE(lines == committed) << lineDiff(committed, lines);
}

}  // namespace
