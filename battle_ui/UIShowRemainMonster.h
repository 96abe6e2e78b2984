#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Text;
}

// A debug read-out of the battle screen: the player's kills in this wave and the wave's monster total.
// Template field: "_myRemainMonText".
class UIShowRemainMonster : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIShowRemainMonster>& t);

    platform::Ref<platform::Text> _myRemainMonText;
    std::string _mySb;

protected:
    void Awake() override;
    void Update() override;
};
