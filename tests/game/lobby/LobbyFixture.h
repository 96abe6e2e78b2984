#pragma once

#include <string>

#include <gtest/gtest.h>

#include "battle_ui/UIRootTopBar.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserData.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserStageData.h"
#include "lobby/UIRootLobby.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Objects.h"
#include "platform/ui/UiDriver.h"
#include "tests/game/battle_ui/TopBarFixture.h"

// The UI root, the lobby root and the top bar made from their shipped templates, in the order the
// scene manager makes them, over milestones 30 (Return), 20, 3 (towers), 6 (items), 5 (shop) and
// 8 (town). The saved state is set before the lobby is made, as a lobby entry reads it then.
class LobbyFixture : public TopBarFixture {
protected:
    void SetUp() override {
        TopBarFixture::SetUp();
        loadTablesFromText(kLobbyTables);
        Global::_textDic["UI_Stage_09"] = "Opens at wave {0}";
        UserData::_myWaveData.idx = 1;
        UserData::_myWaveData._myBestWaveIdx = 1;
        log().clear();
        log().setOn(true);
    }

    UIRootLobby& makeLobby() {
        lobby = make<UIRootLobby>("UIRootLobby", &root->transform());
        bar = make<UIRootTopBar>("UISubTopBars", &root->transform());
        engine.step();
        return *lobby;
    }
    // Destroys the lobby and the bar, for the next case of a table.
    void leaveLobby() {
        if (lobby) platform::Destroy(lobby->gameObject());
        if (bar) platform::Destroy(bar->gameObject());
        engine.step();
        lobby = nullptr;
        bar = nullptr;
    }

    platform::EventLog& log() const { return engine.core().service<platform::EventLog>(); }
    // How many lines of the event log's channel contain the text.
    int count(const std::string& channel, const std::string& text) const {
        int n = 0;
        const std::string tag = " " + channel + " ";
        for (const std::string& line : log().lines()) {
            const auto at = line.find(tag);
            n += at != std::string::npos && line.find(text, at) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    bool shown(const platform::Ref<platform::GameObject>& object) const {
        return object && object->activeInHierarchy();
    }

    static constexpr const char* kLobbyTables = R"({
        "Reward": {"_gdeSchema": "Reward", "UpgradeVal": [0.5, 4.0]},
        "Extra": {"_gdeSchema": "ExtraValue", "StorageCnt": 1000, "WorkerTime": 600, "ShopActive": 1,
                  "CheckWave": [30, 20, 3, 6, 5, 8, 10, 12]},
        "Version": {"_gdeSchema": "GameVersion", "BuildType": "LIVE"},
        "EtcStage": {"_gdeSchema": "EtcStage", "BaseStamina": 30, "TimeStamina": 600, "EnergyAddCnt": 5},
        "EtcValues": {"_gdeSchema": "EtcValues", "KeyBasicCnt": 5, "KeyUpMaxCnt": 2, "KeyCoolTime": 900}
    })";

    UIRootLobby* lobby = nullptr;
    UIRootTopBar* bar = nullptr;
    platform::UiDriver driver{engine.core()};
};
