#pragma once

#include <iterator>
#include <string_view>

#include <spdlog/spdlog.h>

#include "core/Util.h"
#include "core/ePrefabs.h"

// Registration of a resource folder's assets into the registry's dictionaries. The key of an
// asset is its name cut at the first blank (Util::GetFileName); the first asset of a key stays,
// whether the later one comes from the same folder or from a folder registered afterwards.
// Assets are taken by value, pointer or handle: anything whose name() or ->name() gives its name.

template <class Asset>
std::string_view assetName(const Asset& asset) {
    if constexpr (requires { asset.name(); }) {
        return asset.name();
    } else {
        return asset->name();
    }
}

// Sprites and skeleton data, keyed by the cut name.
template <class Dic, class Assets>
void addAssetsByFileName(Dic& dic, const Assets& assets) {
    for (const auto& asset : assets) dic.try_emplace(Util::GetFileName(assetName(asset)), asset);
}

// Object templates, keyed by the ePrefabs member the cut name spells. A template named after no
// member cannot be looked up by kind: it is skipped with a warning.
template <class Dic, class Assets>
void addTemplatesByKind(Dic& dic, const Assets& objects) {
    spdlog::warn("registering {} object templates", std::size(objects));
    for (const auto& object : objects) {
        const std::string key = Util::GetFileName(assetName(object));
        if (const std::optional<ePrefabs> kind = EnumFromName<ePrefabs>(key)) {
            dic.try_emplace(*kind, object);
        } else {
            spdlog::warn("object template \"{}\" names no ePrefabs kind; not registered", assetName(object));
        }
    }
}
