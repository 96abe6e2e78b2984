#pragma once

namespace platform {

// Registers AudioSource so templates can name it before any code has used it.
void registerAudioTypes();

}  // namespace platform
