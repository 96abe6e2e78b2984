#pragma once

#include <SDL.h>

namespace platform {

class Engine;

// Turns window events into the engine's input: the left mouse button is touch 0 and the pointer,
// Escape is the back key, typed text and Backspace/Return go to the focused text field, focus changes
// are focus events, minimising and restoring pause and resume, a resize changes the Display, closing
// the window asks the engine to quit. `windowHeight` flips mouse rows into the interface's y-up space.
class SdlInput {
public:
    static void apply(const SDL_Event& event, Engine& engine, int windowHeight);
};

}  // namespace platform
