#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

// The battle screen's WP gauge: the player's whole WP as a number and the WP against the cap on a
// 400-wide slider with one tick line per WP unit. It gives the player the battle's start WP.
// Template fields: "_myWPText", "_mySlider", "_temp" (the WP icon, where pickups fly) and
// "_gageLine" (the tick lines).
class UIShowMyWP : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIShowMyWP>& t);

    static constexpr float kGaugeWidth = 400.0f;

    platform::Ref<platform::Text> _myWPText;
    platform::Ref<platform::Slider> _mySlider;
    int _prevWPInt = 0;
    int _curWPInt = 0;
    std::string _mySb;
    platform::Ref<platform::Transform> _temp;
    std::vector<platform::Ref<platform::Transform>> _gageLine;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
