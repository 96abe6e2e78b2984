// The stage driver's round: a battle's start, its end, its rewards and the follow-up two seconds
// after the end.
#include <algorithm>

#include <spdlog/spdlog.h>

#include "battle/managers/MGBg.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "battle/managers/MGWave.h"
#include "battle_ui/UIEtcBuffBar.h"
#include "battle_ui/UIRootGame.h"
#include "battle_ui/UIRootTopBar.h"
#include "combatants/CONBoss.h"
#include "combatants/MGBossWave.h"
#include "combatants/champions/MGChampAi.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/minions/CONMinionHumanSword.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserData.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserMoney.h"
#include "core/saved/UserStageData.h"
#include "core/sound/MGSound.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEChampWaveData.h"
#include "core/tables/GDEExtraValueData.h"
#include "core/tables/GDERewardData.h"
#include "core/tables/GDETalentsData.h"
#include "core/util/Util.h"
#include "online/MGNetwork.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/text/NetRound.h"

namespace {

// A list entry the row does not have reads as the fallback.
template <class T>
T entry(const std::vector<T>& list, std::size_t index, T fallback) {
    // The index is tested before the read, so a short or empty list never gets read past its end.
    // Each caller picks the fallback: 0 for amounts, 1 for multipliers so that a missing one
    // changes nothing.
    return index < list.size() ? list[index] : fallback;
}

// Null without a game root or without its wave manager, so callers have to test the result.
MGWave* waves() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gWaveManager.get() : nullptr;
}

void setObjectActive(const platform::Ref<platform::GameObject>& object, bool on, const char* what) {
    if (platform::GameObject* o = object.get()) {
        o->SetActive(on);
    } else {
        spdlog::debug("no {}: skipped", what);
    }
}

void refreshBuffBar() {
    const UIRootTopBar* topBar = GameSceneClass::_gTopBarUiRoot.get();
    platform::GameObject* bar = topBar ? topBar->_buffBarObj.get() : nullptr;
    UIEtcBuffBar* buffs = bar ? bar->GetComponent<UIEtcBuffBar>() : nullptr;
    if (buffs) {
        buffs->refreshBuffInfo();
    } else {
        spdlog::debug("no buff bar: skipped");
    }
}

}  // namespace

// The order matters: the monster level comes first, then the wave's data is prepared, and only
// then can the monster total tell whether the wave is empty. The end-of-battle flags are not
// cleared here; between automatic waves initStageByAutoBattle does that.
void MGStage::startWave(int, int, int) {
    const GDEExtraValueData* extra = DBLoader::GetExtraValueData();
    if (extra) Environments::_WAVE_DELAY_TIME = extra->IFSpawnDelay();
    const int f = extra ? extra->MonLvFreeSet() : 0;
    const int m = MGWave::currentWaveIndex() - 1 - (extra ? extra->IFPlusIdx() : 0);
    const int s = Util::GetSumNfromM(f, m);
    const float rate = extra ? extra->MonLvRate() : 0.0f;
    // Rounding is half to even and f is added before it: rate 0.5, s 5 and f 0 give 2.5, which
    // becomes 2, while s 7 gives 3.5, which becomes 4. Without an extra-value row both rate and f
    // are 0, so the level is 0.
    _monAverageLevel = static_cast<int>(
        platform::NetRound::RoundHalfEven(rate * static_cast<float>(s) + static_cast<float>(f)));
    MGWave* wave = waves();
    if (wave) {
        wave->SetNextWaveGroupNum();
        wave->InitAutoWaveData();
    }
    // A missing wave manager counts as an empty wave too. waveClearReward reads this flag and
    // returns before paying anything, so it has to be set anew at each start.
    _bEmptyWave = !wave || wave->monMaxNumInWave == 0;
    if (_bEmptyWave)
        spdlog::error("wave {} has no monster: the battle ends without reward", UserData::_myWaveData.idx);
    setBattleReadyData();
    UserStageData::_mapName = "BgStage001";
    if (MGBg* bg = GameSceneClass::_mgBg.get()) bg->setSubStageBg(UserStageData::_mapName);
    Global::_bDuringStage = true;
    platform::EventLog::record("wave", "wave {} groups {} total {} level {}", UserData::_myWaveData.idx,
                               wave ? wave->_waveList.size() : 0, wave ? wave->monMaxNumInWave : 0,
                               _monAverageLevel);
}

