#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Text;
}

// A debug read-out: the frame rate the frame counter measured last. Template field: "_myFPS".
class UIShowFPS : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIShowFPS>& t);

    platform::Ref<platform::Text> _myFPS;
    std::string _mySb;

protected:
    void Awake() override;
    void Update() override;
};
