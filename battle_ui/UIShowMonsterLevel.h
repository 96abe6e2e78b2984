#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Text;
}

// A debug read-out of the battle screen: the level of this battle's monsters. Template field:
// "_MonLevelText".
class UIShowMonsterLevel : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIShowMonsterLevel>& t);

    platform::Ref<platform::Text> _MonLevelText;
    std::string _mySb;

protected:
    void Awake() override;
    void Update() override;
};
