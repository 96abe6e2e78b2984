/*
 * Forwards the clock calls that need the full Engine type, which lets Time.h manage with a forward
 * declaration and keep its frequent reads inline.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

namespace platform {

const FrameTime& Time::noEngine() {
    return Engine::current().time();
}

void Time::setTimeScale(float scale) {
    Engine::current().time().setTimeScale(scale);
}
void Time::setTargetFrameRate(int fps) {
    Engine::current().time().setTargetFrameRate(fps);
}
double Time::unixSeconds() {
    return Engine::current().clock().unixSeconds();
}

}  // namespace platform
