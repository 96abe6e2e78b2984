#include "battle/managers/PlaySpeedChanger.h"

#include "platform/engine/Time.h"

void PlaySpeedChanger::Init() {
    speeds.clear();
    speeds.push_back(platform::Time::timeScale());
}

void PlaySpeedChanger::Set(float speed) {
    if (speeds.empty()) Init();
    speeds.back() = speed;
    platform::Time::setTimeScale(speed);
}

float PlaySpeedChanger::lastSpeed() {
    return speeds.empty() ? 0.0f : speeds.back();
}
