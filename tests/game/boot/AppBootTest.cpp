#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/store/PlayerPrefs.h"
#include "tests/game/boot/BootFixture.h"

namespace {

struct ProgramRun {
    int code = -1;
    std::string log;
};

// The program as a player starts it, headless, on the given data folder.
ProgramRun runKorvane(const std::filesystem::path& dataDir, const std::string& prefix = "") {
    const auto logFile = dataDir.parent_path() / (dataDir.filename().string() + ".log");
    const std::string command = prefix + std::string(KORVANE_BINARY_DIR) +
                                "/app/korvane --headless --seconds 10 --seed 5" + " --assets " +
                                KORVANE_SOURCE_DIR + "/assets --data-dir " + dataDir.string() + " >" +
                                logFile.string() + " 2>&1";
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

// The warnings of a clean start are the template registration's own four lines, nothing else.
void expectOnlyTheRegistrationWarnings(const ProgramRun& run) {
    std::vector<std::string> warnings;
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find("[warning] ");
        if (at != std::string::npos) warnings.push_back(line.substr(at + 10));
    }
    // The counts follow the assets; the wording and the order do not.
    for (std::string& w : warnings)
        if (w.starts_with("registering ") && w.ends_with(" object templates"))
            w = "registering N object templates";
    const std::vector<std::string> expected = {"Prefabs/UI/", "registering N object templates",
                                               "Prefabs/Game/", "registering N object templates"};
    EXPECT_EQ(warnings, expected) << run.log;
}

TEST(AppBoot, StartsToTheLobbyOnAFreshFolderAndAgainKeepingTheSavedState) {
    FreshDataDir dir;
    const ProgramRun first = runKorvane(dir.path);
    expectThePathToTheLobby(first);
    expectOnlyTheRegistrationWarnings(first);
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

// A data folder the player may not read: the game says so, naming the folder, plays on and leaves it
// as it was. As root the program runs as nobody, for whom the folder's permissions hold.
TEST(AppBoot, AnUnreadableDataFolderIsReportedAndLeftAlone) {
    FreshDataDir dir;
    std::filesystem::create_directories(dir.path);
    std::ofstream(dir.path / "prefs.json") << "{\"format\":1,\"entries\":{\"_myGold\":5}}";
    std::string prefix;
    if (::geteuid() == 0) {
        if (std::system("command -v setpriv >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "running as root without setpriv";
        prefix = "setpriv --reuid=nobody --regid=nogroup --clear-groups ";
        // A checkout under a folder only root may enter cannot be run as nobody at all.
        const std::string probe = prefix + "test -x " + KORVANE_BINARY_DIR + "/app/korvane -a -r " +
                                  KORVANE_SOURCE_DIR + "/assets/settings.json";
        if (std::system(probe.c_str()) != 0)
            GTEST_SKIP() << "nobody cannot run the program from this checkout";
    }
    ::chmod(dir.path.c_str(), 0);
    const ProgramRun run = runKorvane(dir.path, prefix);
    ::chmod(dir.path.c_str(), 0755);
    EXPECT_EQ(run.code, 0) << run.log;
    EXPECT_NE(run.log.find("cannot read the data folder " + dir.path.string()), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("prefs.json"), std::string::npos) << run.log;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path)) names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.json"});
}

}  // namespace
