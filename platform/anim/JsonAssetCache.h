#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Json.h"

namespace platform {

// Data assets that live one per JSON file, "<assets>/<folder>/<name><suffix>", found by asset name and
// kept once loaded. T provides `static T fromJson(const Json&, std::string name)`, which throws
// std::runtime_error on bad content. Assets made in code are registered with add().
template <class T>
class JsonAssetCache {
public:
    JsonAssetCache(std::string folder, std::string suffix)
        : folder_(std::move(folder)), suffix_(std::move(suffix)) {}

    // The asset, loading it from the current engine's assets root on first use; nullptr (logged) when the
    // file is missing or broken.
    std::shared_ptr<const T> find(std::string_view name) {
        if (auto it = byName_.find(std::string(name)); it != byName_.end()) return it->second;
        std::filesystem::path path = fileOf(name);
        if (path.empty() || !std::filesystem::exists(path)) {
            spdlog::warn("{} asset \"{}\" not found", folder_, name);
            return nullptr;
        }
        try {
            auto loaded = std::make_shared<const T>(loadFile(path, std::string(name)));
            byName_[std::string(name)] = loaded;
            return loaded;
        } catch (const std::exception& e) {
            spdlog::error("{}: {}", path.string(), e.what());
            return nullptr;
        }
    }

    // "Skeletons/<name>.skel.json", for messages.
    std::string describe(std::string_view name) const { return folder_ + "/" + std::string(name) + suffix_; }

    void add(std::string name, std::shared_ptr<const T> asset) {
        byName_[std::move(name)] = std::move(asset);
    }

    static T loadFile(const std::filesystem::path& path, std::string name) {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot read the file");
        Json json;
        try {
            json = Json::parse(in);
        } catch (const Json::exception& e) {
            throw std::runtime_error(std::string("not JSON: ") + e.what());
        }
        return T::fromJson(json, std::move(name));
    }

private:
    std::filesystem::path fileOf(std::string_view name) const {
        Engine* engine = Engine::tryCurrent();
        // Asset names are plain names: no folders, so a name from data cannot reach outside the folder.
        if (!engine || name.empty() || name.find_first_of("/\\") != std::string_view::npos || name == "." ||
            name == "..") {
            return {};
        }
        return engine->assetsRoot() / folder_ / (std::string(name) + suffix_);
    }

    std::string folder_;
    std::string suffix_;
    std::map<std::string, std::shared_ptr<const T>, std::less<>> byName_;
};

// The cache of one asset type; each type defines its specialisation next to its library.
template <class T>
JsonAssetCache<T>& assetCache();

}  // namespace platform
