#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/engine/Json.h"

namespace platform {

// The assets' settings.json: one JSON object shared by the engine ("engine": {...}) and the other
// modules (each under its own key). Read tolerantly: a missing or broken file gives an empty object
// and says why in problem().
class Settings {
public:
    Settings() = default;
    static Settings load(const std::filesystem::path& file);

    const Json& json() const { return json_; }
    // A module's own section, or nullptr.
    const Json* section(std::string_view key) const;
    // "engine.firstScene", else a top-level "firstScene"; empty when neither is a text.
    std::string firstScene() const;
    // "engine.targetFrameRate" when it is a positive integer, else `fallback`.
    int targetFrameRate(int fallback = 60) const;
    // Empty when the file was read.
    const std::string& problem() const { return problem_; }

private:
    Json json_ = Json::object();
    std::string problem_;
};

}  // namespace platform
