#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

// The battle screen's wave bar: "WAVE n" and the elapsed spawn time of the wave against its
// maximum, so the bar fills from 0 to 1. Template fields: "_wavSlider", "_waveNumText".
class UIShowWaveTimer : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIShowWaveTimer>& t);

    platform::Ref<platform::Slider> _wavSlider;
    platform::Ref<platform::Text> _waveNumText;
    int _prevWavInt = 0;
    int _curWavInt = 0;
    std::string _mySb;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void drawWaveText();
};
