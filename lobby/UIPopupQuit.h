#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Button.h"

// The quit question of the UI root. Not a popup of the stack: the back-key chain and its own
// "NoButton" show and hide it. Its buttons are told apart by their names.
class UIPopupQuit : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIPopupQuit>& t);

    // "YesButton": stores the town's leaving time, then asks the engine to quit (the game root's quit
    // hook saves). "NoButton": a battle plays on at speed 1; the question hides. Any other: nothing.
    void btnClick(platform::GameObject& pressed);

    std::vector<platform::Ref<platform::Button>> _myButtons;

protected:
    void Awake() override;
    void OnEnable() override;
};
