#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/autoplay/Autoplay.h"

// The whole game played headless, in this process (once: the game's start-up keeps process-wide
// state) or as the korvane-autoplay program, each run in a fresh data folder removed afterwards.
class AutoplayFixture : public testing::Test {
protected:
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    static std::filesystem::path assets() { return KORVANE_SOURCE_DIR "/assets"; }
    static std::filesystem::path tool() { return KORVANE_BINARY_DIR "/app/korvane-autoplay"; }

    // A new folder for this test's files.
    std::filesystem::path folder(const std::string& name) {
        const std::filesystem::path made = root_ / name;
        std::filesystem::remove_all(made);
        std::filesystem::create_directories(made);
        return made;
    }

    // The options of a run in a fresh data folder on the source assets.
    AutoplayOptions options(AutoplaySave save, int waves, std::uint64_t seed = 1) {
        AutoplayOptions o;
        o.save = save;
        o.waves = waves;
        o.seed = seed;
        o.assets = assets();
        o.dataDir = root_ / ("data-" + std::to_string(++runs_));
        return o;
    }

    // Plays in this process; the printed lines are kept in `printed`.
    AutoplayResult play(const AutoplayOptions& o) {
        std::ostringstream out;
        AutoplayResult result = runAutoplay(o, out);
        printed = out.str();
        return result;
    }

    // Plays in a child of this process forked before any game started here, so that a run the program
    // cannot reproduce (one with a hook) can still be played twice: once here, once there. The child's
    // printed lines and status come back as a ToolRun.
    struct ToolRun;
    ToolRun playInChild(const AutoplayOptions& o);

    struct ToolRun {
        int status = -1;
        std::string out;
        // The last line: "hash ... frames ... game-seconds ...".
        std::string closing;
    };

    // Runs korvane-autoplay with the arguments, on the source assets and a fresh data folder.
    ToolRun runTool(const std::vector<std::string>& args) {
        std::string command = tool().string() + " --assets " + assets().string() + " --data-dir " +
                              (root_ / ("data-" + std::to_string(++runs_))).string();
        for (const std::string& arg : args) command += " '" + arg + "'";
        command += " 2>/dev/null";
        ToolRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
        const int status = ::pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        keepClosing(run);
        return run;
    }

    static void keepClosing(ToolRun& run) {
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("hash ", 0) == 0) run.closing = line;
    }

    static std::vector<std::string> readLines(const std::filesystem::path& file) {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Empty when both logs hold the same lines, else where they first part.
    static std::string firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
        for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
            const std::string left = i < a.size() ? a[i] : "(end)";
            const std::string right = i < b.size() ? b[i] : "(end)";
            if (left != right) return "line " + std::to_string(i + 1) + ":\n  " + left + "\n  " + right;
        }
        return {};
    }

    std::string printed;

private:
    static std::string testName() {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '-';
        return name;
    }
    std::filesystem::path root_ = std::filesystem::temp_directory_path() /
                                  ("korvane-autoplay-" + std::to_string(::getpid()) + "-" + testName());
    int runs_ = 0;
};

inline AutoplayFixture::ToolRun AutoplayFixture::playInChild(const AutoplayOptions& o) {
    ToolRun run;
    int ends[2];
    if (::pipe(ends) != 0) return run;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        std::ostringstream out;
        const AutoplayResult result = runAutoplay(o, out);
        const std::string text = out.str();
        std::size_t written = 0;
        while (written < text.size()) {
            const ssize_t n = ::write(ends[1], text.data() + written, text.size() - written);
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
        ::_exit(result.status);
    }
    ::close(ends[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        run.out.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    run.status = child > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    keepClosing(run);
    return run;
}
