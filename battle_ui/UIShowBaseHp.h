#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

// The top bar's castle HP bar: the whole HP as a short number, rewritten only when it changes, and
// the HP against its maximum on the slider. Template fields: "_bpText", "_bpSlider".
class UIShowBaseHp : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIShowBaseHp>& t);

    platform::Ref<platform::Text> _bpText;
    platform::Ref<platform::Slider> _bpSlider;
    float _prevBpInt = 0;
    float _curBpInt = 0;
    std::string _mySb;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The HP this bar follows and its maximum.
    virtual float currentHp() const;
    virtual float maximumHp() const;

private:
    void drawSlider();
};
