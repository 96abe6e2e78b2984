/*
 * Runs the change from one won wave to the next as a small state machine over a black screen
 * panel. None polls the stage driver for a victory, FadeOut darkens the screen, ChangeBg opens the
 * result panel or restarts the automatic battle, FadeIn brightens it again and Done leads back to
 * None. Each routine loops or waits while its state holds, sets _stageStat to the following one
 * and calls NextState last. The stage driver's _bVictory starts the cycle, and its _bAutoInstOn
 * hands the start of the next wave to the game's resume when an advert is shown.
 */
#include "battle/managers/MGBg.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>

#include <spdlog/spdlog.h>

#include "battle/managers/MGGame.h"
#include "battle/managers/MGGameStatistics.h"
#include "battle/managers/MGStage.h"
#include "battle_ui/UIRootGame.h"
#include "battle_ui/UIRootTopBar.h"
#include "combatants/heroes/MGHero.h"
#include "core/enums/EnumText.h"
#include "core/registry/CHECK_AUTH_INTERSTITIAL.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/registry/InterstitialRules.h"
#include "core/saved/UserData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEGameVersionData.h"
#include "core/util/Util.h"
#include "online/AdNetworkManager.h"
#include "online/MGNetwork.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/ui/Image.h"

namespace {

// The advert-view log codes of the two rules between automatic waves.
constexpr int kWinCountAdvert = 16;
constexpr int kWaveClearAdvert = 17;

MGStage* stageDriver() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gStageManager.get() : nullptr;
}

MGHero* heroManager() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gHeroManager.get() : nullptr;
}

void setActive(const platform::Ref<platform::GameObject>& object, bool on, const char* what) {
    if (platform::GameObject* o = object.get()) {
        o->SetActive(on);
    } else {
        spdlog::info("background: no {}; that step is skipped", what);
    }
}

}  // namespace

// NextState starts routines by the text EnumName gives for the state, so each name here has to
// equal the eStageStatus entry of the same state. A new state needs both entries.
void MGBg::describe(platform::TypeBuilder<MGBg>& t) {
    t.routine("None", &MGBg::None)
        .routine("FadeOut", &MGBg::FadeOut)
        .routine("ChangeBg", &MGBg::ChangeBg)
        .routine("FadeIn", &MGBg::FadeIn)
        .routine("Done", &MGBg::Done);
}

void MGBg::Awake() {
    GameSceneClass::_mgBg = this;
    if (const platform::Template* container = Global::GetPrefab(ePrefabs::BgStage03)) {
        platform::GameObject& pictures = container->instantiate(engine(), &transform());
        // emplace keeps the first child of a name. A second child with the same name stays out of
        // the map, and setSubStageBg would not switch it.
        for (platform::GameObject* child : pictures.children()) _subObjList.emplace(child->name(), child);
    } else {
        spdlog::error("no BgStage03 template: the battlefield has no background");
    }
    _stageStat = eStageStatus::None;
}

void MGBg::Start() {
    NextState();
}

void MGBg::NextState() {
    platform::EventLog::record("bg", EnumName(_stageStat));
    StartCoroutine(EnumName(_stageStat));
}

// A name that matches no picture hides them all, since each picture is switched by its own
// comparison with mapName.
void MGBg::setSubStageBg(std::string_view mapName) {
    for (const auto& [name, picture] : _subObjList) {
        if (platform::GameObject* object = picture.get()) object->SetActive(name == mapName);
    }
}

platform::Routine MGBg::None() {
    while (_stageStat == eStageStatus::None) {
        MGStage* stage = stageDriver();
        if (stage && stage->_bVictory) {
            if (UIRootTopBar* topBar = GameSceneClass::_gTopBarUiRoot.get()) {
                topBar->gameObject().SetActive(false);
            } else {
                spdlog::info("background: no top bar to hide");
            }
            spdlog::info("========= Wave Clear..... Next Wave Loading.....");
            _stageStat = eStageStatus::FadeOut;
        }
        // The wait also follows the change of state, so the fade-out starts a frame after the
        // victory was seen.
        co_await platform::NextFrame{};
    }
    NextState();
}

platform::Routine MGBg::FadeOut() {
    return fade(eStageStatus::FadeOut, 0.0f, eStageStatus::ChangeBg);
}

platform::Routine MGBg::FadeIn() {
    return fade(eStageStatus::FadeIn, 1.0f, eStageStatus::Done);
}

