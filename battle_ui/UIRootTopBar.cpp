/*
 * Runs the bar at the top of the lobby and of a battle. Awake puts the live instance in
 * GameSceneClass::_gTopBarUiRoot, wires the buttons in code and picks a layout by the current
 * scene; initTopBarGameStart later switches to the battle layout. The pause path goes from the
 * button through btnClickPause to setGameStatus, which moves Global::_gameStat, the time scale and
 * the pause panel together. The other handlers mostly show a popup object or pass the request to
 * the lobby root, and TownRewardCheck works on saved data without touching the bar.
 */
#include "battle_ui/UIRootTopBar.h"

#include <spdlog/spdlog.h>

#include "battle/managers/PlaySpeedChanger.h"
#include "battle_ui/UIEnergyPopup.h"
#include "battle_ui/UIShowShipReward.h"
#include "battle_ui/UIStamina.h"
#include "core/enums/eWorkerType.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/registry/SceneFlow.h"
#include "core/saved/UserData.h"
#include "core/saved/UserStageData.h"
#include "core/saved/UserTownData.h"
#include "core/sound/MGSound.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEExtraValueData.h"
#include "core/util/Util.h"
#include "lobby/UIRoot.h"
#include "lobby/UIRootLobby.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kMoreFadeTime = 0.35f;
constexpr int kShopTab = 4;

void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void clickSound() {
    MGSound::instance().playEff("fx_click_02", 1.0f, false);
}

// The object's button now calls only `action`.
void bindButton(const platform::Ref<platform::GameObject>& object, std::function<void()> action) {
    // An unset field or an object without a Button is skipped, so a template may leave either out.
    if (!object) return;
    platform::Button* button = object->GetComponent<platform::Button>();
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

// With no scene flow registered this answers false, and Awake then takes the battle branch.
bool inLobbyScene() {
    return GameSceneClass::_gSceneFlow != nullptr &&
           GameSceneClass::_gSceneFlow->curScene() == eSceneName::Lobby;
}

}  // namespace

// The strings tie template data to the members, so they must match the template's names. _pauseTrm
// is not listed because Awake takes it from _pausePopupObj.
void UIRootTopBar::describe(platform::TypeBuilder<UIRootTopBar>& t) {
    t.field("_hpBarObj", &UIRootTopBar::_hpBarObj)
        .field("_bossHpBarObj", &UIRootTopBar::_bossHpBarObj)
        .field("_pausePopupObj", &UIRootTopBar::_pausePopupObj)
        .field("_settingPopupObj", &UIRootTopBar::_settingPopupObj)
        .field("_buffBarObj", &UIRootTopBar::_buffBarObj)
        .field("_pauseBtnObj", &UIRootTopBar::_pauseBtnObj)
        .field("_settingBtnObj", &UIRootTopBar::_settingBtnObj)
        .field("_plusBtnList", &UIRootTopBar::_plusBtnList)
        .field("_topCenterObj", &UIRootTopBar::_topCenterObj)
        .field("_noticePopupObj", &UIRootTopBar::_noticePopupObj)
        .field("_townRewardPopupObj", &UIRootTopBar::_townRewardPopupObj)
        .field("_goPostAlert", &UIRootTopBar::_goPostAlert)
        .field("_txtPostCnt", &UIRootTopBar::_txtPostCnt)
        .field("_cg", &UIRootTopBar::_cg)
        .field("_topSubOption", &UIRootTopBar::_topSubOption)
        .field("_profilePopupObj", &UIRootTopBar::_profilePopupObj)
        .field("_changeNickPopupObj", &UIRootTopBar::_changeNickPopupObj)
        .field("_rateUsPopupObj", &UIRootTopBar::_rateUsPopupObj)
        .field("_rankPopupObj", &UIRootTopBar::_rankPopupObj)
        .field("_uiStamina", &UIRootTopBar::_uiStamina)
        .method("btnClickPause", &UIRootTopBar::btnClickPause)
        .method("btnClickSetting", &UIRootTopBar::btnClickSetting)
        .method("OnClickOption", &UIRootTopBar::OnClickOption)
        .method("OnClickRank", &UIRootTopBar::OnClickRank)
        .method("OnClickPost", &UIRootTopBar::OnClickPost)
        .method("OnClicMyProfileBtn", &UIRootTopBar::OnClicMyProfileBtn)
        .method("OnClicGoogleAchievements", &UIRootTopBar::OnClicGoogleAchievements)
        .method("OnCliGoogleLeaderboard", &UIRootTopBar::OnCliGoogleLeaderboard)
        .method("OnClickMore", &UIRootTopBar::OnClickMore)
        .method("OffMoreBtn", &UIRootTopBar::OffMoreBtn)
        .method("OnClickShop", &UIRootTopBar::OnClickShop)
        .method("OnClickStamina", &UIRootTopBar::OnClickStamina)
        .method("OnClickShip", &UIRootTopBar::OnClickShip);
}

