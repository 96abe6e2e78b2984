#pragma once

#include <string>

#include "platform/engine/FieldCodec.h"
#include "platform/engine/GameObject.h"

namespace platform {

// A named clip of a ClipAnimation: { "name": "WonderPoint_Up", "length": 0.8, "loop": false }.
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
};

template <>
struct FieldCodec<AnimationClip> {
    static FieldSetter<AnimationClip> parse(const Json& value, ParseContext& ctx);
    static void clone(const AnimationClip& s, AnimationClip& d, CloneContext&) { d = s; }
};

}  // namespace platform
