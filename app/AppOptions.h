#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the command line asks of the program.
struct AppOptions {
    bool headless = false;
    std::int64_t frames = 0;
    double seconds = 0;
    bool framesGiven = false;
    bool secondsGiven = false;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string assets;
    std::string dataDir;
    std::string config;
    std::string lang;
    bool notifications = false;
    std::string screenshot;
    std::string buildType;
};

// Reads the command line into the options. When it asks for the help or the version, or is wrong,
// the answer or the message is printed and the status the program exits with is returned; none when
// the program runs.
std::optional<int> parseAppOptions(int argc, char** argv, AppOptions& o);
