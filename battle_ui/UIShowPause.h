#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Button.h"

// The top bar's pause panel, shown while a battle is paused. Its buttons are told apart by their
// objects' names: "ResumeButton" resumes; "RestartButton" and "MainMenuButton" both resume and go
// back to the lobby, taking the battle out of the play count. Template field: "_myButtons".
class UIShowPause : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIShowPause>& t);

    void btnClick(platform::GameObject* inGo);

    std::vector<platform::Ref<platform::Button>> _myButtons;

protected:
    void Awake() override;
};
