/*
 * Each call looks up the Display service of the current engine anew and forwards to it, so nothing
 * is cached here between calls.
 */
#include "platform/ui/Screen.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Display.h"

namespace platform {

int Screen::width() {
    return Engine::current().service<Display>().width();
}

int Screen::height() {
    return Engine::current().service<Display>().height();
}

float Screen::dpi() {
    return static_cast<float>(Engine::current().service<Display>().dpi());
}

void Screen::SetResolution(int width, int height) {
    Engine::current().service<Display>().setSize(width, height);
}

}  // namespace platform
