// korvane-autoplay: plays the game headless from the title through the lobby into battles and prints a
// line per wave and the run's hash; exits 1 on a stall, a broken invariant or an error in the log.
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/autoplay/Autoplay.h"

namespace {

// Finds the program's folder through the Linux /proc link, so the default assets path does not
// depend on where it was started. If the link cannot be read, the current folder is used.
std::filesystem::path executableDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

// Reads "endless", "stage N" or "champ INDEX"; the message when it is none of them.
std::string readMode(const std::vector<std::string>& words, AutoplayOptions& o) {
    // Needs at least one word; the default in main and the option's expected count of one or two
    // provide it.
    const std::string& kind = words.front();
    if (kind == "endless" && words.size() == 1) {
        o.mode = AutoplayOptions::Mode::Endless;
        return {};
    }
    if (kind == "stage" && words.size() == 2) {
        std::size_t used = 0;
        try {
            o.stage = std::stoi(words[1], &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stoi stops at the first character it cannot use, so the consumed length is compared with
        // the whole word: "12x" consumes 2 of 3 and is rejected. For "abc" stoi throws and used is
        // 0 against a length of 3.
        if (used != words[1].size() || o.stage <= 0)
            return "the stage \"" + words[1] + "\" is not a stage number";
        o.mode = AutoplayOptions::Mode::Stage;
        return {};
    }
    if (kind == "champ" && words.size() == 2) {
        // Taken as typed; whether such a champion exists is not checked here.
        o.champion = words[1];
        o.mode = AutoplayOptions::Mode::Champion;
        return {};
    }
    return "--mode takes endless, stage N or champ INDEX";
}

}  // namespace

int main(int argc, char** argv) {
    AutoplayOptions o;
    std::vector<std::string> mode{"endless"};
    std::string save = "fresh";
    std::vector<std::string> shots;
    std::string assets;
    std::string dataDir;
    CLI::App app{
        "Plays Korvane headless from the title into battles and prints each wave and the run's hash"};
    app.add_option("--waves", o.waves, "Waves to play (endless mode)")->check(CLI::PositiveNumber);
    app.add_option("--seed", o.seed, "Seed of the random stream");
    app.add_option("--mode", mode, "endless, stage N or champ INDEX (a ChampWave key or Index)")
        ->expected(1, 2)
        ->type_name("MODE [N]");
    app.add_option("--save", save, "The save the run starts from")
        ->check(CLI::IsMember({"fresh", "mid", "strong"}));
    app.add_option("--speed", o.speed, "The battle's time scale: 1, 1.5, 2.5 or 3")
        ->check(CLI::IsMember({"1", "1.5", "2.5", "3"}));
    app.add_option("--event-log", o.eventLog, "Write the event log to FILE")->type_name("FILE");
    // Each use adds two strings to the same flat vector, so two uses give SECONDS, FILE, SECONDS,
    // FILE, which the loop below reads in pairs.
    app.add_option("--screenshot-at", shots,
                   "Write the frame at SECONDS of game time to FILE.png (repeatable)")
        ->expected(2)
        ->type_name("SECONDS FILE")
        ->allow_extra_args(false)
        ->take_all();
    app.add_option("--build-type", o.buildType, "TEST or LIVE, as the game takes it")
        ->check(CLI::IsMember({"TEST", "LIVE"}));
    app.add_option("--assets", assets, "The assets folder (default: assets next to the program)");
    app.add_option("--data-dir", dataDir, "An empty folder for the player's data (default: a temporary one)");
    // Returns from main on a parse error, and also after printing the help text.
    CLI11_PARSE(app, argc, argv);

    if (std::string wrong = readMode(mode, o); !wrong.empty()) {
        std::cerr << "korvane-autoplay: " << wrong << "\n";
        return 2;
    }
    // Dereferenced without a test because the IsMember check admits just the names
    // autoplaySaveNamed knows. A name added to that check alone would leave an empty optional
    // here.
    o.save = *autoplaySaveNamed(save);
    for (std::size_t i = 0; i + 1 < shots.size(); i += 2) {
        char* end = nullptr;
        const double at = std::strtod(shots[i].c_str(), &end);
        // Rejects text with no number and trailing characters, as in "5s". The negated comparison
        // refuses NaN along with negative values.
        if (end == shots[i].c_str() || *end != '\0' || !(at >= 0)) {
            std::cerr << "korvane-autoplay: --screenshot-at: \"" << shots[i]
                      << "\" is not a number of seconds\n";
            return 2;
        }
        o.screenshots.push_back({at, shots[i + 1]});
    }
    o.assets = assets.empty() ? executableDir() / "assets" : std::filesystem::path(assets);
    std::error_code ec;
    if (!std::filesystem::is_directory(o.assets, ec)) {
        std::cerr << "korvane-autoplay: no assets folder at " << o.assets.string()
                  << " (give one with --assets DIR)\n";
        return 2;
    }
    std::filesystem::path temporary;
    if (dataDir.empty()) {
        // mkdtemp replaces the six X characters in place, so the string must be writable and holds
        // the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "korvane-autoplay-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::cerr << "korvane-autoplay: no temporary data folder can be made\n";
            return 1;
        }
        temporary = pattern;
        o.dataDir = temporary;
    } else {
        o.dataDir = dataDir;
    }
    // The game's log goes to the error stream; the output holds the wave lines and the closing line.
    spdlog::set_default_logger(spdlog::stderr_color_mt("korvane"));
    const AutoplayResult result = runAutoplay(o, std::cout);
    // Only a folder made here is deleted; one given with --data-dir stays. The error_code overload
    // keeps a failed removal from throwing and losing the run's status.
    if (!temporary.empty()) std::filesystem::remove_all(temporary, ec);
    if (result.status != 0) std::cerr << "korvane-autoplay: " << result.fault << "\n";
    // Wrong arguments have already returned 2 above; from here the exit code is the run's own
    // status.
    return result.status;
}
