/*
 * Turns a folder's manifest into a sorted list of names, from which the sprites and skeletons are
 * then made. A missing or malformed manifest therefore yields empty lists from all three methods.
 */
#include "core/registry/ResourceFolders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <spdlog/spdlog.h>

#include "platform/anim/SkeletonLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Json.h"

std::vector<std::string> ResourceFolders::Names(std::string_view folder) {
    const std::filesystem::path file = platform::Engine::current().assetsRoot() /
                                       std::filesystem::path(std::string(folder)) / "manifest.json";
    std::vector<std::string> names;
    std::ifstream in(file);
    // With exceptions turned off, a missing file or broken text gives a discarded value, which the
    // check below catches.
    const platform::Json json = platform::Json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("names") || !json["names"].is_array()) {
        spdlog::warn("the resource folder {} has no readable list of names ({})", folder, file.string());
        return names;
    }
    for (const auto& name : json["names"]) {
        // Entries that are not strings are skipped without a warning.
        if (name.is_string()) names.push_back(name.get<std::string>());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<platform::Sprite> ResourceFolders::Sprites(std::string_view folder) {
    std::vector<platform::Sprite> sprites;
    for (std::string& name : Names(folder)) sprites.emplace_back(std::move(name));
    return sprites;
}

std::vector<std::shared_ptr<const platform::SkeletonData>> ResourceFolders::Skeletons(
    std::string_view folder) {
    std::vector<std::shared_ptr<const platform::SkeletonData>> skeletons;
    const std::filesystem::path skeletonDir = platform::Engine::current().assetsRoot() / "Skeletons";
    for (const std::string& name : Names(folder)) {
        // The error code overload does not throw; a path that cannot be checked counts as missing.
        std::error_code ec;
        // The empty skeleton must enter the library before the lookup below, which then finds it
        // by the same name.
        if (!std::filesystem::exists(skeletonDir / (name + ".skel.json"), ec))
            platform::SkeletonLibrary::add(platform::SkeletonData::fromJson(platform::Json::object(), name));
        if (auto data = platform::SkeletonLibrary::find(name)) skeletons.push_back(std::move(data));
    }
    return skeletons;
}
