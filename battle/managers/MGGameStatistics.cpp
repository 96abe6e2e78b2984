/*
 * Turns the deaths of Team2 fighters into kill counts, item drops, WP pickups and the end of the
 * wave. Senders only queue messages; Update drains the queue once a frame, handles each death, and
 * then pays a bonus for the number of kills in that batch. Drops go into the player's saved lists
 * first and are then shown by a pooled popup. The wave's kill count lasts until initData, while
 * the batch count and the list of dead are reset at each drain. initData has to run before a new
 * wave so that old kills and messages do not count in it.
 */
#include "battle/managers/MGGameStatistics.h"

#include <spdlog/spdlog.h>

#include "battle/actors/CONEntity.h"
#include "battle/actors/CONWp.h"
#include "battle/actors/MonGetItem.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGPool.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "battle/managers/MGWave.h"
#include "battle_ui/UIRootGame.h"
#include "core/enums/EnumText.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserData.h"
#include "core/saved/UserItemData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEBonusWPData.h"
#include "core/tables/GDEBossBoxData.h"
#include "core/tables/GDEChampWaveData.h"
#include "core/tables/GDECharacterBasicData.h"
#include "core/tables/GDEEtcValuesData.h"
#include "core/tables/GDEGemBoxData.h"
#include "core/util/Util.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/PersistentInstance.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

using platform::Vector3;

namespace {

UIRootGame* gameScreen() {
    return GameSceneClass::_gGameUiRoot.get();
}

void refreshTexts() {
    if (UIRootGame* screen = gameScreen()) screen->UpdateText();
}

// The storage-full notice, once per battle screen for each storage.
void storageFull(bool UIRootGame::*flag) {
    // The flag is a member pointer, so gems and boxes share this code but keep separate marks.
    // Without a battle screen nothing is marked, and the notice can still appear later.
    UIRootGame* screen = gameScreen();
    if (!screen || screen->*flag) return;
    screen->*flag = true;
    screen->OnStorageMaxPopup();
}

// Counts the WpObj entries of the pool that are still alive and active; without a pool, or before
// any pickup was pooled, the answer is 0.
int activePickups() {
    MGPool* pool = GameSceneClass::_gMGPool.get();
    if (!pool) return 0;
    const auto found = pool->_poolListDic.find(ePrefabs::WpObj);
    if (found == pool->_poolListDic.end()) return 0;
    int count = 0;
    for (const auto& ref : found->second) {
        if (ref.get() && ref->isActive()) ++count;
    }
    return count;
}

}  // namespace

void MGGameStatistics::describe(platform::TypeBuilder<MGGameStatistics>&) {}

MGGameStatistics& MGGameStatistics::instance() {
    return platform::PersistentInstance<MGGameStatistics>::get("MGGameStatistics");
}

void MGGameStatistics::initData() {
    // Counted anew rather than set to 0: pickups may still lie on the field when a wave restarts,
    // and they must go on counting against the limit in genWPObj.
    _nowWpCount = activePickups();
    _userTeamKillCount = 0;
    _msgQueue.clear();
}

void MGGameStatistics::sendMessage(const sGSD& message) {
    _msgQueue.push_back(message);
}

void MGGameStatistics::Awake() {
    platform::PersistentInstance<MGGameStatistics>::claim(*this);
    wpSource_ = Global::SetWpPickupSource(*this);
}

void MGGameStatistics::OnDestroy() {
    wpSource_.reset();
    platform::PersistentInstance<MGGameStatistics>::release(*this);
}

void MGGameStatistics::Update() {
    if (!_msgQueue.empty()) checkMsgs();
    // A wave without monsters would never end: it ends at once, paying nothing.
    MGGame* game = GameSceneClass::_gMGGame.get();
    MGStage* stage = game ? game->_gStageManager.get() : nullptr;
    if (stage && stage->_bEmptyWave && Global::_bDuringStage && !stage->_bDefeatCheckDone)
        stage->endEmptyWave();
}

// One call handles one batch. A message sent while another is being handled joins the end of the
// queue and is still handled in this pass.
void MGGameStatistics::checkMsgs() {
    _killSameTimeCount = 0;
    _senderList.clear();
    while (!_msgQueue.empty()) {
        // Copied because pop_front destroys the queued message, and popped before handling so that
        // the queue can change meanwhile.
        const sGSD message = _msgQueue.front();
        _msgQueue.pop_front();
        if (message._msg != eMsg::CharacterDeath || message._senderTeam != eTeam::Team2) continue;
        handleDeath(message);
    }
    // Runs after the loop because the bonus depends on the full number of kills in the batch.
    checkWP();
}

