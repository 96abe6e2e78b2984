#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// Calls onClick when a press is released over it while it is operable.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void describe(TypeBuilder<Button>& t);

    UiEvent<> onClick;

    // What a click does: onClick, if the button is active and operable. False when it was not.
    bool Press();
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace platform
