/*
 * Names command kinds for logs and counts recorded commands by kind and clip.
 */
#include "platform/audio/RecorderBackend.h"

namespace platform {

const char* audioCommandName(AudioCommand::Kind kind) {
    switch (kind) {
        case AudioCommand::Kind::Play:
            return "play";
        case AudioCommand::Kind::PlayOneShot:
            return "one-shot";
        case AudioCommand::Kind::Stop:
            return "stop";
        case AudioCommand::Kind::Volume:
            return "volume";
    }
    return "?";
}

int RecorderBackend::count(AudioCommand::Kind kind, std::string_view clip) const {
    int n = 0;
    for (const auto& c : commands_) {
        // Both must match; Stop and Volume commands from an AudioSource carry its clip's name, so
        // they can be counted too.
        if (c.kind == kind && c.clip == clip) ++n;
    }
    return n;
}

}  // namespace platform