void UIRootTopBar::Awake() {
    _sb.clear();
    GameSceneClass::_gTopBarUiRoot = this;
    if (_pausePopupObj) {
        _pauseTrm = _pausePopupObj->GetComponent<platform::RectTransform>();
        // The panel starts off screen, whatever position the template gave it.
        placePausePanel(false);
    }
    // The callbacks hold this Ref instead of a bare this and look the bar up on each press, so a
    // press after the bar is gone does nothing.
    const platform::Ref<UIRootTopBar> self(*this);
    bindButton(_pauseBtnObj, [self] {
        if (UIRootTopBar* bar = self.get()) bar->btnClickPause();
    });
    bindButton(_settingBtnObj, [self] {
        if (UIRootTopBar* bar = self.get()) bar->btnClickSetting();
    });
    if (inLobbyScene()) {
        setShown(_hpBarObj, false);
        setShown(_bossHpBarObj, false);
        setShown(_buffBarObj, false);
        setShown(_pauseBtnObj, false);
        setShown(_settingBtnObj, true);
        setShown(_topCenterObj, true);
    } else {
        // The HP and buff bars keep their template state here; initTopBarGameStart is what shows
        // them.
        setShown(_pauseBtnObj, true);
        setShown(_settingBtnObj, false);
    }
    for (const auto& plus : _plusBtnList) {
        if (!plus) continue;
        plus->onClick.RemoveAllListeners();
        plus->onClick.AddListener([self] {
            // The plus buttons name no shop tab, hence -1.
            if (UIRootTopBar* bar = self.get()) bar->OnClickShop(-1);
        });
    }
    PlusBtnActiveCheck();
}

// The boss bar is left as it is, since it belongs on screen only while a boss or champion is in
// the field.
void UIRootTopBar::initTopBarGameStart() {
    setShown(_hpBarObj, true);
    setShown(_buffBarObj, true);
    setShown(_pauseBtnObj, true);
    setShown(_settingBtnObj, false);
    setShown(_topCenterObj, false);
}

// Reads saved progress at the moment of the call. Awake runs it once, so progress made later shows
// on the buttons only after another call.
void UIRootTopBar::PlusBtnActiveCheck() {
    const bool shown = UserStageData::_bestStageIdx > 5 || UserData::_myWaveData._myBestWaveIdx > 2;
    for (const auto& plus : _plusBtnList) {
        if (plus) plus->gameObject().SetActive(shown);
    }
}

void UIRootTopBar::btnClickPause() {
    clickSound();
    setGameStatus();
}

void UIRootTopBar::placePausePanel(bool shown) {
    if (!_pauseTrm) return;
    // Giving both offsets the same vector moves the rectangle without resizing it: (0, 0) lays its
    // edges on its anchors, and _screenHalf shifts it by that amount in x and y.
    const platform::Vector2 offset = shown ? platform::Vector2{0.0f, 0.0f} : Environments::_screenHalf;
    _pauseTrm->setOffsetMin(offset);
    _pauseTrm->setOffsetMax(offset);
}

void UIRootTopBar::setGameStatus() {
    // Any status other than Playing takes the resume branch, not just Paused, so a call before the
    // battle is running starts play.
    if (Global::_gameStat != eGameStatus::Playing) {
        Global::_gameStat = eGameStatus::Playing;
        PlaySpeedChanger::Set(PlaySpeedChanger::lastSpeed());
        placePausePanel(false);
        setShown(_pausePopupObj, false);
    } else {
        Global::_gameStat = eGameStatus::Paused;
        // Time is stopped directly, not through PlaySpeedChanger, so pausing does not hand it a
        // speed of 0 and the resume branch can ask for lastSpeed().
        platform::Time::setTimeScale(0.0f);
        setShown(_pausePopupObj, true);
        placePausePanel(true);
    }
}

void UIRootTopBar::btnClickSetting() {
    clickSound();
    setShown(_settingPopupObj, true);
}

