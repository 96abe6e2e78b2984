#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/FieldCodec.h"
#include "platform/engine/GameObject.h"

namespace platform {

// A sound by name. Without a file it is a silent clip that still lasts its duration, so the game's
// timing is the same with or without sound files.
struct AudioClip {
    std::string name;
    float duration = 0;
    // Absolute path of the sound file, empty for a silent clip.
    std::filesystem::path file;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A template field naming a clip of the sound manifest; an unknown name fails the load.
template <>
struct FieldCodec<AudioClipPtr> {
    static FieldSetter<AudioClipPtr> parse(const Json& value, ParseContext& ctx);
    static void clone(const AudioClipPtr& s, AudioClipPtr& d, CloneContext&) { d = s; }
};

}  // namespace platform
