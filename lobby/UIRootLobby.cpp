#include "lobby/UIRootLobby.h"

#include <spdlog/spdlog.h>

#include "battle/managers/PlaySpeedChanger.h"
#include "battle_ui/UIRootTopBar.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/Bldg.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserData.h"
#include "core/sound/MGSound.h"
#include "core/tables/GDEBldgData.h"
#include "core/util/LocalPush.h"
#include "core/util/Util.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/text/NetFormat.h"
#include "platform/tween/Ease.h"
#include "platform/tween/UiTweens.h"

namespace {

// A reminder closer than this is not worth one.
constexpr int kMinimumLead = 1779;
constexpr float kMainFrameSlideTime = 0.1f;

void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void scheduleBuildingReminder(const Bldg& b, int now) {
    const GDEBldgData* row = b.GetBldgData();
    const std::string name =
        Global::getText(row != nullptr ? row->IndexName() : b._bldgIndexName.value_or(""));
    LocalPush::Schedule(b._endTime - now,
                        platform::NetFormat::Format(Global::getText("LocalPush_Title"), name),
                        platform::NetFormat::Format(Global::getText("LocalPush_desc"), name));
}

}  // namespace

void UIRootLobby::describe(platform::TypeBuilder<UIRootLobby>& t) {
    t.field("_gateHpText", &UIRootLobby::_gateHpText)
        .field("_notifyPopupObj", &UIRootLobby::_notifyPopupObj)
        .field("_heroGetPopupObj", &UIRootLobby::_heroGetPopupObj)
        .field("MAINFRM_INIT_POS", &UIRootLobby::MAINFRM_INIT_POS)
        .field("popupCloseScreenObj", &UIRootLobby::popupCloseScreenObj)
        .field("mainFrameObj", &UIRootLobby::mainFrameObj)
        .field("subPopupObj", &UIRootLobby::subPopupObj)
        .field("tglShop", &UIRootLobby::tglShop);
}

void UIRootLobby::Awake() {
    GameSceneClass::_gLobbyUiRoot = this;
    Global::_nowGameMode = eNowGameMode::GateLobby;
    // A lobby without a main frame counts as one slid out, so the back key goes on to the quit
    // question.
    bMainFrameHide = true;
    if (mainFrameObj) {
        mainFrmTrm = mainFrameObj->GetComponent<platform::RectTransform>();
        if (mainFrmTrm) mainFrmTrm->setAnchoredPosition({MAINFRM_INIT_POS, 0.0f});
        beforeTabId = 1;
    }
}

void UIRootLobby::OnEnable() {
    Global::_nowGameMode = eNowGameMode::GateLobby;
    if (!mainFrmTrm) return;
    mainFrmTrm->setAnchoredPosition({MAINFRM_INIT_POS + MAINFRM_OPEN_POS, 0.0f});
    bMainFrameHide = false;
    setShown(popupCloseScreenObj, true);
}

void UIRootLobby::setAniMainFrmUi(bool bInOut) {
    setShown(subPopupObj, false);
    setShown(popupCloseScreenObj, !bInOut);
    if (mainFrmTrm) {
        platform::UiTweens::anchorPosX(*mainFrmTrm, bInOut ? 0.0f : -500.0f, kMainFrameSlideTime)
            ->setEase(platform::Ease::OutFlash);
        spdlog::debug("main frame x {}", mainFrmTrm->anchoredPosition().x);
    }
    bMainFrameHide = bInOut;
}

void UIRootLobby::Start() {
    InitLobbyData();
}

void UIRootLobby::InitLobbyData() {
    PlaySpeedChanger::Set(1.0f);
    // The loading art after a Return is shown once.
    GameSceneClass::_gLoadingType = 0;
}

platform::Ref<platform::CanvasGroup> UIRootLobby::canvasGroup() const {
    return GetComponent<platform::CanvasGroup>();
}

void UIRootLobby::TownLocalPushCheck() {
    const int now = Util::GetUnixTime();
    if (UserData::_bldgLocalPush == 0) {
        const Bldg* earliest = nullptr;
        UserData::_myBldgData.ForEach([&](const int32_t& no, const Bldg& b) {
            if (no == 0 || b._endTime <= 0 || b._endTime - now <= kMinimumLead) return;
            if (earliest == nullptr || b._endTime < earliest->_endTime) earliest = &b;
        });
        if (earliest != nullptr) {
            UserData::_bldgLocalPush = earliest->_bldgNo;
            PlayerPrefEx::setInt("_bldgLocalPush", UserData::_bldgLocalPush);
            scheduleBuildingReminder(*earliest, now);
        }
    }
    if (UserData::_hallLocalPush == 0) {
        const Bldg* hall = UserData::_myBldgData.Find(0);
        if (hall == nullptr) {
            spdlog::warn("TownLocalPushCheck: the player has no town hall");
            return;
        }
        if (hall->_endTime - now > kMinimumLead) {
            scheduleBuildingReminder(*hall, now);
            UserData::_hallLocalPush = 1;
            PlayerPrefEx::setInt("_hallLocalPush", 1);
        }
    }
}

void UIRootLobby::moveMainFrameUi(int tabId) {
    MGSound::instance().playEff("fx_click_02", 1.0f, false);
    if (tabId == beforeTabId) {
        setAniMainFrmUi(!bMainFrameHide);
    } else {
        beforeTabId = tabId;
        if (!bMainFrameHide) return;
        setAniMainFrmUi(false);
    }
    if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) bar->OffMoreBtn();
}
