#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/e2e/AutoplayFixture.h"

namespace {

class AutoplayScreenshots : public AutoplayFixture {
protected:
    static std::string bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// The lobby (a new player's, at 3.5 game seconds), a wave with the heroes' automatic skills cast (the mid
// save, at 11 s, after the Archer's first cast) and the defeat's result panel (a new player's first wave
// lost, at 184 s): three pictures, each a PNG and none like another.
TEST_F(AutoplayScreenshots, LobbySkillsAndResultPanelAreThreeDifferentPictures) {
    const std::filesystem::path shots = folder("shots");
    const ToolRun fresh =
        runTool({"--waves", "2", "--build-type", "TEST", "--screenshot-at", "3.5",
                 (shots / "lobby.png").string(), "--screenshot-at", "184", (shots / "result.png").string()});
    ASSERT_EQ(fresh.status, 0) << fresh.out;
    const ToolRun mid = runTool({"--save", "mid", "--waves", "1", "--build-type", "TEST", "--screenshot-at",
                                 "11", (shots / "skills.png").string()});
    ASSERT_EQ(mid.status, 0) << mid.out;

    std::vector<std::string> pictures;
    for (const char* name : {"lobby.png", "skills.png", "result.png"}) {
        pictures.push_back(bytes(shots / name));
        EXPECT_EQ(pictures.back().substr(0, 8), "\x89PNG\r\n\x1a\n") << name;
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_NE(pictures[0], pictures[2]);
}

}  // namespace
