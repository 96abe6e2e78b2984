/*
 * Runs the built program as a separate process and checks the PNG files it writes. Two runs with
 * the same seed and frame count must give equal bytes, and a path in a missing folder must give a
 * failing exit code.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Returns the exit code of the shell command, or -1 when it did not exit normally.
int runKorvane(const std::string& args) {
    std::string command = std::string(KORVANE_BINARY_DIR) + "/app/korvane " + args + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ScreenshotApp, WritesTheSameWindowSizedPngOnEveryRun) {
    auto dir = std::filesystem::path(KORVANE_BINARY_DIR) / "screenshot-app";
    // Pictures left by an earlier run would otherwise hide a run that writes nothing.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string common = std::string("--assets ") + KORVANE_SOURCE_DIR +
                         "/assets --seed 5 --frames 3 --data-dir " + (dir / "data").string();
    ASSERT_EQ(runKorvane(common + " --screenshot " + (dir / "a.png").string()), 0);
    ASSERT_EQ(runKorvane(common + " --screenshot " + (dir / "b.png").string()), 0);
    EXPECT_EQ(bytes(dir / "a.png"), bytes(dir / "b.png"));
    SDL_Surface* shot = IMG_Load((dir / "a.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    SDL_FreeSurface(shot);
    EXPECT_NE(runKorvane(common + " --screenshot " + (dir / "missing-folder/c.png").string()), 0);
}

}  // namespace
