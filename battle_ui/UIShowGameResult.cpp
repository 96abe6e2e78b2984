/*
 * Fills the result panel in one pass whenever it is enabled, then starts the timed return to the
 * lobby. Gold, wood and jewels come from the stage manager, experience and the wave from the user
 * data, and the outcome and stones from the screen. A missing manager or screen reads as zero
 * rewards, no stones and a loss, so the panel can still be drawn. The order matters: the storage
 * cap overwrites texts that the reward pass has just written. _mySb is scratch space for the texts
 * and carries nothing from one draw to the next.
 */
#include "battle_ui/UIShowGameResult.h"

#include <spdlog/spdlog.h>

#include "battle/managers/MGGame.h"
#include "battle/managers/MGStage.h"
#include "battle_ui/UIRootGame.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/registry/MGRes.h"
#include "core/registry/SceneFlow.h"
#include "core/saved/UserData.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserStageData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEExtraValueData.h"
#include "core/util/Util.h"
#include "platform/anim/Animator.h"
#include "platform/text/NetFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

void setText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Null both when no game is registered and when the game has no stage manager, so callers make one
// check. The pointer is borrowed: the game keeps the manager.
const MGStage* stageDriver() {
    const MGGame* game = GameSceneClass::_gMGGame.get();
    return game != nullptr ? game->_gStageManager.get() : nullptr;
}

}  // namespace

// The routine is registered under the name that OnEnable hands to StartCoroutine; the two strings
// must stay equal.
void UIShowGameResult::describe(platform::TypeBuilder<UIShowGameResult>& t) {
    t.field("_myAni", &UIShowGameResult::_myAni)
        .field("_boxList", &UIShowGameResult::_boxList)
        .field("_goWin", &UIShowGameResult::_goWin)
        .field("goLose", &UIShowGameResult::goLose)
        .field("_winText", &UIShowGameResult::_winText)
        .field("_stageText", &UIShowGameResult::_stageText)
        .field("_killText", &UIShowGameResult::_killText)
        .field("deathText", &UIShowGameResult::deathText)
        .field("_rewardText", &UIShowGameResult::_rewardText)
        .field("_goldText", &UIShowGameResult::_goldText)
        .field("_woodText", &UIShowGameResult::_woodText)
        .field("_oreText", &UIShowGameResult::_oreText)
        .field("_getExp", &UIShowGameResult::_getExp)
        .field("_stoneText", &UIShowGameResult::_stoneText)
        .field("_imgBack", &UIShowGameResult::_imgBack)
        .routine("AutoPassDelay", &UIShowGameResult::AutoPassDelay);
}

void UIShowGameResult::Awake() {
    _mySb.clear();
}

void UIShowGameResult::OnEnable() {
    // Read while champion mode still holds: the panel ends it right after.
    drawStageLine();
    Global::_bDuringChampMode = false;
    setText(_rewardText, Global::getText("Popup_GameResult_Reward"));
    drawRewards();
    const UIRootGame* screen = GameSceneClass::_gGameUiRoot.get();
    // Without a screen the outcome counts as lost, so one of the two decorations is still chosen.
    const bool won = screen != nullptr && screen->_bWinLose;
    setShown(_goWin, won);
    setShown(goLose, !won);
    setText(_winText, Global::getText(won ? "Popup_GameResult_Win_name" : "Popup_GameResult_Lose_name"));
    // Must follow drawRewards, which would otherwise write the paid amounts back over the "0" set
    // here.
    drawStorageCap();
    drawBoxes();
    StartCoroutine("AutoPassDelay");
}

void UIShowGameResult::drawStageLine() {
    // A selected stage or champion mode has no next wave to announce, so the line is blanked
    // rather than left with the text of an earlier showing.
    if (UserStageData::_selectStage.has_value() || Global::_bDuringChampMode) {
        _mySb.clear();
    } else {
        // The offset comes from the table's first row, or is 0 when the table is empty. With a
        // wave index of 12 and an offset of 2 the line reads "NEXT WAVE 10".
        const int plus = DBLoader::extraValDts().empty() ? 0 : DBLoader::extraValDts().front().IFPlusIdx();
        _mySb = platform::NetFormat::Format("NEXT WAVE {0}", UserData::_myWaveData.idx - plus);
    }
    setText(_stageText, _mySb);
}

void UIShowGameResult::drawRewards() {
    const UIRootGame* screen = GameSceneClass::_gGameUiRoot.get();
    // No battle reward pays stones: this reads the screen's counter, which only resets.
    setText(_stoneText, platform::NetFormat::Format("{0}", screen != nullptr ? screen->_stoneCnt : 0));
    const MGStage* stage = stageDriver();
    setText(_goldText, Util::GetNumberByKMBT(stage != nullptr ? stage->_rewardGoldTemp : 0.0));
    setText(_getExp, platform::NetFormat::Format("+{0}", UserData::_rewardExp));
    // Wood and jewels are paid the same amount.
    const int woodAndJewels = stage != nullptr ? stage->_victoryRewardJewel : 0;
    // Formatted once for both texts; _oreText is the one that shows the jewels.
    _mySb = platform::NetFormat::Format("{0}", woodAndJewels);
    setText(_woodText, _mySb);
    setText(_oreText, _mySb);
    spdlog::info("battle result: wood and jewels {}", woodAndJewels);
}

void UIShowGameResult::drawStorageCap() {
    // "0" only for a currency whose reward the write path refused in this battle: a gain that was
    // accepted and took the amount to the cap still shows what it paid.
    const MGStage* stage = stageDriver();
    if (stage == nullptr) return;
    const int full = Util::GetStorageMaxCheck();
    // Bit 1 of the mask stands for jewels and bit 2 for wood. With a mask of 3 and only the wood
    // refused, the wood text turns to "0" and the jewel text keeps its amount. Both conditions are
    // needed, since a full store alone does not prove that this battle's gain was refused.
    if ((full & 1) != 0 && stage->_rewardJewelRefused) setText(_oreText, "0");
    if ((full & 2) != 0 && stage->_rewardWoodRefused) setText(_woodText, "0");
}

void UIShowGameResult::drawBoxes() {
    const auto& boxes = UserItemData::_waveGetItem;
    // Image i stands for box i. With five images and three boxes, images 0 to 2 get a sprite and 3
    // and 4 are hidden; boxes beyond the last image are not drawn. Hiding the rest also clears
    // what an earlier showing left visible.
    for (int i = 0; i < static_cast<int>(_boxList.size()); ++i) {
        platform::Image* image = _boxList[i].get();
        if (image == nullptr) continue;
        const bool shown = i < boxes.Count();
        // The box list is read only when i is below its count; a hidden image keeps its old
        // sprite.
        if (shown) image->sprite = MGRes::instance().GetItemSprite(boxes[i]._iNo);
        image->gameObject().SetActive(shown);
    }
}

platform::Routine UIShowGameResult::AutoPassDelay() {
    co_await platform::Seconds{kAutoPassDelay};
    // The scene flow is looked up after the wait, so the one registered at that moment is used;
    // with none, the panel stays up.
    if (SceneFlow* flow = GameSceneClass::_gSceneFlow) flow->changeSceneWithLoading(eSceneName::Lobby);
}
