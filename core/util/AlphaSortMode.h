#pragma once

#include "platform/engine/Component.h"

// Makes the camera on the same object sort transparent pictures orthographically.
class AlphaSortMode : public platform::Component {
protected:
    void Awake() override;
};
