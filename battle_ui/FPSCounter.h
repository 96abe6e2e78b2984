#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Text;
}

// The frame counter, kept across scene loads: every `frequency` seconds of real time it divides the
// frames drawn since the last measurement by the seconds elapsed and keeps the rounded rate, for
// itself and in _gFramesPerSec. Template fields: "frequency", "_fpsText" (its own text).
class FPSCounter : public platform::Component {
public:
    static void describe(platform::TypeBuilder<FPSCounter>& t);

    static inline int _gFramesPerSec = 0;

    float frequency = 0.5f;
    int FramesPerSec = 0;
    platform::Ref<platform::Text> _fpsText;

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Routine FPS();
};
