#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

namespace platform {

float Time::deltaTime() {
    return Engine::current().time().deltaTime();
}
float Time::unscaledDeltaTime() {
    return Engine::current().time().unscaledDeltaTime();
}
float Time::timeScale() {
    return Engine::current().time().timeScale();
}
void Time::setTimeScale(float scale) {
    Engine::current().time().setTimeScale(scale);
}
float Time::time() {
    return static_cast<float>(Engine::current().time().time());
}
double Time::timeAsDouble() {
    return Engine::current().time().time();
}
float Time::unscaledTime() {
    return static_cast<float>(Engine::current().time().unscaledTime());
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Engine::current().time().unscaledTime());
}
std::int64_t Time::frameCount() {
    return Engine::current().time().frameCount();
}
int Time::targetFrameRate() {
    return Engine::current().time().targetFrameRate();
}
void Time::setTargetFrameRate(int fps) {
    Engine::current().time().setTargetFrameRate(fps);
}
double Time::unixSeconds() {
    return Engine::current().clock().unixSeconds();
}

}  // namespace platform