void MGGameStatistics::handleDeath(const sGSD& message) {
    CONEntity* dead = message._senderEn.get();
    // The fighter may already be gone when its message is read; its drops then appear at the
    // origin.
    const Vector3 at = dead ? dead->transform().position() : Vector3{};
    const GDECharacterBasicData* row = DBLoader::GetCharacterBasicData(EnumName(message._senderObj));
    // Without a table row the type stays empty: the death drops no item but still counts as a
    // kill.
    const std::string type = row ? row->Type() : std::string();
    if (type == "Monster" && !Global::_bDuringChampMode) dropGem(at);
    if (type == "Boss" && !Global::_bDuringChampMode) dropBossBoxes(at);
    if (type == "Champ") dropChampBoxes(at);

    ++_killSameTimeCount;
    ++_userTeamKillCount;
    MGGame* game = GameSceneClass::_gMGGame.get();
    const int total = game && game->_gWaveManager ? game->_gWaveManager->monMaxNumInWave : 0;
    platform::EventLog::record("stats", "kill {}/{}", _userTeamKillCount, total);
    // Kills 10, 20, 30 and so on of a wave each give one pickup, apart from the batch bonus of
    // checkWP.
    if (_userTeamKillCount % 10 == 0) Global::genWPObj(at);
    _senderList.push_back(message._senderEn);
    // Only a running battle ends: kills outside one (lobby, tests of single fights) decide nothing.
    if (Global::_bDuringStage && _userTeamKillCount >= total && !Global::_bDuringChampMode && game &&
        game->_gStageManager) {
        game->_gStageManager->defeatMessage(eTeam::Team2);
        if (game->_gTeamManager) game->_gTeamManager->killDefeatedTeam(eTeam::Team2);
    }
}

void MGGameStatistics::dropGem(const Vector3& at) {
    const auto& etc = DBLoader::itemEtcDts();
    const int roll = platform::Random::Range(1, 1000);
    // The rate is a percentage and is compared in tenths: a rate of 2.5 becomes 25, so rolls 1 to
    // 25 drop a gem.
    if (etc.empty() || !(etc.front().MonGemRate() * 10.0f >= static_cast<float>(roll))) return;
    const auto& rows = DBLoader::gemBoxDts();
    if (rows.empty()) return;
    const int w = UserData::_myWaveData.idx;
    const GDEGemBoxData* found = nullptr;
    // From the last row's first wave onward that row applies, whatever its WaveEnd says. Earlier
    // waves take the first row whose range holds them, both ends included.
    if (w >= rows.back().WaveStart()) {
        found = &rows.back();
    } else {
        for (const GDEGemBoxData& r : rows) {
            if (r.WaveStart() <= w && w <= r.WaveEnd()) {
                found = &r;
                break;
            }
        }
    }
    if (!found || found->GemNo().empty()) return;
    const std::vector<int>& numbers = found->GemNo();
    const int n = static_cast<int>(numbers.size());
    // The last entry is never drawn.
    const int gemNo = numbers[static_cast<std::size_t>(platform::Random::Range(0, n - 1))];
    // A 0 in the list is a blank draw. It is sorted out before the storage check, so a blank never
    // raises the storage-full notice.
    if (gemNo == 0) return;
    // Room for 20 gems plus 25 for each storage step: with a _gemStorageCnt of 2 that is 70, so a
    // gem is accepted at 69 held and refused at 70.
    if (!(20 + 25 * UserItemData::_gemStorageCnt > UserItemData::_myGemList.Count())) {
        storageFull(&UIRootGame::_maxGem);
        return;
    }
    Item gem;
    gem._iNo = gemNo;
    gem._rating = 1;
    // Worked out before Add, while the list holds only the gems the player already had.
    gem._slotIdx = Util::GetItemSlotNo(UserItemData::_myGemList);
    gem._newIcon = true;
    gem._unknown = false;
    UserItemData::_myGemList.Add(gem);
    showDrop(at, gemNo, 1);
    UserItemData::_newGem = 1;
    UserItemData::SaveData();
    platform::EventLog::record("stats", "drop gem {}", gemNo);
    if (UIRootGame* screen = gameScreen()) ++screen->_gemCnt;
    refreshTexts();
}

void MGGameStatistics::dropBossBoxes(const Vector3& at) {
    if (!(UserItemData::_myItemBoxList.Count() < Util::GetBoxStorageCnt())) {
        storageFull(&UIRootGame::_maxBox);
        return;
    }
    const auto& rows = DBLoader::bossBoxDts();
    const int w = UserData::_myWaveData.idx;
    const GDEBossBoxData* found = nullptr;
    for (const GDEBossBoxData& r : rows) {
        if (r.WaveStart() <= w && w <= r.WaveEnd()) {
            found = &r;
            break;
        }
        // An end of -1 marks an open range, which the test above cannot match for ordinary wave
        // numbers. Meeting such a row stops the search and takes the table's last row, so the
        // order of the rows matters.
        if (r.WaveEnd() == -1) {
            found = &rows.back();
            break;
        }
    }
    if (!found) {
        // Two boxes numbered 0 would be saved as real boxes.
        spdlog::warn("wave {}: no BossBox row; the boss drops nothing", w);
        return;
    }
    addBoxes(found->BoxNo1(), 1);
    addBoxes(found->BoxNo2(), 1);
    showDrop(at, found->BoxNo2(), 2);
    UserItemData::_newBox = 1;
    UserItemData::SaveData();
    platform::EventLog::record("stats", "drop boxes {} {}", found->BoxNo1(), found->BoxNo2());
    refreshTexts();
}