// Opens the same popup as btnClickSetting, but without the click sound.
void UIRootTopBar::OnClickOption() {
    setShown(_settingPopupObj, true);
}

void UIRootTopBar::OnClickRank() {
    setShown(_rankPopupObj, true);
}

void UIRootTopBar::OnClickPost() {
    // The mailbox is the lobby's mail button, which this lobby does not carry.
    spdlog::info("the mailbox has no host in this lobby");
}

void UIRootTopBar::OnClicMyProfileBtn() {
    setShown(_profilePopupObj, true);
}

// Callers must have checked _cg. Interactability switches before the fade begins, so a closing
// menu stops taking input at once instead of after 0.35.
void UIRootTopBar::fadeMoreMenu(float to) {
    _cg->setInteractable(to > 0.0f);
    platform::UiTweens::fade(*_cg, to, kMoreFadeTime);
}

void UIRootTopBar::OnClickMore() {
    transform().SetAsLastSibling();
    if (!_cg) return;
    // The alpha itself is the open or closed state. Part way through a fade, at 0.4 for example,
    // neither test matches and the press is ignored. A template alpha other than exactly 0 or 1
    // would leave the menu stuck for this button.
    if (_cg->alpha == 0.0f) {
        fadeMoreMenu(1.0f);
    } else if (_cg->alpha == 1.0f) {
        fadeMoreMenu(0.0f);
    }
}

// Asks for the close whatever the alpha is, so unlike OnClickMore it also acts during a fade.
void UIRootTopBar::OffMoreBtn() {
    transform().SetAsLastSibling();
    if (_cg) fadeMoreMenu(0.0f);
}

void UIRootTopBar::OnClickShop(int idx) {
    // Without a live lobby root there is no shop tab to select, and the press ends here.
    UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get();
    if (lobby == nullptr) return;
    if (lobby->tglShop) lobby->tglShop->setIsOn(true);
    if (lobby->bMainFrameHide) lobby->moveMainFrameUi(kShopTab);
    if (idx != -1) spdlog::info("shop tab {} asked; the lobby has no shop board", idx);
}

void UIRootTopBar::OnClickStamina() {
    // A popup that is already registered is used again, which avoids stacking a second one; Init
    // runs on both paths so that each opening starts from fresh contents.
    if (UIEnergyPopup* popup = GameSceneClass::_gUIEnergyPopup.get()) {
        popup->Init();
        return;
    }
    platform::GameObject* made = UIRoot::MakeOnRoot(ePrefabs::UIEnergyPopup);
    if (made == nullptr) {
        spdlog::warn("no refill popup template or UI root; the stamina refill is not shown");
        return;
    }
    if (UIEnergyPopup* popup = made->GetComponent<UIEnergyPopup>()) popup->Init();
}

void UIRootTopBar::OnClickShip() {
    UIShowShipReward::Open();
}

// The callback captures nothing and reads the saved data when it fires, so it needs no live bar
// and sees upgrades or a leaving time changed during the delay.
void UIRootTopBar::TownRewardCheck() {
    Util::CallFuncAfterTime(
        1.0f,
        [] {
            const int workers = UserTownData::GetWorkerUpgradeCnt(eWorkerType::JewelWorker) +
                                UserTownData::GetWorkerUpgradeCnt(eWorkerType::GoldWorker) +
                                UserTownData::GetWorkerUpgradeCnt(eWorkerType::WoodWorker);
            const int away = Util::GetUnixTime() - UserTownData::_outUnixTime;
            // An empty table gives a threshold of 0, so any absence that is not negative then
            // counts as long enough.
            const int workerTime =
                DBLoader::extraValDts().empty() ? 0 : DBLoader::extraValDts().front().WorkerTime();
            // With a threshold of 600 and a leaving time of 1000, a check at 1700 finds 700 s away
            // and keeps the time, while one at 1500 finds 500 s and clears it. The test against 0
            // matters because without a leaving time, away would be the whole Unix time and would
            // pass.
            if (UserTownData::_outUnixTime != 0 && workers > 0 && away >= workerTime) {
                // The leaving time is what the reward is paid from: it stays until a reward
                // popup exists to pay it.
                spdlog::info("offline town reward of {} s is due; no reward popup to show it yet", away);
                return;
            }
            // Too short an absence, or one without upgraded workers, is dropped; 0 means that no
            // leaving time is recorded.
            UserTownData::SetOutTime(0);
        },
        nullptr);
}
