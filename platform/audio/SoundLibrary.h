#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

// The clips of the resource folder "Sound", listed in <assets>/Sound/manifest.json:
//   { "clips": [ { "name": "BGM_Lobby", "duration": 62.5, "file": "BGM_Lobby.wav" },
//                { "name": "effect_etc_summon", "duration": 0.6 } ] }
// "file" is a WAV file in the same folder (a plain file name); a clip without one, or whose file is
// missing, is silent. The manifest is read once per assets root, on first use.
class SoundLibrary {
public:
    // nullptr (logged) for a name the manifest lacks.
    static AudioClipPtr find(std::string_view name);
    // Every clip in manifest order.
    static const std::vector<AudioClipPtr>& all();
    // Reads a manifest; throws std::runtime_error naming the problem.
    static std::vector<AudioClipPtr> readManifest(const std::filesystem::path& manifest);
};

}  // namespace platform
