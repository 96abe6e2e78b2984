#pragma once

#include <memory>
#include <string>

#include "platform/anim/JsonAssetCache.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/GameObject.h"

namespace platform {

// A template field naming a JSON data asset ("skeleton": "SlimeGreen"). The asset is read when the
// template loads, so a missing or broken asset fails the load.
template <class T>
struct AssetField {
    std::shared_ptr<const T> data;
};

template <class T>
struct FieldCodec<AssetField<T>> {
    static FieldSetter<AssetField<T>> parse(const Json& value, ParseContext& ctx) {
        if (value.is_null()) return assignValue(AssetField<T>{});
        std::string name = parseString(value, ctx);
        auto data = assetCache<T>().find(name);
        if (!data) ctx.fail("no asset \"" + name + "\" (" + assetCache<T>().describe(name) + ")");
        return assignValue(AssetField<T>{std::move(data)});
    }
    static void clone(const AssetField<T>& s, AssetField<T>& d, CloneContext&) { d = s; }
};

}  // namespace platform
