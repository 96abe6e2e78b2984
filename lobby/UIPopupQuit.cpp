/*
 * Answers the quit question by routing each listed button through btnClick, which finds the
 * pressed object in _myButtons and then decides by its name. Awake wires the listeners once, and
 * each enabling moves the question to the end of its siblings.
 */
#include "lobby/UIPopupQuit.h"

#include "core/registry/Global.h"
#include "core/saved/UserTownData.h"
#include "core/util/Util.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

void UIPopupQuit::describe(platform::TypeBuilder<UIPopupQuit>& t) {
    t.field("_myButtons", &UIPopupQuit::_myButtons);
}

void UIPopupQuit::Awake() {
    for (const auto& button : _myButtons) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self = platform::Ref<UIPopupQuit>(*this),
                                     pressed = platform::Ref<platform::GameObject>(button->gameObject())] {
            UIPopupQuit* quit = self.get();
            if (quit != nullptr && pressed) quit->btnClick(*pressed);
        });
    }
}

void UIPopupQuit::OnEnable() {
    transform().SetAsLastSibling();
}

void UIPopupQuit::btnClick(platform::GameObject& pressed) {
    for (const auto& button : _myButtons) {
        // Matched by object identity first, so an object outside _myButtons does nothing even if
        // it bears one of the two names.
        if (!button || &button->gameObject() != &pressed) continue;
        if (pressed.name() == "YesButton") {
            UserTownData::SetOutTime(Util::GetUnixTime());
            engine().requestQuit();
        } else if (pressed.name() == "NoButton") {
            // Outside a battle the game state and time scale stay as they are.
            if (Global::_nowGameMode == eNowGameMode::BattleGround) {
                Global::_gameStat = eGameStatus::Playing;
                platform::Time::setTimeScale(1.0f);
            }
            gameObject().SetActive(false);
        }
        return;
    }
}
