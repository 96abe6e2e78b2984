/*
 * Turns the command line into an AppOptions by way of CLI11. Options are bound to fields of the
 * caller's struct, and the two run limits pass a validator before they are converted. A parse that
 * ends early becomes an exit status for the caller. After a full parse the option counts tell
 * whether a limit or the seed was given, which the stored values cannot: a seed of 0 looks just
 * like the default.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "platform/Version.h"

namespace {

// The longest run --seconds takes: beyond it the fixed steps no longer add up in double precision.
constexpr double kMostSeconds = 1e12;

// Accepts positive numbers that fit what they count, with a plain message: whole numbers up to the
// largest 64-bit count, other numbers finite and up to kMostSeconds.
CLI::Validator positive(bool whole) {
    return CLI::Validator(
        [whole](std::string& text) -> std::string {
            bool ok = false;
            if (whole) {
                std::int64_t v = 0;
                // from_chars stops at the first character it cannot use, so the end is compared as
                // well: "12x" reads 12 and is still refused. A number past the 64-bit range comes
                // back as an error.
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
                ok = error == std::errc() && end == text.data() + text.size() && v > 0;
            } else {
                char* end = nullptr;
                const double v = std::strtod(text.c_str(), &end);
                // An empty text must be ruled out by itself, because strtod then leaves end on the
                // terminating zero. "1e3" passes as 1000, "5s" fails on the rest, and "inf" and
                // "nan" fail isfinite.
                ok = !text.empty() && end && *end == '\0' && std::isfinite(v) && v > 0 && v <= kMostSeconds;
            }
            if (ok) return {};
            return whole ? "\"" + text + "\" is not a whole number from 1 to 9223372036854775807"
                         : "\"" + text + "\" is not a number of seconds above 0 and at most 1e12";
        },
        whole ? "N>0" : "S>0");
}

}  // namespace

std::optional<int> parseAppOptions(int argc, char** argv, AppOptions& o) {
    CLI::App app{"Korvane: a side-on castle-defence game"};
    app.set_version_flag("--version", platform::version());
    app.add_flag("--headless", o.headless, "Run without a window, at a fixed step of 1 / target frame rate");
    auto* frames = app.add_option("--frames", o.frames, "Stop after N frames")->check(positive(true));
    auto* seconds = app.add_option("--seconds", o.seconds, "Stop after S seconds of frames at the fixed step")
                        ->check(positive(false));
    // Giving both limits is a parse error, so at most one of framesGiven and secondsGiven is ever
    // set here.
    frames->excludes(seconds);
    auto* seed = app.add_option("--seed", o.seed, "Seed of the random stream (default: a fresh one)");
    app.add_option("--assets", o.assets, "The assets folder (default: assets next to the program)");
    app.add_option("--data-dir", o.dataDir,
                   "Where the player's data is kept (default: $XDG_DATA_HOME/korvane)");
    app.add_option("--config", o.config, "A settings file laid over the assets' settings.json");
    app.add_option("--lang", o.lang, "The device language (ko, en or zh; default: from the environment)")
        ->check(CLI::IsMember({"ko", "en", "zh"}));
    app.add_flag("--notifications", o.notifications, "List the pending local notifications and exit");
    app.add_option("--screenshot", o.screenshot,
                   "Run headless, then write the last frame to FILE.png (no display needed)")
        ->type_name("FILE.png");
    app.add_option(
           "--build-type", o.buildType,
           "TEST: a development build (the test data row, the development server); over KORVANE_BUILD_TYPE")
        ->check(CLI::IsMember({"TEST", "LIVE"}));
    // The macro returns from this function with CLI11's exit status on an error and also for the
    // help or the version, so the lines below run only after a complete parse.
    CLI11_PARSE(app, argc, argv);
    o.framesGiven = frames->count() > 0;
    o.secondsGiven = seconds->count() > 0;
    o.seedGiven = seed->count() > 0;
    return std::nullopt;
}
