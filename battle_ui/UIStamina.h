#pragma once

#include "platform/engine/Component.h"

// The stamina ticker of the top bar: while `_update` is set it counts stamina and keys up on
// their Unix-second timers and redraws them.
class UIStamina : public platform::Component {
public:
    // Recomputes stamina and then keys from their timers (catching up after an absence).
    void Init();

    bool _update = true;
};
