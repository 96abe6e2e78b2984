/*
 * Routes the panel's buttons into btnClick, which picks the action by the name of the clicked
 * object. Pausing is left to the top bar; leaving also lowers the play count and asks the scene
 * flow for the lobby.
 */
#include "battle_ui/UIShowPause.h"

#include <string>

#include "battle_ui/UIRootTopBar.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/SceneFlow.h"
#include "core/saved/UserData.h"
#include "core/sound/MGSound.h"

namespace {

// A toggle, not a resume: it ends the pause only because the panel is up while the battle is
// paused. Without a top bar it does nothing.
void togglePause() {
    if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) bar->setGameStatus();
}

}  // namespace

void UIShowPause::describe(platform::TypeBuilder<UIShowPause>& t) {
    t.field("_myButtons", &UIShowPause::_myButtons).method("btnClick", &UIShowPause::btnClick);
}

void UIShowPause::Awake() {
    // The handlers keep references and resolve them at the click, so a click that finds no panel
    // is dropped.
    const platform::Ref<UIShowPause> self(*this);
    for (const auto& button : _myButtons) {
        if (!button) continue;
        const platform::Ref<platform::GameObject> object(&button->gameObject());
        // Cleared first so that a click runs one handler; two would toggle the pause twice and
        // cancel out.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, object] {
            if (UIShowPause* pause = self.get()) pause->btnClick(object.get());
        });
    }
}

void UIShowPause::btnClick(platform::GameObject* inGo) {
    if (inGo == nullptr) return;
    for (const auto& button : _myButtons) {
        if (!button || &button->gameObject() != inGo) continue;
        const std::string& name = inGo->name();
        if (name == "ResumeButton") {
            togglePause();
        } else if (name == "RestartButton" || name == "MainMenuButton") {
            // Neither restarts the battle: both leave it, and a battle left does not count as played.
            togglePause();
            int& playCount = UserData::_myAutoBalData.playCount;
            // The count stops at 0: 3 becomes 2, and 0 stays 0.
            playCount = playCount - 1 < 0 ? 0 : playCount - 1;
            if (SceneFlow* flow = GameSceneClass::_gSceneFlow)
                flow->changeSceneWithLoading(eSceneName::Lobby);
        } else {
            // An unknown name does nothing and plays no sound.
            continue;
        }
        MGSound::instance().playEff("fx_click_02", 1.0f, false);
        return;
    }
}