// Alpha moves by the frame's seconds, so a fade takes about one second: from 0 it rises to 1, from
// 1 it falls to 0. The running value is kept here and only its clamped copy goes to the panel, so
// without a panel the states still advance at the same pace.
platform::Routine MGBg::fade(eStageStatus self, float from, eStageStatus next) {
    const float toward = from == 0.0f ? 1.0f : -1.0f;
    float alpha = from;
    if (!Global::_blackPannel) spdlog::info("background: no black panel; the fade is not drawn");
    while (_stageStat == self) {
        alpha += toward * platform::Time::deltaTime();
        if (platform::Image* panel = Global::_blackPannel.get())
            panel->color.a = std::clamp(alpha, 0.0f, 1.0f);
        if (toward > 0 ? alpha >= 1.0f : alpha <= 0.0f) _stageStat = next;
        co_await platform::NextFrame{};
    }
    NextState();
}

platform::Routine MGBg::ChangeBg() {
    co_await platform::NextFrame{};
    // Set before the branch below, so that the NextState at the end starts FadeIn whichever way
    // the battle goes on.
    _stageStat = eStageStatus::FadeIn;
    // The player gets the result panel when automatic battle is off, and also in champion mode,
    // where the automatic restart is not used.
    if (UserData::_autoBattleOnOff != 1 || Global::_bDuringChampMode) {
        UIRootGame* screen = GameSceneClass::_gGameUiRoot.get();
        if (screen) {
            setActive(screen->_resultObj, true, "result panel");
        } else {
            spdlog::info("background: no battle screen for the result panel");
        }
    } else {
        restartAutoBattle();
    }
    // None starts a new transition whenever it finds this flag set, so it has to be cleared before
    // the cycle comes back to None.
    if (MGStage* stage = stageDriver()) stage->_bVictory = false;
    // Started after the stop-all of the restart, so the fade-in runs.
    NextState();
}

platform::Routine MGBg::Done() {
    co_await platform::NextFrame{};
    _stageStat = eStageStatus::None;
    NextState();
}

// Kill counts and queued messages are cleared first, so nothing from the finished wave counts
// toward the next. Without a stage driver the heroes are still sent to base and the routines
// stopped, but no wave starts.
void MGBg::restartAutoBattle() {
    MGStage* stage = stageDriver();
    MGGameStatistics::instance().initData();
    if (stage) {
        stage->initStageByAutoBattle();
    } else {
        spdlog::info("background: no stage driver; the castle side is not made ready");
    }
    if (MGHero* heroes = heroManager()) heroes->setHerosToBase(eTeam::Team1);
    Util::CallStopAllCoroutine(this);
    if (!stage) return;
    // MGGame::onResume reads this flag: when it is set, it calls startWave and clears the flag.
    // Starting the wave here as well would start it twice.
    stage->_bAutoInstOn = showAutoInterstitial();
    // After a shown advert the game's resume starts the wave.
    if (!stage->_bAutoInstOn) stage->startWave();
}

bool MGBg::showAutoInterstitial() {
    AdNetworkManager& adverts = AdNetworkManager::instance();
    const auto& versions = DBLoader::gameVersionDts();
    if (!versions.empty() && versions.front().BuildType() == "TEST") {
        // Asked before the show call, so the result tells whether there was an advert to show at
        // that moment.
        const bool loaded = adverts.IsInterstitialAdLoaded();
        adverts.ShowInterstitialAd();
        return loaded;
    }
    bool shown = false;
    if (const INTERSTITIAL_AD_INFO* rule = InterstitialRules::Targeted("2")) {
        int32_t& wins = UserData::_myAutoBalData.winCount;
        if (InterstitialRules::Number(rule->condition_value, "condition_value") == wins) {
            // The count restarts whenever the rule fires, even if no advert appears. With a
            // condition value of 3, the rule fires at 3 wins and counting begins again from 0.
            wins = 0;
            shown = showRuleAdvert(kWinCountAdvert, *rule) || shown;
        }
    }
    if (const INTERSTITIAL_AD_INFO* rule = InterstitialRules::Targeted("3")) {
        const int every = InterstitialRules::Number(rule->condition_value, "condition_value");
        if (InterstitialRules::CountToMultiple(UserData::_intstiData._waveMultipleClearCnt, every)) {
            // The call stands before the ||, so this rule's advert is tried and logged even when
            // the first rule has already shown one. The result is true if either was shown.
            shown = showRuleAdvert(kWaveClearAdvert, *rule) || shown;
        }
    }
    return shown;
}

bool MGBg::showRuleAdvert(int type, const INTERSTITIAL_AD_INFO& info) {
    const int grace = InterstitialRules::Number(info.timing_value, "timing_value");
    const bool shown = AdNetworkManager::instance().ShowInterstitialAdByFixedTime(grace);
    MGNetwork::Protocol_log_interstitial_Req(type, 1);
    platform::EventLog::record("advert", "{} {}", type, shown ? "shown" : "not");
    return shown;
}
