#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Vector2.h"

namespace platform {

// Draws the text on the same object four more times around itself in the effect colour.
class Outline : public Component {
public:
    static void describe(TypeBuilder<Outline>& t) {
        t.field("effectColor", &Outline::effectColor).field("effectDistance", &Outline::effectDistance);
    }

    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
};

}  // namespace platform
