#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/platform/TestDir.h"

namespace {

// Runs the korvane program with arguments (after environment assignments, when given) on a data
// folder of its own; returns its exit code.
int runKorvane(const std::string& args, const std::string& environment = "") {
    static int run = 0;
    const auto dataDir = korvane_test::freshTestDir() / ("run-" + std::to_string(++run));
    std::string command = "env " + environment + " " + std::string(KORVANE_BINARY_DIR) + "/app/korvane " +
                          args + " --data-dir " + dataDir.string() + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string kAssets = std::string("--assets ") + KORVANE_SOURCE_DIR + "/assets";

}  // namespace

TEST(App, HeadlessRunsOnTheFirstSceneAndRefusesBadInput) {
    struct Case {
        std::string args;
        int code;  // 0, 2, or 1 for any other failure
        std::string environment = "";
    };
    const Case cases[] = {
        {"--headless --frames 10 --seed 3 " + kAssets, 0},
        {"--headless --seconds 0.5 " + kAssets, 0},
        {"--headless --frames 0 " + kAssets, 1},
        {"--headless --frames ten " + kAssets, 1},
        {"--headless --frames 2 --seconds 1 " + kAssets, 1},
        {"--headless --bogus " + kAssets, 1},
        {"--headless --frames 2 --assets /nonexistent/assets", 1},
        {std::string("--headless --frames 2 --assets ") + KORVANE_SOURCE_DIR + "/tests", 1},
        // What fits is taken (the listing exits once the options are read), what does not is refused.
        {"--frames 9223372036854775807 --notifications", 0},
        {"--frames 9223372036854775808 --notifications", 1},
        {"--seconds 1e12 --notifications", 0},
        {"--seconds 1e400 --notifications", 1},
        {"--seconds inf --notifications", 1},
        {"--seconds nan --notifications", 1},
        {"--headless --frames 2 " + kAssets, 1, "KORVANE_BUILD_TYPE=bogus"},
        {"--headless --frames 2 " + kAssets, 0, "KORVANE_BUILD_TYPE=TEST"},
        {"--headless --frames 2 " + kAssets, 1, "KORVANE_ENGINE_TARGET_FRAME_RATE=4294967297"},
        {"--headless --frames 2 " + kAssets, 0, "KORVANE_ENGINE_TARGET_FRAME_RATE=30"},
        // A window that no one would see is refused, pointing at --headless.
        {"--frames 2 " + kAssets, 2, "SDL_VIDEODRIVER=dummy"},
        {"--frames 2 " + kAssets, 2, "SDL_VIDEODRIVER=offscreen"},
    };
    for (const Case& c : cases) {
        const int code = runKorvane(c.args, c.environment);
        if (c.code == 1) {
            EXPECT_TRUE(code != 0 && code != 2) << c.environment << " " << c.args << ": " << code;
        } else {
            EXPECT_EQ(code, c.code) << c.environment << " " << c.args;
        }
    }
}
