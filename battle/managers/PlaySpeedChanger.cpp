#include "battle/managers/PlaySpeedChanger.h"

#include "platform/engine/Time.h"

// Out of line, so that the sources including the header do not each compile their construction
// and destruction.
std::vector<float> PlaySpeedChanger::speeds;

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
