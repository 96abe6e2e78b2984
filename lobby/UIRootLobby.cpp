#include "lobby/UIRootLobby.h"

#include <spdlog/spdlog.h>

#include "battle/managers/PlaySpeedChanger.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/Bldg.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserData.h"
#include "core/tables/GDEBldgData.h"
#include "core/util/LocalPush.h"
#include "core/util/Util.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/text/NetFormat.h"

namespace {

// A reminder closer than this is not worth one.
constexpr int kMinimumLead = 1779;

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
        .field("_heroGetPopupObj", &UIRootLobby::_heroGetPopupObj);
}

void UIRootLobby::Awake() {
    GameSceneClass::_gLobbyUiRoot = this;
    Global::_nowGameMode = eNowGameMode::GateLobby;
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
