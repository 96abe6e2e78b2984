/*
 * Binds the stage text and clears the buffer; no code here writes to the text.
 */
#include "battle_ui/UIShowStageNumber.h"

#include "platform/ui/Text.h"

void UIShowStageNumber::describe(platform::TypeBuilder<UIShowStageNumber>& t) {
    t.field("_mySubStageText", &UIShowStageNumber::_mySubStageText);
}

void UIShowStageNumber::Awake() {
    _mySb.clear();
}
