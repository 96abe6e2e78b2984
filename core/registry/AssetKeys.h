#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

#include "core/registry/ePrefabs.h"
#include "core/util/Util.h"

// Registration of a resource folder's assets into the registry's dictionaries. The key of an
// asset is its resource name (without folders) cut at the first blank (Util::GetFileName); the
// first asset of a key stays, whether the later one comes from the same folder or from a folder
// registered afterwards. Assets are taken by value, pointer or handle: anything whose name() or
// ->name() gives its name; sprites are named by path ("UI/Heroes/Paladin").

template <class Asset>
std::string_view assetName(const Asset& asset) {
    if constexpr (requires { asset.name(); }) {
        return asset.name();
    } else {
        return asset->name();
    }
}

// The asset's name without the folders of its path.
template <class Asset>
std::string_view assetLeafName(const Asset& asset) {
    const std::string_view name = assetName(asset);
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

template <class Asset>
std::string assetKey(const Asset& asset) {
    return Util::GetFileName(assetLeafName(asset));
}

// Sprites and skeleton data, keyed by the cut name.
template <class Dic, class Assets>
void addAssetsByFileName(Dic& dic, const Assets& assets) {
    for (const auto& asset : assets) dic.try_emplace(assetKey(asset), asset);
}

// Object templates, keyed by the ePrefabs member the cut name spells. A template named after no
// member cannot be looked up by kind: it is skipped with a warning. Shared bases ("_Arrow") are
// only extended by other templates and are skipped quietly.
template <class Dic, class Assets>
void addTemplatesByKind(Dic& dic, const Assets& objects) {
    spdlog::warn("registering {} object templates", std::size(objects));
    for (const auto& object : objects) {
        const std::string key = assetKey(object);
        if (key.starts_with('_')) continue;
        if (const std::optional<ePrefabs> kind = EnumFromName<ePrefabs>(key)) {
            dic.try_emplace(*kind, object);
        } else {
            spdlog::warn("object template \"{}\" names no ePrefabs kind; not registered", assetName(object));
        }
    }
}
