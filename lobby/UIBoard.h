#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

// A tab board of the lobby's main frame. The lobby asks the board in view to recolour its prices
// after a purchase changed what the player can afford.
class UIBoard : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIBoard>&) {}

    virtual void RefreshTextColor() = 0;
};
