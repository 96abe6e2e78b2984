#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace platform {
class RectTransform;
}
class UIStamina;

// The top bar's root, made on every arrival in the lobby; registers itself in
// GameSceneClass::_gTopBarUiRoot. It carries the currency strip, the stamina ticker, the HP and buff
// bars of a battle, the pause toggle with its panel, the more menu, the shop plus buttons and the hosts
// of several popups; it switches between the lobby and the battle layout and checks the offline town
// reward when the app comes back. A popup host left unset shows nothing.
class UIRootTopBar : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIRootTopBar>& t);

    // Battle layout: castle HP bar, buff bar and pause button shown; settings button and centre group
    // hidden.
    void initTopBarGameStart();
    // The plus buttons show from best stage 6 or best wave index 3 on.
    void PlusBtnActiveCheck();
    // The pause button: a click, then the pause toggle.
    void btnClickPause();
    // The pause toggle: Playing becomes Paused (time stopped, pause panel shown) and anything else
    // becomes Playing (the remembered play speed again, pause panel moved off screen).
    void setGameStatus();
    void btnClickSetting();
    void OnClickOption();
    void OnClickRank();
    void OnClickPost();
    void OnClicMyProfileBtn();
    void OnClicGoogleAchievements() {}
    void OnCliGoogleLeaderboard() {}
    // Opens the more menu when it is closed and closes it when open; nothing while it fades.
    void OnClickMore();
    void OffMoreBtn();
    // The lobby's shop tab; idx -1 keeps the shop board's tab.
    void OnClickShop(int idx);
    // The stamina refill popup, made under the UI root the first time.
    void OnClickStamina();
    // The ship reward popup, made under the UI root the first time.
    void OnClickShip();
    // Checks the offline town reward one second later.
    void TownRewardCheck();

    std::string _sb;
    platform::Ref<platform::GameObject> _hpBarObj;
    platform::Ref<platform::GameObject> _bossHpBarObj;
    platform::Ref<platform::GameObject> _pausePopupObj;
    platform::Ref<platform::GameObject> _settingPopupObj;
    platform::Ref<platform::GameObject> _buffBarObj;
    platform::Ref<platform::GameObject> _pauseBtnObj;
    platform::Ref<platform::GameObject> _settingBtnObj;
    std::vector<platform::Ref<platform::Button>> _plusBtnList;
    platform::Ref<platform::GameObject> _topCenterObj;
    // The pause panel's rectangle, taken on creation.
    platform::Ref<platform::RectTransform> _pauseTrm;
    platform::Ref<platform::GameObject> _noticePopupObj;
    platform::Ref<platform::GameObject> _townRewardPopupObj;
    platform::Ref<platform::GameObject> _goPostAlert;
    platform::Ref<platform::Text> _txtPostCnt;
    platform::Ref<platform::CanvasGroup> _cg;
    platform::Ref<platform::GameObject> _topSubOption;
    platform::Ref<platform::GameObject> _profilePopupObj;
    platform::Ref<platform::GameObject> _changeNickPopupObj;
    platform::Ref<platform::GameObject> _rateUsPopupObj;
    platform::Ref<platform::GameObject> _rankPopupObj;
    platform::Ref<UIStamina> _uiStamina;

protected:
    void Awake() override;

private:
    void placePausePanel(bool shown);
    void fadeMoreMenu(float to);
};
