#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/Json.h"
#include "platform/net/JsonView.h"

namespace platform {

// The program's settings: addresses, identifiers and tuning values, read from
// assets/settings.json, overlaid by a user config file (`--config FILE`), and
// overlaid again by environment variables. Keys are dotted paths
// ("server.liveUrl"); the environment variable of a key is KORVANE_ followed by
// its path in upper case with dots and word breaks as underscores
// (server.liveUrl -> KORVANE_SERVER_LIVE_URL). Unknown keys are kept, so other
// parts of the program keep their own keys in the same file.
//
// Secrets (access keys) are read with secret(): only from the environment or the
// user config file, never from the repository's assets.
class Settings {
public:
    using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;

    struct Files {
        std::filesystem::path assets;               // assets/settings.json
        std::optional<std::filesystem::path> user;  // --config FILE
    };

    // Empty settings: every read gives its fallback (and the environment).
    Settings();
    explicit Settings(Json assets, Json user = Json::object(), EnvLookup env = systemEnvironment());

    // Reads both files. A missing or malformed file is an error, named in `error`.
    static std::optional<Settings> load(const Files& files, std::string& error,
                                        EnvLookup env = systemEnvironment());
    static EnvLookup systemEnvironment();
    static std::string environmentName(std::string_view path);

    bool has(std::string_view path) const;
    std::string text(std::string_view path, std::string_view fallback = "") const;
    std::int64_t integer(std::string_view path, std::int64_t fallback = 0) const;
    double number(std::string_view path, double fallback = 0) const;
    bool flag(std::string_view path, bool fallback = false) const;
    // A structured value (lists, scripts). An environment value is read as JSON
    // when it is JSON, else as a text. Null when absent.
    Json json(std::string_view path) const;
    // A secret: environment first, then the user config file; never the assets file.
    std::optional<std::string> secret(std::string_view path) const;

private:
    std::optional<std::string> fromEnvironment(std::string_view path) const;
    JsonView find(std::string_view path) const;

    Json merged_;
    Json user_;
    EnvLookup env_;
};

}  // namespace platform
