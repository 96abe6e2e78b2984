#pragma once

#include <memory>
#include <string>

#include "platform/anim/SkeletonData.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/GameObject.h"

namespace platform {

// A template field naming a skeleton asset: "skeleton": "SlimeGreen". The skeleton is read when the
// template loads, so a missing or broken skeleton fails the load.
struct SkeletonAsset {
    std::shared_ptr<const SkeletonData> data;
};

template <>
struct FieldCodec<SkeletonAsset> {
    static FieldSetter<SkeletonAsset> parse(const Json& value, ParseContext& ctx);
    static void clone(const SkeletonAsset& s, SkeletonAsset& d, CloneContext&) { d = s; }
};

}  // namespace platform
