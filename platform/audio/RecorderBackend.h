#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

// The silent backend: keeps every command, in order, for tests and the headless autoplay to read.
class RecorderBackend : public AudioBackend {
public:
    void submit(const AudioCommand& command, const AudioClip*) override { commands_.push_back(command); }

    const std::vector<AudioCommand>& commands() const { return commands_; }
    void clear() { commands_.clear(); }
    // How many commands of that kind named that clip.
    int count(AudioCommand::Kind kind, std::string_view clip) const;

private:
    std::vector<AudioCommand> commands_;
};

}  // namespace platform
