#pragma once

#include <cstdint>
#include <string>

namespace platform {

// What an audio source asks of the mixer backend; the recorder keeps these for tests.
struct AudioCommand {
    enum class Kind { Play, PlayOneShot, Stop, Volume };
    Kind kind = Kind::Play;
    // The source that asked (one voice per source; one-shots play beside it).
    std::uint64_t voice = 0;
    // Its object's path, for reading logs.
    std::string source;
    std::string clip;
    float volume = 1;
    bool loop = false;
    std::int64_t frame = 0;
};

const char* audioCommandName(AudioCommand::Kind kind);

}  // namespace platform
