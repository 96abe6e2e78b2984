#include "lobby/MGLayer.h"

#include <algorithm>

#include "battle_ui/UIRootTopBar.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "lobby/UIPopup.h"
#include "lobby/UIRoot.h"
#include "lobby/UIRootLobby.h"
#include "platform/engine/PersistentInstance.h"

namespace {

bool shown(const platform::Ref<platform::GameObject>& object) {
    return object && object->activeSelf();
}

void toggleQuitPopup() {
    UIRoot* root = GameSceneClass::_gUiRoot.get();
    if (root == nullptr || !root->quitPopupObj) return;
    root->quitPopupObj->SetActive(!root->quitPopupObj->activeSelf());
}

// In a battle the back key is the pause button. After a battle's end the bar is hidden with its
// pause button: then the key only takes back a pause (one from going to the background, say) so that
// the result panel's return runs, and never freezes the game behind it.
void battleBackKey() {
    UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get();
    if (bar == nullptr) return;
    if (bar->gameObject().activeInHierarchy()) {
        bar->btnClickPause();
    } else if (Global::_gameStat == eGameStatus::Paused) {
        bar->setGameStatus();
    }
}

}  // namespace

void MGLayer::describe(platform::TypeBuilder<MGLayer>&) {}

MGLayer& MGLayer::instance() {
    return platform::PersistentInstance<MGLayer>::get("MGLayer");
}

void MGLayer::Awake() {
    platform::PersistentInstance<MGLayer>::claim(*this);
}

void MGLayer::OnDestroy() {
    platform::PersistentInstance<MGLayer>::release(*this);
}

void MGLayer::PushLayer(UIPopup& popup) {
    _layerList.emplace_back(popup);
}

void MGLayer::PopLayer(UIPopup& popup) {
    auto it = std::find(_layerList.begin(), _layerList.end(), platform::Ref<UIPopup>(popup));
    if (it != _layerList.end()) _layerList.erase(it);
}

void MGLayer::ClearLayerList() {
    _layerList.clear();
}

UIPopup* MGLayer::liveTop() {
    std::erase_if(_layerList, [](const platform::Ref<UIPopup>& popup) { return !popup; });
    return _layerList.empty() ? nullptr : _layerList.back().get();
}

void MGLayer::TopLayerClose() {
    if (Global::_gameStat == eGameStatus::Lodding) return;
    if (Global::_gameStat == eGameStatus::Tutorial) {
        toggleQuitPopup();
        return;
    }
    if (UIPopup* top = liveTop()) {
        if (top->_backKey) top->OnClose();
        return;
    }
    if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) bar->OffMoreBtn();
    UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get();
    if (lobby != nullptr && shown(lobby->subPopupObj)) {
        lobby->subPopupObj->SetActive(false);
        return;
    }
    if (Global::_nowGameMode == eNowGameMode::BattleGround) {
        battleBackKey();
        return;
    }
    if (lobby == nullptr || lobby->bMainFrameHide) {
        toggleQuitPopup();
        return;
    }
    lobby->setAniMainFrmUi(true);
}