// Unlike startWave, this clears the end-of-battle flags itself. The champion flag set at the end
// makes waveClearReward take its gold from the selected champion's row and keeps checkWinTeam from
// advancing the saved wave.
void MGStage::startChampWave() {
    _bEmptyWave = false;
    setBattleReadyData();
    UserStageData::_mapName = "BgStage004";
    if (MGBg* bg = GameSceneClass::_mgBg.get()) bg->setSubStageBg(UserStageData::_mapName);
    if (MGGame* game = GameSceneClass::_gMGGame.get(); game && game->_gBossWaveManager)
        game->_gBossWaveManager->setDefaultChampWaveData();
    if (MGChampAi* ai = GameSceneClass::_gMGChampAi.get()) {
        ai->StartAi();
    } else {
        spdlog::error("no champion AI in the battle scene: the enemy champion never casts");
    }
    _bDefeatCheckDone = false;
    _bWinTeamDone = false;
    _defeatTeam = eTeam::None;
    Global::_bDuringChampMode = true;
}

void MGStage::setBattleReadyData() {
    if (UIRootGame* screen = GameSceneClass::_gGameUiRoot.get()) screen->setWinUi(eTeam::None, false);
    const sItemBaseData& items = UserItemData::_itemBaseData;
    _itemAutoMana = false;
    // The upper bound is excluded, so the roll lies in 1 to 100 and the percentage is exact: 30
    // succeeds on rolls 1 to 30, 0 never does and 100 always does. A stored charge is used only
    // after a failed roll, and _itemAutoMana then stays false.
    const int roll = platform::Random::Range(1, 101);
    if (items._itemStartAutoManaPercent >= static_cast<float>(roll)) {
        _itemAutoMana = true;
    } else if (UserData::_autoManaCnt >= 1) {
        UserData::UpdateMana(-1);
    }
    auto backToFirstSpeed = [] {
        UserData::_currentSpeedRateIdx = 1;
        PlayerPrefEx::setInt("_currentSpeedRateIdx", UserData::_currentSpeedRateIdx);
    };
    // An item speed of exactly 2.5 spares this charge and one of exactly 3.0 spares the next. Both
    // values are exact in a float, so the direct comparison works. The two blocks are independent:
    // with neither item speed, one battle can use a charge of each kind.
    if (items._itemGameSpeed != 2.5f && UserData::_speed2Cnt >= 1) {
        UserData::UpdateSpeed2(-1);
        if (UserData::_speed2Cnt <= 0) backToFirstSpeed();
    }
    if (items._itemGameSpeed != 3.0f && UserData::_speed3Cnt >= 1) {
        UserData::UpdateSpeed3(-1);
        if (UserData::_speed3Cnt <= 0) backToFirstSpeed();
    }
    refreshBuffBar();
    // Empty slots and units that are not characters fall out at the cast, which also accepts null.
    // A hero without a saved record keeps the levels it already has.
    for (const auto& slot : _equipHeroEn) {
        auto* hero = dynamic_cast<CONCharacter*>(live(slot));
        if (!hero) continue;
        HeroData saved;
        if (UserData::_myHeroData.TryGetValue(hero->_myKind, saved))
            hero->initChar(saved._myLv, saved._enhanceLv);
    }
    for (const auto& slot : _footManEn) {
        if (auto* footman = dynamic_cast<CONMinionHumanSword*>(live(slot))) footman->StartMoveStatus();
    }
}