void MGGameStatistics::dropChampBoxes(const Vector3& at) {
    const GDEChampWaveData* champ = UserData::_selectChampData;
    if (!champ) return;
    // All the boxes have to fit or none is given. With room for 20 and 2 boxes to drop, 18 held
    // passes (19 < 20) and 19 held does not (20 < 20).
    if (!(UserItemData::_myItemBoxList.Count() + champ->DropBoxEa() - 1 < Util::GetBoxStorageCnt())) {
        storageFull(&UIRootGame::_maxBox);
        return;
    }
    // The index drawn from DropBoxRate is used as a position in DropBoxList, so the two lists must
    // run in the same order. An index outside the list gives box 11.
    const int index = Util::GetRandomRange(champ->DropBoxRate());
    const std::vector<int>& list = champ->DropBoxList();
    const int boxNo =
        index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : 11;
    addBoxes(boxNo, champ->DropBoxEa());
    showDrop(at, boxNo, champ->DropBoxEa());
    UserItemData::_newBox = 1;
    UserItemData::SaveData();
    platform::EventLog::record("stats", "drop boxes {} x{}", boxNo, champ->DropBoxEa());
    refreshTexts();
}

// Does not check the storage or save; callers do the first before and the second after.
void MGGameStatistics::addBoxes(int boxNo, int count) {
    for (int i = 0; i < count; ++i) {
        Item box;
        box._iNo = boxNo;
        box._newIcon = true;
        // Taken before Add, so it is the box's own position: with 5 boxes held, two new ones get 5
        // and 6.
        box._idx = UserItemData::_myItemBoxList.Count();
        UserItemData::_myItemBoxList.Add(box);
        UserItemData::_waveGetItem.Add(box);
    }
}

// Display only. Callers have already added the item to the player's list, so a missing pool or
// popup costs the player nothing.
void MGGameStatistics::showDrop(const Vector3& at, int itemNo, int count) {
    MGPool* pool = GameSceneClass::_gMGPool.get();
    CONEntity* popup = pool ? pool->createObj(ePrefabs::MonGetItem, at) : nullptr;
    if (!popup) return;
    // Popups come from a pool, so the scale is set on every use instead of relying on what the
    // last use left.
    popup->transform().setLocalScale({1, 1, 1});
    if (auto* item = popup->GetComponent<MonGetItem>()) item->GetItem(itemNo, count);
}

void MGGameStatistics::checkWP() {
    if (_killSameTimeCount <= 0) return;
    int bonus = 0;
    // There is no break, so if ranges overlap the last matching row sets the bonus.
    for (const GDEBonusWPData& row : DBLoader::bonusWPDts()) {
        if (row.CountFrom() <= _killSameTimeCount && _killSameTimeCount <= row.CountTo())
            bonus = row.BounsWP();
    }
    if (bonus <= 0 || _senderList.empty()) return;
    CONEntity* first = _senderList.front().get();
    _stPos = first ? first->transform().position() : Vector3{};
    // The pickups form a row to the left of the first fighter that died, half a unit apart: a
    // bonus of 3 at x = 4 puts them at 4, 3.5 and 3.
    for (int i = 0; i < bonus; ++i)
        Global::genWPObj({_stPos.x - 0.5f * static_cast<float>(i), _stPos.y, _stPos.z});
}

void MGGameStatistics::genWPObj(const Vector3& position) {
    // Refuses a pickup once the count has reached MAX_WP_COUNT. The count goes up only after the
    // pool has delivered one, so a failed creation uses up no place.
    if (_nowWpCount > Environments::MAX_WP_COUNT - 1) return;
    MGPool* pool = GameSceneClass::_gMGPool.get();
    CONEntity* pickup =
        pool ? pool->createObj(ePrefabs::WpObj, {position.x, position.y - 1.5f, position.z}) : nullptr;
    if (!pickup) return;
    if (auto* wp = pickup->GetComponent<CONWp>()) wp->setTimer();
    ++_nowWpCount;
    platform::EventLog::record("stats", "pickup {:.4f} {:.4f}", position.x, position.y - 1.5f);
}
