/*
 * Reads a JSON object from a file and answers lookups in it. When the file is missing or not an
 * object, load still returns a usable Settings that keeps its default empty object, so the getters
 * need no check and give their fallbacks.
 */
#include "platform/engine/Settings.h"

#include <fstream>
#include <sstream>

namespace platform {

Settings Settings::load(const std::filesystem::path& file) {
    Settings s;
    std::ifstream in(file);
    if (!in) {
        s.problem_ = "no settings file " + file.string();
        return s;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Json parsed = Json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        s.problem_ = file.string() + " is not a JSON object";
        return s;
    }
    s.json_ = std::move(parsed);
    return s;
}

const Json* Settings::section(std::string_view key) const {
    auto it = json_.find(key);
    return it == json_.end() ? nullptr : &*it;
}

std::string Settings::firstScene() const {
    if (const Json* engine = section("engine"); engine && engine->is_object()) {
        auto it = engine->find("firstScene");
        if (it != engine->end() && it->is_string()) return it->get<std::string>();
    }
    // Also reached when the engine section exists but holds no string under this key.
    if (const Json* top = section("firstScene"); top && top->is_string()) return top->get<std::string>();
    return {};
}

int Settings::targetFrameRate(int fallback) const {
    if (const Json* engine = section("engine"); engine && engine->is_object()) {
        auto it = engine->find("targetFrameRate");
        // Only integers above zero count: 0, -30, 59.5 and "60" all give the fallback.
        if (it != engine->end() && it->is_number_integer() && it->get<int>() > 0) return it->get<int>();
    }
    return fallback;
}

}  // namespace platform