void MGStage::waveClearReward(eTeam team) {
    // The row is taken before the early return because checkWinTeam reads rewdDt afterwards for
    // the champion unlock, even when nothing is paid. The pointer refers into the loaded table and
    // is good only as long as that table stays as it is.
    rewdDt = DBLoader::rewardDts().empty() ? nullptr : &DBLoader::rewardDts().front();
    if (_bEmptyWave || !rewdDt) return;
    const GDERewardData& r = *rewdDt;
    const int w = MGWave::currentWaveIndex();
    // The period is cut to a whole number, and 0 switches the bonus off, which also keeps the
    // modulo from dividing by zero. A period of 10 picks waves 10, 20 and so on.
    const int period = static_cast<int>(entry(r.BattleValue(), 0, 0.0f));
    const bool periodWave = period != 0 && w % period == 0;
    double g = 0;
    int wood = 0, jewel = 0, shown = 0, exp = 0;
    const GDEChampWaveData* champ = Global::_bDuringChampMode ? UserData::_selectChampData : nullptr;
    if (team != eTeam::Team1) {
        // Wave 20 with a win gold of 5, a period of 10 and a factor of 2 gives 20 * 5 * 2 = 200.
        // In champion mode the champion's own amount replaces this figure entirely, period factor
        // included.
        g = static_cast<double>(w) * r.WinGold();
        if (periodWave) g *= entry(r.BattleValue(), 1, 1.0f);
        if (champ) g = entry(champ->RewardList(), 0, 0);
        wood = jewel = entry(r.WoodOre(), 0, 0);
        if (champ) {
            // A champion's index is added only if it is not there yet, so repeated wins leave one
            // entry.
            const auto& cleared = UserStageData::_champClearList;
            if (std::find(cleared.begin(), cleared.end(), champ->Index()) == cleared.end())
                UserStageData::_champClearList.Add(champ->Index());
            shown = entry(champ->RewardList(), 1, 0);
        } else {
            shown = wood;
        }
        const int e0 = entry(r.ExpVal(), 0, 0), e1 = entry(r.ExpVal(), 1, 0), e2 = entry(r.ExpVal(), 2, 0);
        // A quadratic in the wave number, cut to a whole number: wave 10 with values 2, 3 and 5
        // gives 200 - 30 + 5 = 175.
        const int x =
            static_cast<int>(static_cast<float>(w) * static_cast<float>(w) * static_cast<float>(e0) -
                             static_cast<float>(e1 * w) + static_cast<float>(e2));
        const GDETalentsData* talent = DBLoader::GetTalentsData("TALENTS_17");
        const float bonus = talent ? talent->IncreaseValue() / 100.0f *
                                         static_cast<float>(UserData::GetTalentsUpgrade("TALENTS_17"))
                                   : 0.0f;
        // The talent value is in percent per upgrade: 25 with two upgrades gives a bonus of 0.5,
        // so 175 becomes 262.5 and is cut to 262. Without the talent row the bonus is 0.
        exp = static_cast<int>((1.0f + bonus) * static_cast<float>(x));
        UserData::UpdateTalExp(exp);
    } else {
        g = static_cast<double>(w) * r.DefeatGold();
        if (periodWave) g *= entry(r.BattleValue(), 2, 1.0f);
        wood = entry(r.WoodOre(), 2, 0);
        jewel = entry(r.WoodOre(), 3, 0);
    }
    // The refusal flags are only ever raised here, so one refusal stays visible across several
    // rewards until resetRewardTotals lowers it.
    if (!UserMoney::ChangeWood(wood, true, false)) _rewardWoodRefused = true;
    if (!UserMoney::ChangeJewel(jewel, true, false)) _rewardJewelRefused = true;
    // This bonus is a fraction, not a percentage to be divided by 100: 0.25 turns 200 gold into
    // 250. The product is cut to a whole number, and the same figure goes to the total, the purse
    // and the log.
    const int paid = static_cast<int>((1.0f + UserItemData::_itemBaseData._itemVictoryAddGoldPercent) *
                                      static_cast<float>(g));
    _rewardGoldTemp += paid;
    UserMoney::ChangeGold(paid, true);
    _victoryRewardJewel += shown;
    UserData::_rewardExp += exp;
    platform::EventLog::record("reward", "gold {} wood {} jewels {} experience {}", paid, wood, jewel, exp);
}

// The starters in this class do not call this, so the totals add up over successive waves until a
// caller resets them. UserData::_rewardExp is not among the values reset.
void MGStage::resetRewardTotals() {
    _rewardGoldTemp = 0;
    _victoryRewardJewel = 0;
    _rewardWoodRefused = false;
    _rewardJewelRefused = false;
}

