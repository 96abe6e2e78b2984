#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/store/PlayerPrefs.h"
#include "tests/game/boot/BootFixture.h"

namespace {

struct ProgramRun {
    int code = -1;
    std::string log;
};

// The program as a player starts it, headless, on the given data folder.
ProgramRun runKorvane(const std::filesystem::path& dataDir) {
    const auto logFile = dataDir.parent_path() / (dataDir.filename().string() + ".log");
    const std::string command =
        std::string(KORVANE_BINARY_DIR) + "/app/korvane --headless --seconds 10 --seed 5" + " --assets " +
        KORVANE_SOURCE_DIR + "/assets --data-dir " + dataDir.string() + " >" + logFile.string() + " 2>&1";
    ProgramRun run;
    const int status = std::system(command.c_str());
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(logFile);
    std::ostringstream text;
    text << in.rdbuf();
    run.log = text.str();
    std::filesystem::remove(logFile);
    return run;
}

void expectThePathToTheLobby(const ProgramRun& run) {
    EXPECT_EQ(run.code, 0) << run.log;
    std::size_t at = 0;
    for (const char* line : {"scene: LoadingScene", "screen: UIRootTitle", "scene: LoadingScene",
                             "screen: UIRootLoading", "scene: MainScene", "screen: UIRootLobby"}) {
        at = run.log.find(line, at);
        ASSERT_NE(at, std::string::npos) << "no \"" << line << "\" in order in\n" << run.log;
        ++at;
    }
}

TEST(AppBoot, StartsToTheLobbyOnAFreshFolderAndAgainKeepingTheSavedState) {
    FreshDataDir dir;
    const ProgramRun first = runKorvane(dir.path);
    expectThePathToTheLobby(first);
    ASSERT_TRUE(std::filesystem::exists(dir.path / "prefs.json"));

    platform::store::PlayerPrefs::Open(dir.path);
    EXPECT_EQ(platform::store::PlayerPrefs::GetString("_playerPrefEx"), "0.0.1 ");
    ASSERT_TRUE(platform::store::PlayerPrefs::HasKey("_myHeroData"));
    platform::store::PlayerPrefs::SetInt("_myJewel", 777);
    ASSERT_TRUE(platform::store::PlayerPrefs::Save());
    platform::store::PlayerPrefs::Close();

    const ProgramRun second = runKorvane(dir.path);
    expectThePathToTheLobby(second);
    platform::store::PlayerPrefs::Open(dir.path);
    EXPECT_EQ(platform::store::PlayerPrefs::GetInt("_myJewel"), 777);
    EXPECT_TRUE(platform::store::PlayerPrefs::HasKey("_myHeroData"));
}

}  // namespace
