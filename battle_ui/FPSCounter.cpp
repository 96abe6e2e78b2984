/*
 * Measures the frame rate in an endless coroutine that Start launches: each round samples the
 * frame count and the real time, waits, then publishes the rate.
 */
#include "battle_ui/FPSCounter.h"

#include <cmath>

#include "platform/engine/Objects.h"
#include "platform/engine/Time.h"
#include "platform/text/NetFormat.h"
#include "platform/ui/Text.h"

void FPSCounter::describe(platform::TypeBuilder<FPSCounter>& t) {
    t.field("frequency", &FPSCounter::frequency).field("_fpsText", &FPSCounter::_fpsText);
}

void FPSCounter::Awake() {
    platform::DontDestroyOnLoad(gameObject());
}

void FPSCounter::Start() {
    StartCoroutine(FPS(), "FPS");
}

platform::Routine FPSCounter::FPS() {
    for (;;) {
        // Both samples are taken before the wait, so the rate rests on the time that really
        // passed, not on frequency: 31 frames in 0.52 s make 59.6, shown as 60.
        const std::int64_t lastFrameCount = platform::Time::frameCount();
        const float lastTime = platform::Time::realtimeSinceStartup();
        // Waiting in real time keeps the measurement going when play is paused or sped up.
        co_await platform::RealSeconds{frequency};
        const float timeSpan = platform::Time::realtimeSinceStartup() - lastTime;
        const auto frames = static_cast<float>(platform::Time::frameCount() - lastFrameCount);
        // Nearest, halves to even; a measurement over no time keeps the last rate.
        if (timeSpan > 0.0f) FramesPerSec = static_cast<int>(std::nearbyint(frames / timeSpan));
        _gFramesPerSec = FramesPerSec;
        if (_fpsText) _fpsText->setText(platform::NetFormat::Format("{0} FPS", FramesPerSec));
    }
}