// Counting the end as a defeat of Team1 leads checkWinTeam to the result panel and leaves the
// saved wave index alone. The flag is raised before the message so that waveClearReward pays
// nothing.
void MGStage::endEmptyWave() {
    if (_bDefeatCheckDone) return;
    _bEmptyWave = true;
    defeatMessage(eTeam::Team1);
}

// Nothing counts down until the battle's end is marked. _bWinTeamDone then lets the follow-up run
// once, although this is still called every frame, until the flags are cleared for the next
// battle.
void MGStage::checkWinTeam() {
    if (!_bDefeatCheckDone) return;
    _changeSceneTime -= platform::Time::deltaTime();
    if (_changeSceneTime > 0 || _bWinTeamDone) return;
    _changeSceneTime = CHANGE_SCENE_TIME;
    _bWinTeamDone = true;
    AutoBalanceData& balance = UserData::_myAutoBalData;
    UIRootTopBar* topBar = GameSceneClass::_gTopBarUiRoot.get();
    if (_defeatTeam != eTeam::Team1) {
        _bVictory = true;
        if (!Global::_bDuringChampMode) {
            WaveData& record = UserData::_myWaveData;
            // The record holds the next wave to play, and the champion unlock is compared with
            // that number: winning wave 7 stores 8, which opens the mode when the threshold is 8.
            record.idx = MGWave::currentWaveIndex() + 1;
            if (rewdDt && record.idx >= rewdDt->ChampOpenVal()) {
                UserData::_bChampModeOpen = 1;
                PlayerPrefEx::setInt("_bChampModeOpen", UserData::_bChampModeOpen);
            }
            // Equality counts as well, so reaching the best wave again sends the rank request
            // again.
            if (record.idx >= record._myBestWaveIdx) {
                record._myBestWaveIdx = record.idx;
                MGNetwork::Protocol_rank_set_wave_Req(record.idx);
            }
            PlayerPrefEx::setClass("_myWaveData", record);
            // The two counters are streaks: each result raises its own and zeroes the other.
            ++balance.winCount;
            balance.lossCount = 0;
        }
        balance.monAvgLevel = 0;
        PlayerPrefEx::setClass("_myAutoBalData", balance);
        platform::EventLog::record("stage", "won; next wave {}", UserData::_myWaveData.idx);
        MGSound::instance().playEff("effect_etc_win", 1.0f, false);
    } else {
        if (UIRootGame* screen = GameSceneClass::_gGameUiRoot.get())
            setObjectActive(screen->_resultObj, true, "result panel");
        if (topBar) topBar->gameObject().SetActive(false);
        ++balance.lossCount;
        balance.winCount = 0;
        platform::EventLog::record("stage", "lost at wave {}", UserData::_myWaveData.idx);
        MGSound::instance().playEff("effect_etc_lose", 1.0f, false);
    }
}

void MGStage::initStageByAutoBattle() {
    if (CONBoss* base = castle()) {
        base->restoreMyHp();
    } else {
        spdlog::debug("initStageByAutoBattle: no castle");
    }
    // This empties only the list of attackers; the monsters themselves are not freed by it.
    if (MGTeam* team = teams()) team->removeBaseAttackers();
    setFootmanToBase();
    if (UIRootTopBar* topBar = GameSceneClass::_gTopBarUiRoot.get()) {
        topBar->gameObject().SetActive(true);
        setObjectActive(topBar->_bossHpBarObj, false, "boss HP bar");
    } else {
        spdlog::debug("initStageByAutoBattle: no top bar");
    }
    if (UIRootGame* screen = GameSceneClass::_gGameUiRoot.get())
        setObjectActive(screen->_waveBarObj, true, "wave bar");
    // Clearing these arms the end of the next wave. With _bDefeatCheckDone still set, endEmptyWave
    // would return at once and checkWinTeam would go on treating the battle as over.
    _bDefeatCheckDone = false;
    _bWinTeamDone = false;
    _defeatTeam = eTeam::None;
    ++UserData::_myAutoBalData.adsCount;
    Global::_bDuringStage = false;
}
