#pragma once

#include <string>
#include <vector>

#include "battle/managers/MGBg.h"
#include "battle/managers/MGGameStatistics.h"
#include "battle/managers/MGWave.h"
#include "battle/managers/PlaySpeedChanger.h"
#include "battle_ui/UIRootGame.h"
#include "battle_ui/UIRootTopBar.h"
#include "battle_ui/UIStamina.h"
#include "core/CoreTypes.h"
#include "core/registry/CHECK_AUTH_INTERSTITIAL.h"
#include "online/AdNetworkManager.h"
#include "online/OnlineTypes.h"
#include "platform/engine/Time.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/sched/Scheduler.h"
#include "platform/services/EngineServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/battle/managers/CastleFixture.h"

// The castle side with two footmen and the Paladin, a wave running, the UI pieces the transition
// uses (black panel, top bar, battle screen with its result panel) and the advert stand-in: every
// load fills at once, a showing lasts 0 s.
class MGBgTest : public CastleFixture {
protected:
    // Three groups of one SlimeGreen and a SlimeBlue boss in the first wave; the first spawn waits
    // 1000 s, so nothing fights while a test runs.
    static constexpr const char* kWaveRows = R"({
        "Extra": {"_gdeSchema": "ExtraValue", "MonGroupStart": 3, "MonGroupBasic": 0.5, "MonGroupMax": 10,
                  "BossIdNum": 2, "StorageCnt": 1000, "GateEnhanceVal": 0.25, "IFSpawnDelay": 1000},
        "AW_1": {"_gdeSchema": "AutoWave", "GroupNum": 1, "StartNum": 1, "StreamNum": 1000, "Term": 0,
                 "Kind": "SlimeGreen", "Race": "Golem"},
        "AW_Boss": {"_gdeSchema": "AutoWave", "GroupNum": 2, "StartNum": 1, "StreamNum": 1000, "Term": 0,
                    "Kind": "SlimeBlue", "Race": "Golem"},
        "WP_0": {"_gdeSchema": "WavePattern", "PtrnList": [1]},
        "WP_1": {"_gdeSchema": "WavePattern", "PtrnList": [1]}
    })";

    void SetUp() override;

    void makeScreens();

    static platform::AdService& network() { return platform::EngineServices::current().adverts(); }

    // Lines of the log holding the text.
    int count(const std::string& text) const {
        int n = 0;
        for (const std::string& line : log().lines()) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    // The advert-view log requests, by index.
    std::vector<int> logRequests() const {
        std::vector<int> indexes;
        for (const std::string& line : log().lines()) {
            const std::size_t at = line.find("log_interstitial index=");
            if (at != std::string::npos) indexes.push_back(std::stoi(line.substr(at + 23)));
        }
        return indexes;
    }
    int shows() const {
        int n = 0;
        for (const std::string& call : network().calls()) n += call == "show interstitial" ? 1 : 0;
        return n;
    }
    // Steps until the background state has been started `times` more times.
    bool runUntilState(const char* state, int times = 1) {
        const int target = count(std::string("bg ") + state) + times;
        return runUntil([&] { return count(std::string("bg ") + state) >= target; }, 10);
    }

    AdNetworkManager* adverts = nullptr;
    MGBg* bg = nullptr;
    platform::Image* panel = nullptr;
    UIRootTopBar* topBar = nullptr;
    platform::GameObject* resultPanel = nullptr;
};
