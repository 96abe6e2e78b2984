#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

// Runs the korvane program with arguments; returns its exit code.
int runKorvane(const std::string& args) {
    std::string command = std::string(KORVANE_BINARY_DIR) + "/app/korvane " + args + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string kAssets = std::string("--assets ") + KORVANE_SOURCE_DIR + "/assets";

}  // namespace

TEST(App, HeadlessRunsOnTheFirstSceneAndRefusesBadInput) {
    struct Case {
        std::string args;
        bool ok;
    };
    const Case cases[] = {
        {"--headless --frames 10 --seed 3 --data-dir /tmp/korvane-test " + kAssets, true},
        {"--headless --seconds 0.5 " + kAssets, true},
        {"--headless --frames 0 " + kAssets, false},
        {"--headless --frames ten " + kAssets, false},
        {"--headless --frames 2 --seconds 1 " + kAssets, false},
        {"--headless --bogus " + kAssets, false},
        {"--headless --frames 2 --assets /nonexistent/assets", false},
        {std::string("--headless --frames 2 --assets ") + KORVANE_SOURCE_DIR + "/tests", false},
    };
    for (const Case& c : cases) {
        int code = runKorvane(c.args);
        if (c.ok) {
            EXPECT_EQ(code, 0) << c.args;
        } else {
            EXPECT_NE(code, 0) << c.args;
        }
    }
}
