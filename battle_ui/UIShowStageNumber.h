#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Text;
}

// The stage number text of the battle screen; it shows what its template sets. Template field:
// "_mySubStageText".
class UIShowStageNumber : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIShowStageNumber>& t);

    platform::Ref<platform::Text> _mySubStageText;
    std::string _mySb;

protected:
    void Awake() override;
};
